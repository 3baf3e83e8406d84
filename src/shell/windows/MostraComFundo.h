#pragma once

class QDialog;

namespace kvbzu {

// Modal results of the program's windows: "&OK" gives 1, "&Voltar", Esc and
// closing the window give 2. 0 means that the window was not shown.
inline constexpr int kModalNone = 0;
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

inline constexpr int kBackdropLevels = 5;

// Presents a window created by the caller modally over a translucent backdrop
// and returns its modal result. Windows shown this way may present further
// ones: each takes the next free backdrop, up to five stacked; when all five
// are in use nothing is shown and the result is 0. The caller destroys the
// window afterwards.
int MostraComFundo(QDialog& window);

// How many backdrops are showing now.
int backdropsInUse();

} // namespace kvbzu
