#pragma once

#include <QStringList>
#include <QVariant>

namespace kvbzu {

// Where a report reads its rows: opened once, then read forward row by row,
// each value by field name. Tests feed fixtures, the program feeds datasets.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;

    // The names of the fields every row carries.
    virtual QStringList fieldNames() const = 0;
    // Goes before the first row.
    virtual void open() = 0;
    // Moves to the next row; false when there is none.
    virtual bool next() = 0;
    // A value of the current row; null for a field the rows do not carry.
    virtual QVariant value(const QString& field) const = 0;
};

} // namespace kvbzu
