#include "app/ManagersStructureCheck.h"

#include "db/DatabaseError.h"
#include "db/Tdm.h"

#include <QSqlQuery>

namespace kvbzu {

namespace {

int total(Tdm& dm, const QString& sql)
{
    QSqlQuery q = dm.exec(sql);
    return fetchRow(q) ? q.value(0).toInt() : 0;
}

} // namespace

bool checkManagersStructure(Tdm& dm)
{
    if (total(dm, QStringLiteral("SELECT COUNT(*) TOT FROM KVBZU_GESTOR")) == 0)
        return false;
    if (total(dm, QStringLiteral("SELECT COUNT(*) TOT FROM KVBZU_GESTOR WHERE UNIDADE IS NULL OR UNIDADE = ''")) == 0)
        return false;
    dm.messages().plain(QStringLiteral(
        "Foi Necessário mudar a Estrutura do Arquivo de Gestores,\r"
        "agora os Gestores são cadastros como os Ordenadores de despesa\r"
        "por Período e por Unidade Orçamentária, Portanto será necessário refazer esse Cadastro!"));
    dm.exec(QStringLiteral("DELETE FROM KVBZU_GESTOR"));
    return true;
}

} // namespace kvbzu
