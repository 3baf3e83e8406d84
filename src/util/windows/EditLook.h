#pragma once

class QWidget;

namespace kvbzu {

// Read-only look of a register window: inputs disabled, grey and (plain ones)
// emptied; selectors (tag 66) and command-bar buttons active. When the window
// is an MDI child, the main window's menu items and speed buttons that the
// edit look disabled are enabled again.
void BloqueiaEdicao(QWidget* window);

// Edit look: inputs enabled in the window colour, plain ones emptied;
// selectors disabled; only the confirm / cancel buttons and edit-only command
// buttons (tag 55) active. When the window is an MDI child, every menu item
// and speed button of the main window is disabled until the read-only look.
void LiberaEdicao(QWidget* window);

} // namespace kvbzu
