#pragma once

#include <QMetaType>
#include <QString>

namespace kvbzu {

// One field of a client dataset.
struct DatasetField {
    QString name;
    QMetaType type;
    // A post refuses the row while this field is null.
    bool required = false;
    // The table the column was read from; empty for an expression.
    QString originTable;
};

} // namespace kvbzu
