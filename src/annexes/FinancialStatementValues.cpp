#include "annexes/FinancialStatementValues.h"

#include "db/Tdm.h"

#include <QSqlQuery>

namespace kvbzu {

namespace {

// The month of a date as one number (year * 12 + month), so that two dates
// compare by month across years.
QString monthKey(const QString& date)
{
    return QStringLiteral("(EXTRACT(YEAR FROM %1) * 12 + EXTRACT(MONTH FROM %1))").arg(date);
}

// "(column LIKE 'c1%' OR column LIKE 'c2%' ...)" over the row's code
// prefixes, which are the program's own constants.
QString likeAny(const QString& column, const QStringList& codes)
{
    QStringList terms;
    for (const QString& code : codes)
        terms << column + QStringLiteral(" LIKE '") + code + QStringLiteral("%'");
    return u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

bool isOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

} // namespace

FinancialStatementValues::FinancialStatementValues(Tdm& dm, const AnnexSelection& selection,
                                                   AnnexOptions::Basis basis)
    : dm_(dm), selection_(selection), basis_(basis), yearStart_(selection.DtFim.year(), 1, 1)
{
}

RowValues FinancialStatementValues::values(const StatementRowDefinition& row, StatementSide side)
{
    const QString& code = row.code;
    if (code.startsWith(QStringLiteral("25")))
        return balance(row, side);
    if (isOneOf(code, {"2430", "2440"}))
        return extraReceipts(row);
    if (code == u"2420")
        return unpaidCommitments();
    if (code == u"2421")
        return earlierAnnulments();
    if (isOneOf(code, {"2330", "2340"}))
        return extraPayments(row);
    if (code == u"2331")
        return otherMonthsPayments(false);
    if (code == u"2332")
        return otherMonthsPayments(true);
    if (code == u"2310")
        return remainsPaid();
    if (code == u"2100")
        return intraBudgetRevenue();
    if (row.codes.isEmpty())
        return {};
    return side == StatementSide::Receipts ? budgetRevenue(row) : budgetExpenditure(row);
}

QString FinancialStatementValues::link(const QString& alias, QVariantList& values) const
{
    const QString group = selection_.VGRUPO.trimmed();
    const QString code = selection_.VCODIGO.trimmed();
    values << group + u'%';
    if (code.isEmpty())
        return QStringLiteral(" AND (%1.VINGRUPO LIKE CAST(? AS VARCHAR(10))) ").arg(alias);
    values << code + u'%';
    return QStringLiteral(" AND (%1.VINGRUPO LIKE CAST(? AS VARCHAR(10)) AND %1.VINCODIGO LIKE CAST(? AS VARCHAR(10)))").arg(alias);
}

QString FinancialStatementValues::filters(const QString& linkAlias, const QString& entityColumn,
                                          QVariantList& values) const
{
    // Two statements, so that the link's values are bound before the entity's.
    QString conditions = link(linkAlias, values);
    conditions += entity(entityColumn, values);
    return conditions;
}

QString FinancialStatementValues::entity(const QString& column, QVariantList& values) const
{
    if (selection_.isConsolidated())
        return {};
    values << selection_.CodEmp.toInt();
    return QStringLiteral(" AND %1 = ?").arg(column);
}

AnnexMoney FinancialStatementValues::sum(const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dm_.query();
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    dm_.exec(q);
    return q.next() ? AnnexMoney::fromVariant(q.value(0)) : AnnexMoney();
}

QMap<int, AnnexMoney> FinancialStatementValues::sumsByMonth(const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dm_.query();
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    dm_.exec(q);
    QMap<int, AnnexMoney> byMonth;
    while (q.next())
        byMonth[q.value(0).toInt()] += AnnexMoney::fromVariant(q.value(1));
    return byMonth;
}

RowValues FinancialStatementValues::periodSums(const QString& selectFrom, const QString& dateColumn,
                                               const std::function<QString(QVariantList&)>& conditions)
{
    const auto periodSum = [&](bool monthOnly) {
        QVariantList values;
        QString sql = selectFrom + QStringLiteral(" WHERE ") + dateColumn;
        if (monthOnly) {
            sql += QStringLiteral(" BETWEEN ? AND ?");
            values << selection_.DtIni << selection_.DtFim;
        } else {
            sql += QStringLiteral(" <= ?");
            values << selection_.DtFim;
        }
        sql += conditions(values);
        return sum(sql, values);
    };
    return {periodSum(true), periodSum(false)};
}

RowValues FinancialStatementValues::monthAndToDate(const QMap<int, AnnexMoney>& byMonth) const
{
    RowValues result;
    for (int month = 1; month <= selection_.month; ++month)
        result.toDate += byMonth.value(month);
    result.month = byMonth.value(selection_.month);
    return result;
}

// Cash and bank balances of the accounts whose balco matches: before the
// period (receipts: the previous month's balance; to date: the opening
// balances of the year) or up to its end (expenditure: both columns).
RowValues FinancialStatementValues::balance(const StatementRowDefinition& row, StatementSide side)
{
    QVariantList values;
    const bool receipts = side == StatementSide::Receipts;
    values << (receipts ? selection_.DtIni : selection_.DtFim);
    QString sql = QStringLiteral(
                      "SELECT SUM(COALESCE(CAST(ORDCAI.CREDI AS NUMERIC(14,2)), 0) - "
                      "COALESCE(CAST(ORDCAI.DEBIT AS NUMERIC(14,2)), 0)) "
                      "FROM ORDCAI LEFT JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA WHERE ORDCAI.DTLAN %1 ? AND ")
                      .arg(receipts ? QStringLiteral("<") : QStringLiteral("<="))
                  + likeAny(QStringLiteral("DESCON.BALCO"), row.codes);
    sql += filters(QStringLiteral("DESCON"), QStringLiteral("DESCON.EMPRESA"), values);
    RowValues result;
    result.month = sum(sql, values);
    if (!receipts) {
        result.toDate = result.month;
        return result;
    }
    QVariantList openingValues;
    QString opening = QStringLiteral("SELECT SUM(CAST(DESCON.SALDOINICIAL AS NUMERIC(14,2))) FROM DESCON WHERE ")
                      + likeAny(QStringLiteral("DESCON.BALCO"), row.codes);
    opening += filters(QStringLiteral("DESCON"), QStringLiteral("DESCON.EMPRESA"), openingValues);
    result.toDate = sum(opening, openingValues);
    return result;
}

// Extra-budget receipts of the revenue accounts whose balco meets the row's
// condition.
RowValues FinancialStatementValues::extraReceipts(const StatementRowDefinition& row)
{
    return periodSums(QStringLiteral("SELECT SUM(CAST(RECEIT.VAREC AS NUMERIC(14,2))) FROM RECEIT "
                                     "INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA"),
                      QStringLiteral("RECEIT.DTLAN"), [&](QVariantList& values) {
                          return row.balcoCondition
                                 + filters(QStringLiteral("RECDIS"), QStringLiteral("RECDIS.EMPRESA"), values);
                      });
}

// Budget commitments of each month still unpaid at the end of that month:
// what was committed in the month (net of annulments of the same month),
// less what was paid in the month on commitments without parcels, less the
// parcels paid in the month.
RowValues FinancialStatementValues::unpaidCommitments()
{
    const QString sameMonthAnnulment =
        QStringLiteral("(DP.VADEM > 0 OR (DP.VADEM < 0 AND %1 = %2))").arg(monthKey(QStringLiteral("DA.DATAE")),
                                                                          monthKey(QStringLiteral("DP.DATAE")));
    const QString from = QStringLiteral(" FROM DESPES DP INNER JOIN DESDIS ON DESDIS.FICHA = DP.FICHA "
                                        "LEFT JOIN DESPES DA ON DA.PKEMP = DP.PKEMPA ");

    QVariantList committedValues{yearStart_, selection_.DtFim};
    QString committed = QStringLiteral("SELECT EXTRACT(MONTH FROM DP.DATAE), SUM(DP.VADEM)") + from
                        + QStringLiteral("WHERE DP.DATAE BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND ")
                        + sameMonthAnnulment;
    committed += filters(QStringLiteral("DP"), QStringLiteral("DESDIS.EMPRESA"), committedValues)
                 + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DP.DATAE)");

    QVariantList paidValues{yearStart_, selection_.DtFim};
    QString paid = QStringLiteral("SELECT EXTRACT(MONTH FROM DP.DATAE), SUM(DP.VAPAG)") + from
                   + QStringLiteral("WHERE DP.DATAE BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND ") + sameMonthAnnulment
                   + QStringLiteral(" AND COALESCE(DP.SUBEM, 0) = 0 AND %1 = %2 AND (DP.VAPAG >= 0 OR %3 = %2)")
                         .arg(monthKey(QStringLiteral("DP.DTPAG")), monthKey(QStringLiteral("DP.DATAE")),
                              monthKey(QStringLiteral("DA.DATAE")));
    paid += filters(QStringLiteral("DP"), QStringLiteral("DESDIS.EMPRESA"), paidValues)
            + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DP.DATAE)");

    QVariantList parcelValues{yearStart_, selection_.DtFim};
    const QString payMonth = monthKey(QStringLiteral("DS.DTPAG"));
    QString parcels =
        QStringLiteral("SELECT EXTRACT(MONTH FROM DS.DTPAG), SUM(DS.VAPAG) FROM DESSUB DS "
                       "INNER JOIN DESPES DP ON DP.PKEMP = DS.PKEMP INNER JOIN DESDIS ON DESDIS.FICHA = DP.FICHA "
                       "LEFT JOIN DESPES DA ON DA.PKEMP = DP.PKEMPA "
                       "WHERE DS.DTPAG BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND "
                       "((DS.VAPAG > 0 AND %1 = %2) OR (DS.VAPAG < 0 AND ((DP.VADEM >= 0 AND %1 = %2) OR %3 = %2)))")
            .arg(monthKey(QStringLiteral("DP.DATAE")), payMonth, monthKey(QStringLiteral("DA.DATAE")));
    parcels += filters(QStringLiteral("DP"), QStringLiteral("DESDIS.EMPRESA"), parcelValues)
               + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DS.DTPAG)");

    QMap<int, AnnexMoney> unpaid = sumsByMonth(committed, committedValues);
    const QMap<int, AnnexMoney> paidByMonth = sumsByMonth(paid, paidValues);
    const QMap<int, AnnexMoney> parcelsByMonth = sumsByMonth(parcels, parcelValues);
    for (int month = 1; month <= selection_.month; ++month)
        unpaid[month] = unpaid.value(month) - paidByMonth.value(month) - parcelsByMonth.value(month);
    return monthAndToDate(unpaid);
}

// Annulments, dated in each month, of budget commitments of earlier months.
RowValues FinancialStatementValues::earlierAnnulments()
{
    QVariantList values{yearStart_, selection_.DtFim};
    QString sql = QStringLiteral("SELECT EXTRACT(MONTH FROM DESPES.DATAE), SUM(DESPES.VADEM) AS NOMES FROM DESPES "
                                 "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                 "INNER JOIN DESPES DA ON DA.PKEMP = DESPES.PKEMPA "
                                 "WHERE DESPES.DATAE BETWEEN ? AND ? AND DESPES.VADEM < 0 AND DESDIS.EXTRA = 'N' AND ")
                  + monthKey(QStringLiteral("DA.DATAE")) + QStringLiteral(" < ")
                  + monthKey(QStringLiteral("DESPES.DATAE"));
    sql += filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), values)
           + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DESPES.DATAE)");
    return monthAndToDate(sumsByMonth(sql, values));
}

// Payments of each month on the extra-budget accounts whose balco meets the
// row's condition: commitments paid as a whole and parcels.
RowValues FinancialStatementValues::extraPayments(const StatementRowDefinition& row)
{
    QVariantList values{yearStart_, selection_.DtFim};
    QString whole = QStringLiteral("SELECT EXTRACT(MONTH FROM DESPES.DTPAG) AS MES, DESPES.VAPAG AS VAPAG FROM DESPES "
                                   "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                   "WHERE COALESCE(DESPES.SUBEM, 0) = 0 AND DESPES.DTPAG BETWEEN ? AND ? "
                                   "AND DESDIS.EXTRA = 'S'")
                    + row.balcoCondition;
    whole += filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), values);
    values << yearStart_ << selection_.DtFim;
    QString parcels = QStringLiteral("SELECT EXTRACT(MONTH FROM DESSUB.DTPAG), DESSUB.VAPAG FROM DESSUB "
                                     "INNER JOIN DESPES ON DESPES.PKEMP = DESSUB.PKEMP "
                                     "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                     "WHERE DESSUB.DTPAG BETWEEN ? AND ? AND DESDIS.EXTRA = 'S'")
                      + row.balcoCondition;
    parcels += filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), values);
    const QString sql = QStringLiteral("SELECT P.MES, SUM(P.VAPAG) FROM (") + whole + QStringLiteral(" UNION ALL ")
                        + parcels + QStringLiteral(") P GROUP BY P.MES");
    return monthAndToDate(sumsByMonth(sql, values));
}

// Budget payments of each month on commitments of another month: positive
// payments (2331), or annulled payments whose commitment or the commitment
// it annuls is of another month (2332).
RowValues FinancialStatementValues::otherMonthsPayments(bool annulments)
{
    const QString payMonth = monthKey(QStringLiteral("P.DTPAG"));
    QVariantList values{yearStart_, selection_.DtFim};
    QString sql = QStringLiteral("SELECT EXTRACT(MONTH FROM P.DTPAG), SUM(P.VAPAG) FROM VIEWVAPAG P "
                                 "INNER JOIN DESDIS ON DESDIS.FICHA = P.FICHA "
                                 "INNER JOIN DESPES DP ON DP.PKEMP = P.PKEMP "
                                 "LEFT JOIN DESPES DA ON DA.PKEMP = DP.PKEMPA "
                                 "WHERE P.DTPAG BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND ");
    if (annulments)
        sql += QStringLiteral("P.VAPAG < 0 AND (%1 <> %2 OR %3 <> %2)")
                   .arg(monthKey(QStringLiteral("DP.DATAE")), payMonth, monthKey(QStringLiteral("DA.DATAE")));
    else
        sql += QStringLiteral("P.VAPAG > 0 AND %1 <> %2").arg(monthKey(QStringLiteral("DP.DATAE")), payMonth);
    sql += filters(QStringLiteral("P"), QStringLiteral("DESDIS.EMPRESA"), values)
           + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM P.DTPAG)");
    return monthAndToDate(sumsByMonth(sql, values));
}

// Payments of remains to pay: the extra-budget allocations of balco 3211.
RowValues FinancialStatementValues::remainsPaid()
{
    return periodSums(QStringLiteral("SELECT SUM(CAST(P.VAPAG AS NUMERIC(14,2))) FROM VIEWVAPAG P "
                                     "INNER JOIN DESDIS ON DESDIS.FICHA = P.FICHA"),
                      QStringLiteral("P.DTPAG"), [&](QVariantList& values) {
                          return QStringLiteral(" AND DESDIS.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%'")
                                 + filters(QStringLiteral("P"), QStringLiteral("DESDIS.EMPRESA"), values);
                      });
}

// Intra-budget revenue: the first origin (N2) of the revenue-by-level
// procedure whose code begins with 7.
RowValues FinancialStatementValues::intraBudgetRevenue()
{
    QVariantList values{selection_.DtIni, selection_.DtFim};
    QString sql = QStringLiteral("SELECT RN.N2, RN.NOME2, SUM(RN.MES), SUM(RN.ATUAL) FROM RECEITA_NIVEL(?, ?) RN "
                                 "INNER JOIN RECDIS ON RECDIS.FICHA = RN.FICHA WHERE RN.N2 LIKE '7%'");
    sql += filters(QStringLiteral("RECDIS"), QStringLiteral("RECDIS.EMPRESA"), values)
           + QStringLiteral(" GROUP BY RN.N2, RN.NOME2 ORDER BY RN.N2");
    QSqlQuery q = dm_.query();
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    dm_.exec(q);
    if (!q.next())
        return {};
    return {AnnexMoney::fromVariant(q.value(2)), AnnexMoney::fromVariant(q.value(3))};
}

// Budget revenue received on the revenue codes of the row.
RowValues FinancialStatementValues::budgetRevenue(const StatementRowDefinition& row)
{
    return periodSums(
        QStringLiteral("SELECT SUM(RECEIT.VAREC) FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA"),
        QStringLiteral("RECEIT.DTLAN"), [&](QVariantList& values) {
            return QStringLiteral(" AND ") + likeAny(QStringLiteral("RECDIS.CODRE"), row.codes)
                   + filters(QStringLiteral("RECDIS"), QStringLiteral("RECDIS.EMPRESA"), values);
        });
}

// Budget expenditure on the function codes of the row: paid, or committed
// (to date: commitments, and annulments of commitments up to the month).
RowValues FinancialStatementValues::budgetExpenditure(const StatementRowDefinition& row)
{
    const QString functions = QStringLiteral(" AND ") + likeAny(QStringLiteral("DESDIS.CFPRO"), row.codes);
    if (basis_ == AnnexOptions::Basis::Paga) {
        return periodSums(QStringLiteral("SELECT SUM(P.VAPAG) FROM VIEWVAPAG P INNER JOIN DESPES ON DESPES.PKEMP = P.PKEMP "
                                         "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"),
                          QStringLiteral("P.DTPAG"), [&](QVariantList& values) {
                              return functions
                                     + filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), values);
                          });
    }
    QVariantList monthValues{selection_.DtIni, selection_.DtFim};
    QString month = QStringLiteral("SELECT SUM(DESPES.VADEM) FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                   "WHERE DESPES.DATAE BETWEEN ? AND ?")
                    + functions;
    month += filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), monthValues);

    QVariantList toDateValues{selection_.DtFim, selection_.DtFim};
    QString toDate = QStringLiteral("SELECT SUM(DESPES.VADEM) FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                    "LEFT JOIN DESPES DA ON DA.PKEMP = DESPES.PKEMPA "
                                    "WHERE DESPES.DATAE <= ? AND (DESPES.VADEM > 0 OR (DESPES.VADEM < 0 AND DA.DATAE <= ?))")
                     + functions;
    toDate += filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), toDateValues);
    return {sum(month, monthValues), sum(toDate, toDateValues)};
}

} // namespace kvbzu
