/*
 * Runs a list query through the data module and loads its rows into a list dataset.
 */
#include "db/ListQuery.h"

#include "db/ClientDataset.h"
#include "db/Tdm.h"

namespace kvbzu {

Rows runQuery(Tdm& dm, const ListQuery& query)
{
    return dm.read(query.statement, query.values);
}

void openList(Tdm& dm, ClientDataset& list, const ListQuery& query)
{
    list.close();
    Rows rows = runQuery(dm, query);
    list.load(rows);
}

} // namespace kvbzu
