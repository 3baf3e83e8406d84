/*
 * Builds the stages of every commitment from four reads in order: commitments, annulment entries,
 * liquidations, payments, each up to the month's last day. The first read fixes the commitment
 * list and an index from PKEMP to list position. The later reads only add to commitments found in
 * that index, so rows of any other commitment are dropped. Liquidations and payments of an
 * annulment entry are redirected to the commitment it reduces. Parcels are gathered in a map keyed
 * by commitment and parcel, then attached to their commitments at the end.
 */
#include "audit/ExpenseStages.h"

#include "audit/AuditReader.h"
#include "audit/AuditStatements.h"

#include <QHash>
#include <QMap>
#include <QVariant>

#include <algorithm>

namespace kvbzu {

namespace {

struct StageRow {
    int pkemp;
    int numsub;
    int numsuba;
    Money amount;
};

// Runs one stage statement bound to the month's last day. Each row is read as PKEMP, parcel,
// NUMSUBA and amount.
QList<StageRow> readRows(AuditReader& scope, const QString& sql)
{
    Rows q = scope.select(sql, {scope.lastDay()});
    QList<StageRow> rows;
    while (scope.next(q))
        rows << StageRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), Money::fromVariant(q.value(3))};
    return rows;
}

} // namespace

QString commitmentPlace(int nempg, int numsub)
{
    // Parcel 0 stands for the commitment as a whole, so (120, 0) gives "Empenho 120".
    if (numsub == 0)
        return QStringLiteral("Empenho %1").arg(nempg);
    return QStringLiteral("Empenho %1, parcela %2").arg(nempg).arg(numsub);
}

ExpenseStages ExpenseStages::read(AuditReader& scope)
{
    QVariantList values{scope.lastDay()};
    Rows q = scope.select(
        kCommitmentsStatement.arg(scope.entityCondition(QStringLiteral("X.EMPRESA"), values)), values);
    ExpenseStages stages;
    QHash<int, qsizetype> index;
    while (scope.next(q)) {
        Commitment commitment;
        commitment.pkemp = q.value(0).toInt();
        commitment.nempg = q.value(1).toInt();
        commitment.committed = Money::fromVariant(q.value(2));
        // Maps PKEMP to the commitment's list position. Rows arrive ordered by commitment number,
        // so the list keeps that order.
        index.insert(commitment.pkemp, stages.commitments.size());
        stages.commitments << commitment;
    }

    // Annulment entries: each reduces the commitment it points to, and its
    // own liquidation and payment count for that commitment.
    QHash<int, int> commitmentOf;
    Rows annulments = scope.select(kAnnulmentsStatement, {scope.lastDay()});
    while (scope.next(annulments)) {
        const int reduced = annulments.value(1).toInt();
        // The annulment's own PKEMP maps to the commitment it reduces. Its VADEM is negative, so
        // adding it lowers committed. Annulments of commitments not read above are still mapped
        // but change no total.
        commitmentOf.insert(annulments.value(0).toInt(), reduced);
        if (const auto found = index.constFind(reduced); found != index.cend())
            stages.commitments[*found].committed += Money::fromVariant(annulments.value(2));
    }

    QMap<QPair<int, int>, Parcel> parcels;
    // Returns the parcel for a commitment and number, creating it with that number on first use.
    const auto parcel = [&](int pkemp, int numsub) -> Parcel& {
        Parcel& p = parcels[{pkemp, numsub}];
        p.numsub = numsub;
        return p;
    };

    const QList<StageRow> liquidations = readRows(scope, kLiquidationsStatement);
    // The parcel an annulling parcel annuls names it in NUMSUBA.
    QHash<QPair<int, int>, int> annulledBy;
    for (const StageRow& row : liquidations)
        if (row.numsuba != 0)
            annulledBy.insert({row.pkemp, row.numsuba}, row.numsub);
    for (const StageRow& row : liquidations) {
        // Redirects an annulment entry's row to the commitment it reduces. Rows of commitments
        // outside the index are skipped.
        const int pkemp = commitmentOf.value(row.pkemp, row.pkemp);
        const auto found = index.constFind(pkemp);
        if (found == index.cend())
            continue;
        // The commitment total takes every liquidation, positive or negative.
        stages.commitments[*found].liquidated += row.amount;
        // A negative row is looked up by its commitment and its own NUMSUB. When no key matches,
        // it stays on its own parcel.
        const int numsub = row.amount.tenThousandths() < 0 ? annulledBy.value({row.pkemp, row.numsub}, row.numsub)
                                                            : row.numsub;
        parcel(pkemp, numsub).liquidated += row.amount;
    }

    // Payments use the same redirection as liquidations, so each parcel's paid and liquidated
    // amounts are kept on the same footing.
    for (const StageRow& row : readRows(scope, kPaymentsStatement)) {
        const int pkemp = commitmentOf.value(row.pkemp, row.pkemp);
        if (!index.contains(pkemp))
            continue;
        // A parcel that annuls another gives back its payment with its
        // liquidation (a cheque returned): both count for the annulled parcel.
        const int numsub = row.amount.tenThousandths() < 0 ? annulledBy.value({row.pkemp, row.numsub}, row.numsub)
                                                            : row.numsub;
        parcel(pkemp, numsub).paid += row.amount;
    }

    // QMap keeps keys ordered by commitment and then parcel, so each commitment's parcels are
    // appended in parcel order. Every key's commitment is in the index, since rows outside it were
    // skipped.
    for (auto it = parcels.cbegin(); it != parcels.cend(); ++it)
        stages.commitments[index.value(it.key().first)].parcels << it.value();
    return stages;
}

} // namespace kvbzu
