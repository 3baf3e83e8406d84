#include "db/ListQuery.h"

#include "db/ClientDataset.h"
#include "db/Tdm.h"
#include "util/Error.h"

#include <QSqlError>

namespace kvbzu {

QSqlQuery runQuery(Tdm& dm, const ListQuery& query)
{
    QSqlQuery q = dm.query();
    if (!q.prepare(query.statement))
        throw Error(q.lastError().text());
    for (const QVariant& value : query.values)
        q.addBindValue(value);
    if (!q.exec())
        throw Error(q.lastError().text());
    return q;
}

void openList(Tdm& dm, ClientDataset& list, const ListQuery& query)
{
    list.close();
    QSqlQuery q = runQuery(dm, query);
    list.load(q);
}

} // namespace kvbzu
