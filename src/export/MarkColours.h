#pragma once

#include <QColor>

namespace kvbzu {

// How the field viewer paints a record or field that breaks its layout.
inline const QColor kMarkedBackground{255, 221, 221};
inline const QColor kMarkedText{160, 0, 0};

} // namespace kvbzu
