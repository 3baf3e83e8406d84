#include "registers/RegisterLookups.h"

#include "db/Tdm.h"
#include "util/Error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kvbzu {

namespace {

const QString kUnitStatement
    = QStringLiteral("SELECT DISTINCT SUBSTRING(CODLO FROM 2 FOR 5) AS CODLO, NOME FROM TABUNIDADE WHERE PODER <> 99 ");

QSqlQuery run(Tdm& dm, const QString& statement, const QVariantList& values)
{
    QSqlQuery q = dm.query();
    if (!q.prepare(statement))
        throw Error(q.lastError().text());
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec())
        throw Error(q.lastError().text());
    return q;
}

BudgetUnit unitOf(const QSqlQuery& q)
{
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

} // namespace

std::optional<AgentSummary> findAgent(Tdm& dm, int codigo)
{
    QSqlQuery q
        = run(dm, QStringLiteral("SELECT CODIGO,  CPF,  NOME FROM KVBZU_AGENTEPOLITICO WHERE CODIGO = ?"), {codigo});
    if (!q.next())
        return std::nullopt;
    return AgentSummary{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

std::optional<BudgetUnit> findBudgetUnit(Tdm& dm, const QString& codePrefix)
{
    QSqlQuery q = run(dm,
                      kUnitStatement
                          + QStringLiteral("AND SUBSTRING(CODLO FROM 2 FOR 5) STARTING WITH CAST(? AS VARCHAR(60)) "
                                           "ORDER BY 1"),
                      {codePrefix.trimmed()});
    if (!q.next())
        return std::nullopt;
    return unitOf(q);
}

QList<BudgetUnit> budgetUnits(Tdm& dm)
{
    QSqlQuery q = run(dm, kUnitStatement + QStringLiteral("ORDER BY 1"), {});
    QList<BudgetUnit> units;
    while (q.next())
        units << unitOf(q);
    return units;
}

} // namespace kvbzu
