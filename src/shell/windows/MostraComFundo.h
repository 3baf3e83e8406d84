#pragma once

#include "shell/windows/ModalResult.h"

class QDialog;

namespace kvbzu {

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
