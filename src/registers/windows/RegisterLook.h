#pragma once

class QLineEdit;
class QWidget;

namespace kvbzu {

// The read-only look of a register window (BloqueiaEdicao) with its search
// field kept usable: the search text stays and can be typed while the
// search button is enabled.
void readOnlyLookKeepingSearch(QWidget* window, QLineEdit* search);

// The edit look (LiberaEdicao); the search field keeps its text but is
// disabled, as its search button is.
void editLookKeepingSearch(QWidget* window, QLineEdit* search);

} // namespace kvbzu
