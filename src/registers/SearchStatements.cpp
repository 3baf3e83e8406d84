/*
 * Builds the list queries of the agent and budget-unit search dialogs. Each one appends a
 * condition and an ORDER BY to a base statement and returns it with its parameters. A code search
 * binds the code as a parameter, while name searches put the FiltroLike condition in the text.
 */
#include "registers/SearchStatements.h"

#include "registers/AgentRegister.h"
#include "registers/RegisterLookups.h"
#include "registers/TypedCode.h"
#include "util/Error.h"
#include "util/funcoes.h"

namespace kvbzu {

namespace {

// The name conditions: FiltroLike quotes every word it puts in the statement.
QString nameCondition(SearchOption option, const QString& text)
{
    // ComecaCom passes the text as typed, and the other name option puts a ';' in front of it
    // before FiltroLike builds the condition.
    return option == SearchOption::ComecaCom ? FiltroLike(QStringLiteral("NOME"), text)
                                             : FiltroLike(QStringLiteral("NOME"), u';' + text);
}

} // namespace

ListQuery agentSearch(SearchOption option, const QString& text)
{
    const QString order = QStringLiteral(" ORDER BY CODIGO ");
    // A text of only spaces counts as blank and lists every row with no parameters.
    if (text.trimmed().isEmpty())
        return {kAgentListStatement + order, {}};
    if (option == SearchOption::Codigo) {
        // typedCode accepts only one to nine digits, so a text such as "12a" raises the message
        // and never reaches the statement.
        const std::optional<int> code = typedCode(text);
        if (!code)
            throw Error(kCodigoNumericoMessage);
        return {kAgentListStatement + QStringLiteral(" WHERE CODIGO = ? ") + order, {*code}};
    }
    return {kAgentListStatement + QStringLiteral(" WHERE ") + nameCondition(option, text) + order, {}};
}

ListQuery unitSearch(SearchOption option, const QString& text)
{
    // The base statement already ends in WHERE PODER <> 99, so every further condition is joined
    // with AND.
    const QString& base = kBudgetUnitStatement;
    const QString order = QStringLiteral(" ORDER BY CODLO ");
    if (text.trimmed().isEmpty())
        return {base + order, {}};
    if (option == SearchOption::Codigo)
        return {base + QStringLiteral(" AND CODLO STARTING WITH CAST(? AS VARCHAR(60)) ") + order, {text.trimmed()}};
    return {base + QStringLiteral(" AND ") + nameCondition(option, text) + order, {}};
}

} // namespace kvbzu
