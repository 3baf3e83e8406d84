/*
 * Implements the lookups of the annex data model. A field list is searched linearly: set()
 * overwrites the first field with a matching name in place, or appends a new one. The band
 * factories make the three kinds of row, and rowsOf() filters the rows by dataset.
 */
#include "annexes/AnnexData.h"

namespace kvbzu {

void AnnexFields::set(const QString& name, const QVariant& value)
{
    for (AnnexField& field : fields_) {
        if (field.name == name) {
            field.value = value;
            return;
        }
    }
    // A new name goes at the end, so the list keeps the order in which names were first set.
    fields_.append({name, value});
}

QVariant AnnexFields::value(const QString& name) const
{
    for (const AnnexField& field : fields_)
        if (field.name == name)
            return field.value;
    return {};
}

bool AnnexFields::contains(const QString& name) const
{
    for (const AnnexField& field : fields_)
        if (field.name == name)
            return true;
    return false;
}

AnnexRow AnnexRow::detail(const QString& dataset)
{
    AnnexRow row;
    row.band = Band::Detail;
    row.dataset = dataset;
    return row;
}

AnnexRow AnnexRow::groupFooter(const QString& group)
{
    AnnexRow row;
    row.band = Band::GroupFooter;
    row.group = group;
    return row;
}

AnnexRow AnnexRow::groupHeader(const QString& group)
{
    AnnexRow row;
    row.band = Band::GroupHeader;
    row.group = group;
    return row;
}

QList<AnnexRow> AnnexData::rowsOf(const QString& dataset) const
{
    QList<AnnexRow> found;
    // Group header and footer rows are skipped even when their dataset field happens to match.
    for (const AnnexRow& row : rows)
        if (row.band == AnnexRow::Band::Detail && row.dataset == dataset)
            found << row;
    return found;
}

} // namespace kvbzu
