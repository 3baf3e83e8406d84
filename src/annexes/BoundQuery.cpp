#include "annexes/BoundQuery.h"

#include "db/QueryError.h"
#include "db/Tdm.h"

namespace kvbzu {

QSqlQuery runBound(Tdm& dm, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dm.query();
    // A statement the engine refuses (a column the database lacks) fails
    // here with the engine's text; running it anyway would lose that text.
    if (!q.prepare(sql))
        throw queryError(q, QueryStage::Prepare);
    for (const QVariant& value : values)
        q.addBindValue(value);
    dm.exec(q);
    return q;
}

} // namespace kvbzu
