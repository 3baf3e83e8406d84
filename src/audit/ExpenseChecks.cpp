// The checks of the budget expense: the month's files against the annexes,
// and the stages of every commitment and parcel.

#include "audit/AuditScope.h"
#include "audit/CheckRuns.h"
#include "audit/RecordAmount.h"
#include "export/files/ExpenseFiles.h"

#include <QSet>

namespace kvbzu {

namespace {

// Adds one field of every record of an export file, parsing each value with recordAmount. A file
// without records gives a default Money.
Money fieldSum(AuditScope& scope, int fileNumber, const RecordLayout& layout, int field)
{
    Money sum;
    for (const QString& record : scope.exportRecords(fileNumber))
        sum += recordAmount(layout.split(record).at(field));
    return sum;
}

// Returns an empty list when the two totals are exactly equal. Otherwise it returns one difference
// at the given place, with no tolerance.
QList<AuditDifference> totalDifference(const QString& place, const Money& first, const Money& second)
{
    if (first == second)
        return {};
    return {AuditDifference{place, first, second}};
}

} // namespace

QList<AuditDifference> paymentsFileAgainstAnnex(AuditScope& scope)
{
    // Each record of file 17 carries the total its parcel was paid in the
    // month from cash or from banks, once per cheque: each parcel and kind
    // of account counts once.
    const RecordLayout& layout = pagamentosLayout();
    // Twelve zeros in field 7 mark a payment from cash; any other value counts as a bank account.
    const QString cash(12, u'0');
    QSet<QString> counted;
    Money paid;
    for (const QString& record : scope.exportRecords(17)) {
        const QStringList fields = layout.split(record);
        // Parcel and account-kind key built from fields 2, 3 and 4. Records repeated per cheque
        // share this key, so only the first of them adds its field 6.
        const QString parcel = fields.at(2) + u'|' + fields.at(3) + u'|' + fields.at(4) + u'|'
            + (fields.at(7) == cash ? u'C' : u'B');
        if (!counted.contains(parcel)) {
            counted.insert(parcel);
            paid += recordAmount(fields.at(6));
        }
    }
    // Compared with the VAPAG total of Annex IX, computed with default options.
    const AnnexData annex = scope.annex(QStringLiteral("IX"));
    return totalDifference(QStringLiteral("Pagamentos do mês"), paid,
                           Money::fromVariant(annex.totals.value(QStringLiteral("VAPAG"))));
}

QList<AuditDifference> commitmentsFilesAgainstAnnex(AuditScope& scope)
{
    // Sums field 18 of every file 14 record, less field 6 of every file 15 record. The net is
    // compared with Annex VIII's VADEM total.
    const Money committed = fieldSum(scope, 14, empenhosLayout(), 18);
    const Money reversed = fieldSum(scope, 15, empenhoEstornoLayout(), 6);
    const AnnexData annex = scope.annex(QStringLiteral("VIII"));
    return totalDifference(QStringLiteral("Empenhos do mês menos estornos"), committed - reversed,
                           Money::fromVariant(annex.totals.value(QStringLiteral("VADEM"))));
}

QList<AuditDifference> paymentsAboveLiquidation(AuditScope& scope)
{
    QList<AuditDifference> differences;
    // Only a parcel paid strictly above its liquidation is listed. Paying less, or exactly as
    // much, gives an excess that is not positive in ten-thousandths.
    for (const ExpenseStages::Commitment& commitment : scope.expenseStages().commitments)
        for (const ExpenseStages::Parcel& parcel : commitment.parcels)
            if ((parcel.paid - parcel.liquidated).tenThousandths() > 0)
                differences << AuditDifference{commitmentPlace(commitment.nempg, parcel.numsub), parcel.paid,
                                               parcel.liquidated};
    return differences;
}

QList<AuditDifference> liquidationsAboveCommitment(AuditScope& scope)
{
    QList<AuditDifference> differences;
    // Lists a commitment liquidated above its committed amount (less annulments) with parcel 0,
    // which commitmentPlace prints without a parcel number.
    for (const ExpenseStages::Commitment& commitment : scope.expenseStages().commitments)
        if ((commitment.liquidated - commitment.committed).tenThousandths() > 0)
            differences << AuditDifference{commitmentPlace(commitment.nempg, 0), commitment.liquidated,
                                           commitment.committed};
    return differences;
}

} // namespace kvbzu
