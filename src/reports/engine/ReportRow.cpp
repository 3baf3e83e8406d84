/*
 * Keeps a row's values by position and finds them through a shared index of upper-cased names, so
 * field lookups ignore case.
 */
#include "reports/engine/ReportRow.h"

#include "util/Error.h"

namespace kvbzu {

ReportRow::Fields::Fields(const QStringList& names) : names_(names)
{
    // Upper-cased keys make indexOf case-insensitive; names differing only in case map to the
    // later position.
    for (int i = 0; i < names.size(); ++i)
        index_.insert(names[i].toUpper(), i);
}

ReportRow::ReportRow(std::shared_ptr<const Fields> fields, QList<QVariant> values)
    : fields_(std::move(fields)), values_(std::move(values))
{
}

QVariant ReportRow::value(const QString& field) const
{
    // A default-constructed row has no fields, so any lookup on it raises.
    const int index = fields_ ? fields_->indexOf(field) : -1;
    if (index < 0)
        throw Error(QStringLiteral("O campo \"%1\" não existe nos dados do relatório.").arg(field));
    return values_.value(index);
}

} // namespace kvbzu
