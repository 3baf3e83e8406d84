#pragma once

#include "reports/engine/ReportDataSource.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

namespace kvbzu {

// Report rows given as a list of maps from field name to value. The fields
// are those of all rows, in the order they first appear; a row without a
// field gives null for it. Names are matched without regard to letter case.
class RowListDataSource : public ReportDataSource {
public:
    explicit RowListDataSource(QList<QVariantMap> rows);

    QStringList fieldNames() const override { return fieldNames_; }
    void open() override { current_ = -1; }
    bool next() override;
    QVariant value(const QString& field) const override;

private:
    QList<QHash<QString, QVariant>> rows_; // keys upper-cased
    QStringList fieldNames_;
    qsizetype current_ = -1;
};

} // namespace kvbzu
