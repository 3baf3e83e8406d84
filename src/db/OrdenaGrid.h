#pragma once

#include <QString>

namespace kvbzu {

class ClientDataset;

// Sorts a list by the column whose title was clicked: the first click on a
// column sorts ascending by its field, each further click on the same column
// toggles descending and ascending, a click on another column starts again
// ascending; then goes to the first row. Does nothing without a dataset, or
// when it is closed or empty.
void OrdenaGrid(ClientDataset* dataset, const QString& columnField);

} // namespace kvbzu
