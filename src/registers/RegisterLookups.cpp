/*
 * Looks up agents and budget units through runQuery, reading the result columns by position.
 */
#include "registers/RegisterLookups.h"

#include "db/ListQuery.h"

namespace kvbzu {

namespace {

// Column 0 is the unit's code and column 1 its name, both trimmed.
BudgetUnit unitOf(const Rows& q)
{
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

} // namespace

std::optional<AgentSummary> findAgent(Tdm& dm, int codigo)
{
    Rows q = runQuery(
        dm, {QStringLiteral("SELECT CODIGO,  CPF,  NOME FROM KVBZU_AGENTEPOLITICO WHERE CODIGO = ?"), {codigo}});
    // An unknown code gives nothing rather than an empty summary.
    if (!q.next())
        return std::nullopt;
    return AgentSummary{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

std::optional<BudgetUnit> findBudgetUnit(Tdm& dm, const QString& codePrefix)
{
    // The trimmed prefix is matched against characters 2 to 6 of CODLO. ORDER BY 1 makes the unit
    // with the smallest matching first column the result.
    Rows q = runQuery(dm, {kBudgetUnitStatement
                                    + QStringLiteral("AND SUBSTRING(CODLO FROM 2 FOR 5) STARTING WITH "
                                                     "CAST(? AS VARCHAR(60)) ORDER BY 1"),
                                {codePrefix.trimmed()}});
    if (!q.next())
        return std::nullopt;
    return unitOf(q);
}

QList<BudgetUnit> budgetUnits(Tdm& dm)
{
    Rows q = runQuery(dm, {kBudgetUnitStatement + QStringLiteral("ORDER BY 1"), {}});
    QList<BudgetUnit> units;
    while (q.next())
        units << unitOf(q);
    return units;
}

} // namespace kvbzu
