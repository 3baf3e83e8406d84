// The identities inside two annexes: Annex IV's sides, Annex I's accounts.

#include "audit/AuditScope.h"
#include "audit/CheckRuns.h"

namespace kvbzu {

namespace {

Money amount(const AnnexFields& fields, const QString& name)
{
    return Money::fromVariant(fields.value(name));
}

Money amount(const AnnexRow& row, const QString& name)
{
    return Money::fromVariant(row.value(name));
}

} // namespace

// Compares Annex IV's revenue total with its expense total on the given basis, once for the month
// and once up to the month. A pair is kept only when first minus second is non-zero, so a balanced
// annex yields an empty list.
QList<AuditDifference> financialStatementSides(AuditScope& scope, AnnexOptions::Basis basis)
{
    AnnexOptions options;
    options.basis = basis;
    const AnnexData annex = scope.annex(QStringLiteral("IV"), options);
    QList<AuditDifference> differences;
    const AuditDifference month{QStringLiteral("Total do mês"), amount(annex.totals, QStringLiteral("pprecmes")),
                                amount(annex.totals, QStringLiteral("ppdesmes"))};
    const AuditDifference toDate{QStringLiteral("Total até o mês"), amount(annex.totals, QStringLiteral("ppLabel14")),
                                 amount(annex.totals, QStringLiteral("ppLabel15"))};
    for (const AuditDifference& difference : {month, toDate})
        if (!difference.difference().isZero())
            differences << difference;
    return differences;
}

// Walks Annex I's rows in band order. Each CONTA group header resets the running balance to its
// opening balance. Detail rows of GRUPO 2 subtract their credit and GRUPO 3 add their debit. The
// matching footer then compares the result with the final balance. Example: opening 1000, a kind-2
// credit of 200 and a kind-3 debit of 50 give 850; a footer of 900 is reported as 850 against 900.
QList<AuditDifference> bankReconciliationAccounts(AuditScope& scope)
{
    const AnnexData annex = scope.annex(QStringLiteral("I"));
    const QString conta = QStringLiteral("CONTA");
    QList<AuditDifference> differences;
    Money reconciled;
    for (const AnnexRow& row : annex.rows) {
        if (row.band == AnnexRow::Band::GroupHeader && row.group == conta) {
            reconciled = amount(row, QStringLiteral("SALDO_INICIAL"));
        } else if (row.band == AnnexRow::Band::Detail) {
            // Deposits the bank has not credited leave the bank's balance
            // below the books'; cheques it has not debited leave it above.
            const int kind = row.value(QStringLiteral("GRUPO")).toInt();
            // Detail rows with any other GRUPO value leave the running balance unchanged.
            if (kind == 2)
                reconciled -= amount(row, QStringLiteral("CREDIT"));
            else if (kind == 3)
                reconciled += amount(row, QStringLiteral("DEBIT"));
        } else if (row.band == AnnexRow::Band::GroupFooter && row.group == conta) {
            const Money closing = amount(row, QStringLiteral("SALDO_FINAL"));
            // A mismatch is labelled with the footer's trimmed CONTA text; the reconciled amount
            // comes first, matching the check's column order.
            if (closing != reconciled)
                differences << AuditDifference{QStringLiteral("Conta bancária %1").arg(row.text(conta).trimmed()),
                                               reconciled, closing};
        }
    }
    return differences;
}

} // namespace kvbzu
