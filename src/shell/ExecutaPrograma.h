#pragma once

#include <QString>

namespace kvbzu {

// Starts a program from a command line (program first, then its arguments;
// parts with spaces in double quotes) without waiting for it. True when the
// process started.
bool ExecutaPrograma(const QString& commandLine);

} // namespace kvbzu
