/*
 * Flips a list between ascending and descending when the same column title is clicked again, using
 * the dataset's named indexes.
 */
#include "db/OrdenaGrid.h"

#include "db/ClientDataset.h"

#include <optional>

namespace kvbzu {

namespace {

bool sameField(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void OrdenaGrid(ClientDataset* dataset, const QString& columnField)
{
    if (!dataset || !dataset->isActive() || dataset->isEmpty())
        return;

    // With no index definitions, CriaIndices is called for the column. If the field names already
    // sorted on this column, the descending index is then chosen.
    if (dataset->indexDefs().isEmpty()) {
        // A list sorted by field names on this very column turns descending.
        const bool sortedByColumn = sameField(dataset->indexFieldNames(), columnField);
        dataset->CriaIndices(columnField);
        if (sortedByColumn)
            dataset->setIndexName(QStringLiteral("idx") + columnField + QStringLiteral("Dec"));
    } else {
        if (dataset->indexName().isEmpty())
            dataset->CriaIndices(columnField);
        // The current index's field decides. Another column starts again through CriaIndices,
        // while the same column flips the suffix: for column VALOR, idxVALORAsc becomes
        // idxVALORDec.
        const std::optional<IndexDef> index = dataset->currentIndex();
        if (!sameField(index->field, columnField))
            dataset->CriaIndices(columnField);
        else
            dataset->setIndexName(QStringLiteral("idx") + columnField
                                  + (index->descending ? QStringLiteral("Asc") : QStringLiteral("Dec")));
    }
    dataset->first();
}

} // namespace kvbzu
