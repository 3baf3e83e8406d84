/*
 * Builds the unit/sector search over DESTINO joined with the entity name, the text the code option
 * shows, and the lookup of one unit's name by code. destinationSearch starts from a fixed SELECT,
 * appends at most one condition for the chosen option, then appends the ORDER BY. Any new
 * condition therefore has to be added before that last step.
 */
#include "annexes/DestinationSearch.h"

#include "annexes/StockFlow.h"
#include "util/funcoes.h"

namespace kvbzu {

ListQuery destinationSearch(SearchOption option, const QString& text)
{
    ListQuery query{QStringLiteral("SELECT DESTINO.COD AS CODIGO, DESTINO.DESTI AS DESCRICAO, DESTINO.RESP, "
                                   "DESTINO.EMPRESA, TABEMPRESA.NOME FROM DESTINO "
                                   "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESTINO.EMPRESA "
                                   "WHERE DESTINO.COD IS NOT NULL"),
                    {}};
    switch (option) {
    case SearchOption::Codigo:
        // A blank code adds neither a condition nor a value, so all destinations are listed.
        if (!text.trimmed().isEmpty()) {
            query.statement += QStringLiteral(" AND DESTINO.COD LIKE CAST(? AS VARCHAR(64)) ");
            // The padded code followed by % makes the LIKE a prefix match on the code.
            query.values << destinationSearchText(option, text) + u'%';
        }
        break;
    case SearchOption::ComecaCom:
        query.statement += QStringLiteral(" AND ") + FiltroLike(QStringLiteral("DESTI"), text);
        break;
    case SearchOption::Contem:
        query.statement += QStringLiteral(" AND ") + FiltroLike(QStringLiteral("DESTI"), u';' + text);
        break;
    }
    query.statement += QStringLiteral(" ORDER BY DESTINO.COD ");
    return query;
}

QString destinationSearchText(SearchOption option, const QString& text)
{
    if (option != SearchOption::Codigo || text.trimmed().isEmpty())
        return text;
    return nineDigitDestination(text);
}

std::optional<QString> destinationName(Tdm& dm, const QString& code)
{
    // The code is trimmed before the exact comparison, and only the first matching row is read.
    Rows q = runQuery(
        dm, {QStringLiteral("SELECT COD, DESTI FROM DESTINO WHERE COD = CAST(? AS VARCHAR(64))"), {code.trimmed()}});
    if (!q.next())
        return std::nullopt;
    return q.value(1).toString().trimmed();
}

} // namespace kvbzu
