#pragma once

namespace kvbzu {

// Modal results of the program's windows: "&OK" gives 1, "&Voltar", Esc and
// closing the window give 2. 0 means that the window was not shown.
inline constexpr int kModalNone = 0;
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

} // namespace kvbzu
