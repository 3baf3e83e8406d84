/*
 * Computes the month and to-date values of each Annex IV row from the database read through Tdm.
 * values() picks a rule from the row's code and dispatches to it. The balance, code-prefix and
 * other-months payment rules run one grouped query the first time they are needed, keep it in an
 * optional member and serve later rows from it. These caches hold values for the selection and
 * basis given at construction. The per-month rules sum each calendar month from the start of
 * DtFim's year and fold the months with monthAndToDate. Every query ends with filters(), which
 * binds its values in placeholder order.
 */
#include "annexes/FinancialStatementValues.h"

#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"


namespace kvbzu {

namespace {

// The month of a date as one number (year * 12 + month), so that two dates
// compare by month across years.
QString monthKey(const QString& date)
{
    // Year Y and month M give 12Y + M, so December of one year (12Y + 12) is one less than January
    // of the next (12Y + 13).
    return QStringLiteral("(EXTRACT(YEAR FROM %1) * 12 + EXTRACT(MONTH FROM %1))").arg(date);
}

// "(column LIKE 'c1%' OR column LIKE 'c2%' ...)" over the row's code
// prefixes, which are the program's own constants.
QString likeAny(const QString& column, const QStringList& codes)
{
    // For column X and codes 11 and 12 the result is (X LIKE '11%' OR X LIKE '12%'). The codes are
    // pasted into the text, not bound.
    QStringList terms;
    for (const QString& code : codes)
        terms << column + QStringLiteral(" LIKE '") + code + QStringLiteral("%'");
    return u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

bool isOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    // An exact match against each Latin-1 literal.
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

// How a row's values are computed, by its code.
enum class Rule {
    Balance,
    ExtraReceipts,
    UnpaidCommitments,
    EarlierAnnulments,
    ExtraPayments,
    OtherMonthsPayments,
    OtherMonthsAnnulments,
    RemainsPaid,
    IntraBudgetRevenue,
    CodePrefixes, // budget revenue or expenditure on the row's code prefixes
    None,
};

Rule ruleOf(const StatementRowDefinition& row)
{
    const QString& code = row.code;
    // Tested first, so 25, 2510, 251101 and any other code starting with 25 are balance rows on
    // both sides.
    if (code.startsWith(QStringLiteral("25")))
        return Rule::Balance;
    if (isOneOf(code, {"2430", "2440"}))
        return Rule::ExtraReceipts;
    if (code == u"2420")
        return Rule::UnpaidCommitments;
    if (code == u"2421")
        return Rule::EarlierAnnulments;
    if (isOneOf(code, {"2330", "2340"}))
        return Rule::ExtraPayments;
    if (code == u"2331")
        return Rule::OtherMonthsPayments;
    if (code == u"2332")
        return Rule::OtherMonthsAnnulments;
    // Both 2310 rows, the Empenhada one and the Paga one, reach this rule and get the same values.
    if (code == u"2310")
        return Rule::RemainsPaid;
    if (code == u"2100")
        return Rule::IntraBudgetRevenue;
    // Codes with no rule of their own, such as 10, 1000 or 211110, are matched on their prefixes.
    // Rows with neither a handled code nor prefixes give zero, such as the titles 24 and 23 or the
    // rows without a code.
    return row.codes.isEmpty() ? Rule::None : Rule::CodePrefixes;
}

// Every code prefix of the rows computed by the rule.
QStringList prefixesOf(const QList<StatementRowDefinition>& rows, Rule rule)
{
    QStringList prefixes;
    for (const StatementRowDefinition& row : rows)
        if (ruleOf(row) == rule)
            prefixes << row.codes;
    // Receipts title 10 repeats prefixes of its detail rows, so each prefix is kept once in the
    // LIKE list.
    prefixes.removeDuplicates();
    return prefixes;
}

// The grouping key of a code column: its first characters, as many as the
// longest prefix has.
QString prefixKey(const QString& column, const QStringList& prefixes)
{
    // The balance prefixes (311, 312, 3111 to 3115) give SUBSTRING(DESCON.BALCO FROM 1 FOR 4). The
    // expenditure prefixes give keys of length 2, so prefix 1 matches keys 10 to 19.
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR %2)")
        .arg(column)
        .arg(FinancialStatementPrefixSums::keyLength(prefixes));
}

} // namespace

// yearStart_ is the first of January of DtFim's year, where the per-month queries start.
FinancialStatementValues::FinancialStatementValues(Tdm& dm, const AnnexSelection& selection,
                                                   AnnexOptions::Basis basis)
    : dm_(dm), selection_(selection), basis_(basis), yearStart_(selection.DtFim.year(), 1, 1)
{
}

RowValues FinancialStatementValues::values(const StatementRowDefinition& row, StatementSide side)
{
    switch (ruleOf(row)) {
    case Rule::Balance: return balance(row, side);
    case Rule::ExtraReceipts: return extraReceipts(row);
    case Rule::UnpaidCommitments: return unpaidCommitments();
    case Rule::EarlierAnnulments: return earlierAnnulments();
    case Rule::ExtraPayments: return extraPayments(row);
    case Rule::OtherMonthsPayments: return otherMonthsPayments(false);
    case Rule::OtherMonthsAnnulments: return otherMonthsPayments(true);
    case Rule::RemainsPaid: return remainsPaid();
    case Rule::IntraBudgetRevenue: return intraBudgetRevenue();
    case Rule::CodePrefixes:
        // Receipts rows match budget revenue by revenue code, and expenditure rows match budget
        // expenditure by function code. Both results are cached after the first row.
        return side == StatementSide::Receipts ? budgetRevenue().matching(row.codes)
                                               : budgetExpenditure().matching(row.codes);
    case Rule::None: break;
    }
    return {};
}

QString FinancialStatementValues::link(const QString& alias, QVariantList& values) const
{
    const QString group = selection_.VGRUPO.trimmed();
    const QString code = selection_.VCODIGO.trimmed();
    // group% is always bound, and an empty group binds %, which LIKE matches against any non-null
    // value. code% is bound only when a code is set, matching the second placeholder.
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
    // A consolidated selection adds no condition and binds nothing, so every entity's rows count.
    if (selection_.isConsolidated())
        return {};
    values << selection_.CodEmp.toInt();
    return QStringLiteral(" AND %1 = ?").arg(column);
}

Money FinancialStatementValues::sum(const QString& sql, const QVariantList& values)
{
    Rows q = dm_.read(sql, values);
    // A query that returns no row gives a default Money.
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

QMap<int, Money> FinancialStatementValues::sumsByMonth(const QString& sql, const QVariantList& values)
{
    return monthlySums(sql, values, 1).first();
}

QList<QMap<int, Money>> FinancialStatementValues::monthlySums(const QString& sql, const QVariantList& values,
                                                                 int sums)
{
    Rows q = dm_.read(sql, values);
    // Keeps one map per sum column. Column 0 is the month number and columns 1 to sums hold the
    // amounts. += lets several rows of one month add up. sumsByMonth asks for one column, so its
    // first() always has a map.
    QList<QMap<int, Money>> byMonth(sums);
    while (q.next())
        for (int i = 0; i < sums; ++i)
            byMonth[i][q.value(0).toInt()] += Money::fromVariant(q.value(i + 1));
    return byMonth;
}

FinancialStatementPrefixSums FinancialStatementValues::groupedByPrefix(GroupedSums sums)
{
    // The text reads SELECT key, <two sums and FROM clause> WHERE [conditions AND] (prefix LIKEs)
    // <link and entity> GROUP BY 1. sums.values must already hold the placeholders of sumsFrom and
    // conditions, in that order, and filters appends the rest.
    QString sql = QStringLiteral("SELECT ") + prefixKey(sums.codeColumn, sums.prefixes) + QStringLiteral(", ")
                  + sums.sumsFrom + QStringLiteral(" WHERE ");
    // Opening balances have no date condition, so the AND is left out for them.
    if (!sums.conditions.isEmpty())
        sql += sums.conditions + QStringLiteral(" AND ");
    sql += likeAny(sums.codeColumn, sums.prefixes) + filters(sums.linkAlias, sums.entityColumn, sums.values)
           + QStringLiteral(" GROUP BY 1");
    Rows q = dm_.read(sql, sums.values);
    FinancialStatementPrefixSums result;
    while (q.next())
        result.add(q.value(0).toString(), {Money::fromVariant(q.value(1)), Money::fromVariant(q.value(2))});
    return result;
}

RowValues FinancialStatementValues::periodSums(const QString& selectFrom, const QString& dateColumn,
                                               const std::function<QString(QVariantList&)>& conditions)
{
    const auto periodSum = [&](bool monthOnly) {
        QVariantList values;
        // Runs twice, each time with a fresh values list. The month sum bounds the date by DtIni
        // and DtFim. The to-date sum is bounded only by DtFim, so it takes every row dated up to
        // the end of the period.
        QString sql = selectFrom + QStringLiteral(" WHERE ") + dateColumn;
        if (monthOnly) {
            sql += QStringLiteral(" BETWEEN ? AND ?");
            values << selection_.DtIni << selection_.DtFim;
        } else {
            sql += QStringLiteral(" <= ?");
            values << selection_.DtFim;
        }
        // The callback's conditions follow the date placeholders, so the callback appends its
        // values after them.
        sql += conditions(values);
        return sum(sql, values);
    };
    return {periodSum(true), periodSum(false)};
}

RowValues FinancialStatementValues::monthAndToDate(const QMap<int, Money>& byMonth) const
{
    RowValues result;
    // For month 3, the to-date value is months 1 + 2 + 3 and the month value is month 3. A month
    // absent from the map counts as a default Money.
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
    // On the receipts side, the month column is the movements dated before DtIni and the to-date
    // column is the opening balances. On the expenditure side, both columns are the movements up
    // to DtFim. Row 2510, with prefixes 311 and 312, sums every four-character balco key starting
    // with either.
    const RowValues movements = cashMovements().matching(row.codes);
    if (side == StatementSide::Receipts)
        return {movements.month, openingBalances().matching(row.codes).toDate};
    return {movements.toDate, movements.toDate};
}

// The cash book's movements on the balance rows' accounts, by balco: month,
// before the period; to date, up to its end.
const FinancialStatementPrefixSums& FinancialStatementValues::cashMovements()
{
    if (!cashMovements_) {
        // Credit minus debit, with a missing side taken as 0.
        const QString amount = QStringLiteral("(COALESCE(CAST(ORDCAI.CREDI AS NUMERIC(14,2)), 0) - "
                                              "COALESCE(CAST(ORDCAI.DEBIT AS NUMERIC(14,2)), 0))");
        // Built from the balance rows of both sides, so one query serves both. DtIni binds the
        // CASE, which gives NULL for rows on or after DtIni and so leaves them out of the first
        // sum. DtFim binds the WHERE.
        cashMovements_ = groupedByPrefix(
            {QStringLiteral("DESCON.BALCO"), prefixesOf(receiptRows() + expenditureRows(), Rule::Balance),
             QStringLiteral("SUM(CASE WHEN ORDCAI.DTLAN < ? THEN %1 END), SUM(%1) "
                            "FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA")
                 .arg(amount),
             QStringLiteral("ORDCAI.DTLAN <= ?"), {selection_.DtIni, selection_.DtFim}, QStringLiteral("DESCON"),
             QStringLiteral("DESCON.EMPRESA")});
    }
    return *cashMovements_;
}

// The opening balances of the balance rows' accounts, by balco (to date).
const FinancialStatementPrefixSums& FinancialStatementValues::openingBalances()
{
    if (!openingBalances_) {
        // NULL fills the month column. With no conditions and no values, only the link and entity
        // are bound.
        openingBalances_ = groupedByPrefix(
            {QStringLiteral("DESCON.BALCO"), prefixesOf(receiptRows() + expenditureRows(), Rule::Balance),
             QStringLiteral("NULL, SUM(CAST(DESCON.SALDOINICIAL AS NUMERIC(14,2))) FROM DESCON"), {}, {},
             QStringLiteral("DESCON"), QStringLiteral("DESCON.EMPRESA")});
    }
    return *openingBalances_;
}

// Extra-budget receipts of the revenue accounts whose balco meets the row's
// condition. Budget revenue accounts carry a balco too (the revenue's
// accounting account), so only extra-budget accounts are taken: the budget
// revenue is already in the budget rows.
RowValues FinancialStatementValues::extraReceipts(const StatementRowDefinition& row)
{
    return periodSums(QStringLiteral("SELECT SUM(CAST(RECEIT.VAREC AS NUMERIC(14,2))) FROM RECEIT "
                                     "INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA"),
                      QStringLiteral("RECEIT.DTLAN"), [&](QVariantList& values) {
                          // Only RECDIS.EXTRA = 'S' rows count, and the row's balco fragment
                          // narrows them further: 2430 Depósitos keeps balco 323 but not 3237.
                          return QStringLiteral(" AND RECDIS.EXTRA = 'S'") + row.balcoCondition
                                 + filters(QStringLiteral("RECDIS"), QStringLiteral("RECDIS.EMPRESA"), values);
                      });
}

// Budget commitments of each month still unpaid at the end of that month:
// what was committed in the month (net of annulments of the same month),
// less what was paid in the month on commitments without parcels, less the
// parcels paid in the month.
RowValues FinancialStatementValues::unpaidCommitments()
{
    // Keeps positive commitments, and negative entries whose annulled commitment DA is of the same
    // month. An entry without DA has a NULL month and fails the second test.
    const QString sameMonthAnnulment =
        QStringLiteral("(DP.VADEM > 0 OR (DP.VADEM < 0 AND %1 = %2))").arg(monthKey(QStringLiteral("DA.DATAE")),
                                                                          monthKey(QStringLiteral("DP.DATAE")));
    const QString from = QStringLiteral(" FROM DESPES DP INNER JOIN DESDIS ON DESDIS.FICHA = DP.FICHA "
                                        "LEFT JOIN DESPES DA ON DA.PKEMP = DP.PKEMPA ");

    // Grouped by commitment month over the year up to DtFim.
    QVariantList committedValues{yearStart_, selection_.DtFim};
    QString committed = QStringLiteral("SELECT EXTRACT(MONTH FROM DP.DATAE), SUM(DP.VADEM)") + from
                        + QStringLiteral("WHERE DP.DATAE BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND ")
                        + sameMonthAnnulment;
    committed += filters(QStringLiteral("DP"), QStringLiteral("DESDIS.EMPRESA"), committedValues)
                 + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DP.DATAE)");

    QVariantList paidValues{yearStart_, selection_.DtFim};
    // Payments on commitments without parcels (SUBEM 0 or NULL), made in the commitment's own
    // month. A negative payment counts only when its annulled commitment is of that month too.
    QString paid = QStringLiteral("SELECT EXTRACT(MONTH FROM DP.DATAE), SUM(DP.VAPAG)") + from
                   + QStringLiteral("WHERE DP.DATAE BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND ") + sameMonthAnnulment
                   + QStringLiteral(" AND COALESCE(DP.SUBEM, 0) = 0 AND %1 = %2 AND (DP.VAPAG >= 0 OR %3 = %2)")
                         .arg(monthKey(QStringLiteral("DP.DTPAG")), monthKey(QStringLiteral("DP.DATAE")),
                              monthKey(QStringLiteral("DA.DATAE")));
    paid += filters(QStringLiteral("DP"), QStringLiteral("DESDIS.EMPRESA"), paidValues)
            + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DP.DATAE)");

    QVariantList parcelValues{yearStart_, selection_.DtFim};
    const QString payMonth = monthKey(QStringLiteral("DS.DTPAG"));
    // Parcels are grouped by their payment month. Positive parcels count when paid in the
    // commitment's month. Negative ones count when their commitment is not an annulment and is of
    // the payment month, or when their annulled commitment is of that month.
    QString parcels =
        QStringLiteral("SELECT EXTRACT(MONTH FROM DS.DTPAG), SUM(DS.VAPAG) FROM DESSUB DS "
                       "INNER JOIN DESPES DP ON DP.PKEMP = DS.PKEMP INNER JOIN DESDIS ON DESDIS.FICHA = DP.FICHA "
                       "LEFT JOIN DESPES DA ON DA.PKEMP = DP.PKEMPA "
                       "WHERE DS.DTPAG BETWEEN ? AND ? AND DESDIS.EXTRA = 'N' AND "
                       "((DS.VAPAG > 0 AND %1 = %2) OR (DS.VAPAG < 0 AND ((DP.VADEM >= 0 AND %1 = %2) OR %3 = %2)))")
            .arg(monthKey(QStringLiteral("DP.DATAE")), payMonth, monthKey(QStringLiteral("DA.DATAE")));
    parcels += filters(QStringLiteral("DP"), QStringLiteral("DESDIS.EMPRESA"), parcelValues)
               + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM DS.DTPAG)");

    QMap<int, Money> unpaid = sumsByMonth(committed, committedValues);
    const QMap<int, Money> paidByMonth = sumsByMonth(paid, paidValues);
    const QMap<int, Money> parcelsByMonth = sumsByMonth(parcels, parcelValues);
    // Month m's unpaid amount is committed minus paid minus parcels: 1000 committed, 400 paid and
    // 100 in parcels leave 500. Only months 1 to selection_.month are rewritten, and those are the
    // months monthAndToDate reads.
    for (int month = 1; month <= selection_.month; ++month)
        unpaid[month] = unpaid.value(month) - paidByMonth.value(month) - parcelsByMonth.value(month);
    return monthAndToDate(unpaid);
}

// Annulments, dated in each month, of budget commitments of earlier months.
RowValues FinancialStatementValues::earlierAnnulments()
{
    QVariantList values{yearStart_, selection_.DtFim};
    // The inner join to DA keeps only entries that annul a commitment. The month test then keeps
    // those whose commitment is of an earlier month, across years too.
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
    // The union's placeholders run in this order: whole's two dates, whole's link and entity, then
    // parcels' two dates and its link and entity. That is why the dates are appended again here,
    // between the two filters.
    values << yearStart_ << selection_.DtFim;
    QString parcels = QStringLiteral("SELECT EXTRACT(MONTH FROM DESSUB.DTPAG), DESSUB.VAPAG FROM DESSUB "
                                     "INNER JOIN DESPES ON DESPES.PKEMP = DESSUB.PKEMP "
                                     "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                     "WHERE DESSUB.DTPAG BETWEEN ? AND ? AND DESDIS.EXTRA = 'S'")
                      + row.balcoCondition;
    parcels += filters(QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA"), values);
    // UNION ALL keeps equal rows from both halves, which UNION would merge into one. The outer
    // query then sums them by month.
    const QString sql = QStringLiteral("SELECT P.MES, SUM(P.VAPAG) FROM (") + whole + QStringLiteral(" UNION ALL ")
                        + parcels + QStringLiteral(") P GROUP BY P.MES");
    return monthAndToDate(sumsByMonth(sql, values));
}

// Budget payments of each month on commitments of another month: positive
// payments (2331), or annulled payments whose commitment or the commitment
// it annuls is of another month (2332).
RowValues FinancialStatementValues::otherMonthsPayments(bool annulments)
{
    // One query serves both 2331 and 2332 and is kept. Column 1 holds positive payments made
    // outside the commitment's month. Column 2 holds negative payments where the commitment, or
    // the commitment it annuls, is of another month.
    if (!otherMonthsPayments_) {
        const QString payMonth = monthKey(QStringLiteral("P.DTPAG"));
        const QString commitmentMonth = monthKey(QStringLiteral("DP.DATAE"));
        QVariantList values{yearStart_, selection_.DtFim};
        QString sql =
            QStringLiteral("SELECT EXTRACT(MONTH FROM P.DTPAG), "
                           "SUM(CASE WHEN P.VAPAG > 0 AND %1 <> %2 THEN P.VAPAG END), "
                           "SUM(CASE WHEN P.VAPAG < 0 AND (%1 <> %2 OR %3 <> %2) THEN P.VAPAG END) FROM VIEWVAPAG P "
                           "INNER JOIN DESDIS ON DESDIS.FICHA = P.FICHA "
                           "INNER JOIN DESPES DP ON DP.PKEMP = P.PKEMP "
                           "LEFT JOIN DESPES DA ON DA.PKEMP = DP.PKEMPA "
                           "WHERE P.DTPAG BETWEEN ? AND ? AND DESDIS.EXTRA = 'N'")
                .arg(commitmentMonth, payMonth, monthKey(QStringLiteral("DA.DATAE")));
        sql += filters(QStringLiteral("P"), QStringLiteral("DESDIS.EMPRESA"), values)
               + QStringLiteral(" GROUP BY EXTRACT(MONTH FROM P.DTPAG)");
        otherMonthsPayments_ = monthlySums(sql, values, 2);
    }
    // Index 0 gives the payments and index 1 the annulments.
    return monthAndToDate(otherMonthsPayments_->at(annulments ? 1 : 0));
}

// Payments of remains to pay: the extra-budget allocations of balco 3211.
RowValues FinancialStatementValues::remainsPaid()
{
    return periodSums(QStringLiteral("SELECT SUM(CAST(P.VAPAG AS NUMERIC(14,2))) FROM VIEWVAPAG P "
                                     "INNER JOIN DESDIS ON DESDIS.FICHA = P.FICHA"),
                      QStringLiteral("P.DTPAG"), [&](QVariantList& values) {
                          // Extra-budget allocations of balco 3211. The 2340 row's balco condition
                          // leaves these out of its own sum.
                          return QStringLiteral(" AND DESDIS.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%'")
                                 + filters(QStringLiteral("P"), QStringLiteral("DESDIS.EMPRESA"), values);
                      });
}

// Intra-budget revenue: the first origin (N2) of the revenue-by-level
// procedure whose code begins with 7.
RowValues FinancialStatementValues::intraBudgetRevenue()
{
    // RECEITA_NIVEL takes DtIni and DtFim, which are bound before the filters' values.
    QVariantList values{selection_.DtIni, selection_.DtFim};
    QString sql = QStringLiteral("SELECT RN.N2, RN.NOME2, SUM(RN.MES), SUM(RN.ATUAL) FROM RECEITA_NIVEL(?, ?) RN "
                                 "INNER JOIN RECDIS ON RECDIS.FICHA = RN.FICHA WHERE RN.N2 LIKE '7%'");
    sql += filters(QStringLiteral("RECDIS"), QStringLiteral("RECDIS.EMPRESA"), values)
           + QStringLiteral(" GROUP BY RN.N2, RN.NOME2 ORDER BY RN.N2");
    Rows q = dm_.read(sql, values);
    // Rows come ordered by N2 and only the first group is taken; no row gives zero values. Column
    // 2 is the month value and column 3 the current one.
    if (!q.next())
        return {};
    return {Money::fromVariant(q.value(2)), Money::fromVariant(q.value(3))};
}

// Budget revenue received, by revenue code (RECDIS.CODRE): in the period and
// to date.
const FinancialStatementPrefixSums& FinancialStatementValues::budgetRevenue()
{
    if (!budgetRevenue_) {
        // Month: receipts on or after DtIni, through the CASE. To date: every receipt up to DtFim,
        // through the WHERE. The values are bound in that order.
        budgetRevenue_ = groupedByPrefix(
            {QStringLiteral("RECDIS.CODRE"), prefixesOf(receiptRows(), Rule::CodePrefixes),
             QStringLiteral("SUM(CASE WHEN RECEIT.DTLAN >= ? THEN RECEIT.VAREC END), SUM(RECEIT.VAREC) "
                            "FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA"),
             QStringLiteral("RECEIT.DTLAN <= ?"), {selection_.DtIni, selection_.DtFim}, QStringLiteral("RECDIS"),
             QStringLiteral("RECDIS.EMPRESA")});
    }
    return *budgetRevenue_;
}

// Budget expenditure by function code (DESDIS.CFPRO): paid, or committed (in
// the period: every commitment entry; to date: commitments, and annulments of
// commitments up to the month).
const FinancialStatementPrefixSums& FinancialStatementValues::budgetExpenditure()
{
    if (!budgetExpenditure_) {
        GroupedSums sums{QStringLiteral("DESDIS.CFPRO"), prefixesOf(expenditureRows(), Rule::CodePrefixes), {}, {},
                         {selection_.DtIni, selection_.DtFim}, QStringLiteral("DESPES"), QStringLiteral("DESDIS.EMPRESA")};
        // basis_ is fixed at construction, so the single cached result fits every row this object
        // serves.
        if (basis_ == AnnexOptions::Basis::Paga) {
            sums.sumsFrom = QStringLiteral("SUM(CASE WHEN P.DTPAG >= ? THEN P.VAPAG END), SUM(P.VAPAG) "
                                           "FROM VIEWVAPAG P INNER JOIN DESPES ON DESPES.PKEMP = P.PKEMP "
                                           "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA");
            sums.conditions = QStringLiteral("P.DTPAG <= ?");
        } else {
            // Month: every commitment entry from DtIni, annulments included. To date: positive
            // entries, plus annulments whose annulled commitment is dated up to DtFim. An
            // annulment with no DA has a NULL date and is left out.
            sums.sumsFrom = QStringLiteral("SUM(CASE WHEN DESPES.DATAE >= ? THEN DESPES.VADEM END), "
                                           "SUM(CASE WHEN DESPES.VADEM > 0 OR (DESPES.VADEM < 0 AND DA.DATAE <= ?) "
                                           "THEN DESPES.VADEM END) "
                                           "FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                           "LEFT JOIN DESPES DA ON DA.PKEMP = DESPES.PKEMPA");
            sums.conditions = QStringLiteral("DESPES.DATAE <= ?");
            // This branch has three placeholders: DtIni and DtFim in the two CASEs, then DtFim in
            // the WHERE. A second DtFim is inserted at index 1, giving DtIni, DtFim, DtFim.
            sums.values.insert(1, selection_.DtFim);
        }
        budgetExpenditure_ = groupedByPrefix(sums);
    }
    return *budgetExpenditure_;
}

} // namespace kvbzu
