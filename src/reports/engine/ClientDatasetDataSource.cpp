/*
 * Reads report rows by record index with its own counter, leaving the dataset's cursor where it
 * is.
 */
#include "reports/engine/ClientDatasetDataSource.h"

#include "db/ClientDataset.h"

namespace kvbzu {

QStringList ClientDatasetDataSource::fieldNames() const
{
    QStringList names;
    for (const DatasetField& field : dataset_.fields())
        names << field.name;
    return names;
}

bool ClientDatasetDataSource::next()
{
    // The counter stops at recordCount, so further calls after the end keep returning false.
    if (current_ < dataset_.recordCount())
        ++current_;
    return current_ < dataset_.recordCount();
}

QVariant ClientDatasetDataSource::value(const QString& field) const
{
    const int column = dataset_.fieldIndex(field);
    if (column < 0 || current_ < 0 || current_ >= dataset_.recordCount())
        return {};
    return dataset_.value(current_, column);
}

} // namespace kvbzu
