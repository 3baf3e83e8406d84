#pragma once

#include <QString>

namespace kvbzu {

// The program's version text: major, minor, release and build joined with
// "." (for example "8.0.0.0"), as shown in the caption and the status bar.
QString programVersion();

} // namespace kvbzu
