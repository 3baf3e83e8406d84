#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kvbzu {

class Tdm;

// A political agent as the registers per unit show it.
struct AgentSummary {
    int codigo = 0;
    QString cpf;
    QString nome;
};

// A budget unit: its five-character code (characters 2 to 6 of CODLO) and name.
struct BudgetUnit {
    QString codlo;
    QString nome;
};

// Every budget unit, five-character code (CODLO) and name, before the
// statement's further conditions and order.
inline const QString kBudgetUnitStatement
    = QStringLiteral("SELECT DISTINCT SUBSTRING(CODLO FROM 2 FOR 5) AS CODLO, NOME FROM TABUNIDADE WHERE PODER <> 99 ");

// The agent with this code, or nothing.
std::optional<AgentSummary> findAgent(Tdm& dm, int codigo);

// The first budget unit (by code) whose code starts with the text, trimmed
// and taken as typed; or nothing. Units of power 99 are no budget units.
std::optional<BudgetUnit> findBudgetUnit(Tdm& dm, const QString& codePrefix);

// Every budget unit, by code.
QList<BudgetUnit> budgetUnits(Tdm& dm);

} // namespace kvbzu
