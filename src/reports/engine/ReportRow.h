#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kvbzu {

// One data row of a report, as the bands read it: values by field name, the
// names matched without regard to letter case.
class ReportRow {
public:
    // The field names shared by all rows of one report.
    class Fields {
    public:
        explicit Fields(const QStringList& names);
        const QStringList& names() const { return names_; }
        // Position of the field, or -1.
        int indexOf(const QString& name) const { return index_.value(name.toUpper(), -1); }

    private:
        QStringList names_;
        QHash<QString, int> index_;
    };

    // A row without fields (the no-data page).
    ReportRow() = default;
    ReportRow(std::shared_ptr<const Fields> fields, QList<QVariant> values);

    // Raises kvbzu::Error for a field the report's data does not have, so
    // that a misspelt name is noticed instead of printing blank.
    QVariant value(const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }

private:
    std::shared_ptr<const Fields> fields_;
    QList<QVariant> values_;
};

} // namespace kvbzu
