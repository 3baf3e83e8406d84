#include "annexes/BoundQuery.h"

#include "db/Tdm.h"

namespace kvbzu {

QSqlQuery runBound(Tdm& dm, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dm.query();
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    dm.exec(q);
    return q;
}

} // namespace kvbzu
