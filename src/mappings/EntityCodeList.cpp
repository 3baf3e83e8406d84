#include "mappings/EntityCodeList.h"

#include "db/Tdm.h"

#include <QSqlQuery>

namespace kvbzu {

EntityCodeList::EntityCodeList(Tdm& dm)
    : dm_(dm),
      save_(dm, dataset_,
            UpdateTarget{QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}, {QStringLiteral("CODAUDESP")}})
{
}

void EntityCodeList::open()
{
    dataset_.close();
    QSqlQuery q = dm_.exec(QStringLiteral("select * from TABEMPRESA"));
    dataset_.load(q);
    dataset_.first();
}

} // namespace kvbzu
