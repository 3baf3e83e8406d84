/*
 * Detects managers rows of the old layout, warns the user and empties the managers table.
 */
#include "app/ManagersStructureCheck.h"

#include "db/Tdm.h"

namespace kvbzu {

namespace {

int total(Tdm& dm, const QString& sql)
{
    // When firstValue gives no value, the total is taken as 0.
    return dm.prepare(sql).firstValue().value_or(0).toInt();
}

} // namespace

bool checkManagersStructure(Tdm& dm)
{
    // An empty table has no old-layout rows, so nothing is shown or deleted.
    if (total(dm, QStringLiteral("SELECT COUNT(*) TOT FROM KVBZU_GESTOR")) == 0)
        return false;
    if (total(dm, QStringLiteral("SELECT COUNT(*) TOT FROM KVBZU_GESTOR WHERE UNIDADE IS NULL OR UNIDADE = ''")) == 0)
        return false;
    dm.messages().plain(QStringLiteral(
        "Foi Necessário mudar a Estrutura do Arquivo de Gestores,\r"
        "agora os Gestores são cadastros como os Ordenadores de despesa\r"
        "por Período e por Unidade Orçamentária, Portanto será necessário refazer esse Cadastro!"));
    // Every row is deleted, not only the old-layout ones, and only after the message was shown.
    dm.change(QStringLiteral("DELETE FROM KVBZU_GESTOR"));
    return true;
}

} // namespace kvbzu
