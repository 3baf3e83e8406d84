/*
 * Builds SQL fragments and their bound values that narrow reads of CONDIA. Each fragment starts
 * with " AND " so it can be appended to a WHERE clause. link() and entity() build independent
 * pieces, and += joins them so that placeholders and values stay in the same order.
 */
#include "annexes/AnalyticalJournalFilter.h"

#include "annexes/AnnexSelection.h"

namespace kvbzu {

AnalyticalJournalFilter AnalyticalJournalFilter::link(const AnnexSelection& selection)
{
    AnalyticalJournalFilter filter;
    // Blank or whitespace-only values add no condition; a group "12" binds "12%", matching every
    // group that starts with it.
    const QString group = selection.VGRUPO.trimmed();
    const QString code = selection.VCODIGO.trimmed();
    if (!group.isEmpty()) {
        filter.sql += QStringLiteral(" AND CONDIA.VINGRUPO LIKE CAST(? AS VARCHAR(10))");
        filter.values << group + u'%';
    }
    if (!code.isEmpty()) {
        filter.sql += QStringLiteral(" AND CONDIA.VINCODIGO LIKE CAST(? AS VARCHAR(10))");
        filter.values << code + u'%';
    }
    return filter;
}

AnalyticalJournalFilter AnalyticalJournalFilter::entity(const AnnexSelection& selection, const QString& fiscalYear)
{
    AnalyticalJournalFilter filter;
    // A consolidated selection or an earlier year leaves the filter empty, so entries of every
    // entity are read; a year that is not numeric converts to 0 and also leaves it empty.
    if (!selection.isConsolidated() && fiscalYear.toInt() >= 2007) {
        filter.sql = QStringLiteral(" AND CONDIA.EMPRESA = ?");
        filter.values << selection.CodEmp.toInt();
    }
    return filter;
}

AnalyticalJournalFilter& AnalyticalJournalFilter::operator+=(const AnalyticalJournalFilter& other)
{
    sql += other.sql;
    // Values are appended in the same order as the SQL text, which positional ? placeholders
    // require.
    values += other.values;
    return *this;
}

} // namespace kvbzu
