#pragma once

#include "annexes/AnnexOptions.h"
#include "annexes/AnnexSelection.h"
#include "annexes/FinancialStatementPrefixSums.h"
#include "annexes/FinancialStatementRows.h"
#include "util/Money.h"

#include <QMap>

#include <functional>
#include <optional>
#include <QString>
#include <QVariantList>

namespace kvbzu {

class Tdm;

// Computes the values of the financial statement's rows on the accounting
// database, one rule per row code: balances (25...), extra-budget receipts
// (2430, 2440), unpaid commitments of the year (2420), annulments of earlier
// months' commitments (2421), extra-budget payments (2330, 2340), payments
// of other months' commitments (2331) and their annulments (2332), remains
// to pay (2310), intra-budget revenue (2100), and budget revenue and
// expenditure by code pattern (all others). Link group and code, entity and
// dates are bound values. The per-month rules read all months of the year up
// to the reference month in one statement grouped by month; the balances and
// the budget revenue and expenditure read every row's code pattern in one
// statement grouped by the code's first characters, with the month and the
// year to date as conditional sums, on the first row that needs them.
class FinancialStatementValues {
public:
    FinancialStatementValues(Tdm& dm, const AnnexSelection& selection, AnnexOptions::Basis basis);

    RowValues values(const StatementRowDefinition& row, StatementSide side);

private:
    struct Statement {
        QString sql;
        QVariantList values;
    };

    RowValues balance(const StatementRowDefinition& row, StatementSide side);
    RowValues extraReceipts(const StatementRowDefinition& row);
    RowValues unpaidCommitments();
    RowValues earlierAnnulments();
    RowValues extraPayments(const StatementRowDefinition& row);
    RowValues otherMonthsPayments(bool annulments);
    RowValues remainsPaid();
    RowValues intraBudgetRevenue();
    const FinancialStatementPrefixSums& cashMovements();
    const FinancialStatementPrefixSums& openingBalances();
    const FinancialStatementPrefixSums& budgetRevenue();
    const FinancialStatementPrefixSums& budgetExpenditure();

    // The application-link condition on a table's VINGRUPO/VINCODIGO,
    // starting with " AND ".
    QString link(const QString& alias, QVariantList& values) const;
    // " AND column = entity" when one entity is chosen; empty otherwise.
    QString entity(const QString& column, QVariantList& values) const;
    // The link condition followed by the entity condition, their values
    // bound in that order.
    QString filters(const QString& linkAlias, const QString& entityColumn, QVariantList& values) const;
    // The sum in the first column of the first row; zero when null.
    Money sum(const QString& sql, const QVariantList& values);
    // Month number (first column) to sum (second column).
    QMap<int, Money> sumsByMonth(const QString& sql, const QVariantList& values);
    // Month number (first column) to each of the next `sums` columns' sums.
    QList<QMap<int, Money>> monthlySums(const QString& sql, const QVariantList& values, int sums);
    // A statement of month and to-date sums grouped by the first characters
    // of a code, over the rows whose code begins with one of the prefixes.
    struct GroupedSums {
        QString codeColumn;
        QStringList prefixes;
        QString sumsFrom;    // the month and to-date sums, then the FROM clause
        QString conditions;  // conditions before the code's; may be empty
        QVariantList values; // the values of the sums and the conditions, in order
        QString linkAlias;   // the table the link filter applies to
        QString entityColumn;
    };
    FinancialStatementPrefixSums groupedByPrefix(GroupedSums sums);
    // One sum over the period (date from DtIni to DtFim) and to date (date up
    // to DtFim); `conditions` adds what follows the date condition and binds
    // its values.
    RowValues periodSums(const QString& selectFrom, const QString& dateColumn,
                         const std::function<QString(QVariantList&)>& conditions);
    // The reference month's value and the sum of all months up to it.
    RowValues monthAndToDate(const QMap<int, Money>& byMonth) const;

    Tdm& dm_;
    const AnnexSelection& selection_;
    AnnexOptions::Basis basis_;
    QDate yearStart_;
    std::optional<FinancialStatementPrefixSums> cashMovements_;
    std::optional<FinancialStatementPrefixSums> openingBalances_;
    std::optional<FinancialStatementPrefixSums> budgetRevenue_;
    std::optional<FinancialStatementPrefixSums> budgetExpenditure_;
    // The payments of other months' commitments (first) and their annulled
    // payments (second), by month, read together.
    std::optional<QList<QMap<int, Money>>> otherMonthsPayments_;
};

} // namespace kvbzu
