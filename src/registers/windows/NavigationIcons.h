#pragma once

class QAbstractButton;

namespace kvbzu {

// The pictures of the first, prior, next and last buttons of the register
// and search windows.
void setNavigationIcons(QAbstractButton* first, QAbstractButton* prior, QAbstractButton* next, QAbstractButton* last);

} // namespace kvbzu
