/*
 * Loads the entity register into a client dataset and hands saving to a CodeMappingSave aimed at
 * TABEMPRESA.
 */
#include "mappings/EntityCodeList.h"

#include "db/Tdm.h"

namespace kvbzu {

EntityCodeList::EntityCodeList(Tdm& dm)
    : dm_(dm),
      save_(dm, dataset_,
            UpdateTarget{QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}, {QStringLiteral("CODAUDESP")}})
{
}

void EntityCodeList::open()
{
    // The dataset is closed first, so reopening replaces the earlier rows.
    dataset_.close();
    Rows rows = dm_.read(QStringLiteral("select * from TABEMPRESA"));
    dataset_.load(rows);
    dataset_.first();
}

} // namespace kvbzu
