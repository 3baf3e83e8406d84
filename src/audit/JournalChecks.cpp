// The checks of the journal: every entry balances, Annex III's systems
// balance, and file 30 sends every entry balanced.

#include "audit/AuditReport.h"
#include "audit/AuditScope.h"
#include "audit/CheckRuns.h"
#include "audit/RecordAmount.h"
#include "export/files/BankAndJournalFiles.h"

#include <QMap>

namespace kvbzu {

namespace {

// The debits and credits of one entry or one system.
struct Sides {
    Money debits;
    Money credits;
};

} // namespace

QList<AuditDifference> unbalancedJournalEntries(AuditScope& scope)
{
    QList<AuditDifference> differences;
    for (const JournalEntryBalance& entry : scope.journal().entries)
        if (!entry.balanced())
            differences << AuditDifference{entry.place(), entry.debits, entry.credits};
    return differences;
}

QList<AuditDifference> analyticalStatementSystems(AuditScope& scope)
{
    // The annex's accounts that take postings (six-digit printed codes), per
    // system. The "TOTAL DO SISTEMA" line also adds the synthetic accounts of
    // three to five digits, each of which repeats the movement of the
    // accounts under it: its two sides differ whenever the debits and the
    // credits fall on accounts of different depth.
    QMap<QString, Sides> systems;
    for (const AnnexRow& row : scope.annex(QStringLiteral("III")).rows) {
        if (row.band != AnnexRow::Band::Detail || row.text(QStringLiteral("BALCO")).size() != 6)
            continue;
        Sides& sides = systems[row.text(QStringLiteral("ORDEM"))];
        sides.debits += Money::fromVariant(row.value(QStringLiteral("DEVMOV")));
        sides.credits += Money::fromVariant(row.value(QStringLiteral("CREMOV")));
    }

    const QMap<QString, Money> listed = scope.journal().unbalancedBySystem(scope.selection().DtIni);
    QList<AuditDifference> differences;
    for (auto it = systems.cbegin(); it != systems.cend(); ++it) {
        const Money explained = listed.value(it.key());
        if (it->debits - it->credits == explained)
            continue;
        QString place = QStringLiteral("Sistema %1").arg(it.key());
        if (!explained.isZero())
            place += QStringLiteral(" (além de %1 dos lançamentos desequilibrados)").arg(auditMoney(explained));
        differences << AuditDifference{place, it->debits, it->credits};
    }
    return differences;
}

QList<AuditDifference> journalFileEntries(AuditScope& scope)
{
    // Entry numbers are the month, IE and IMP; the map keeps them in order.
    QMap<QString, Sides> entries;
    const RecordLayout& layout = lancamentoContabilItemLayout();
    for (const QString& record : scope.exportRecords(30)) {
        const QStringList fields = layout.split(record);
        Sides& sides = entries[fields.at(1)];
        const Money amount = recordAmount(fields.at(4));
        if (fields.at(3) == u"1")
            sides.debits += amount;
        else
            sides.credits += amount;
    }

    const JournalBalances& journal = scope.journal();
    QList<AuditDifference> differences;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const Sides& sides = it.value();
        if (sides.debits == sides.credits)
            continue;
        const int ie = it.key().mid(2, 2).toInt();
        const int imp = it.key().mid(4).toInt();
        const JournalEntryBalance* entry = journal.find(ie, imp);
        // An entry the journal itself leaves unbalanced by as much is listed
        // by the journal's check.
        if (entry && !entry->balanced() && entry->debits - entry->credits == sides.debits - sides.credits)
            continue;
        const QString place = entry ? entry->place() : QStringLiteral("Lançamento %1").arg(it.key());
        differences << AuditDifference{place, sides.debits, sides.credits};
    }
    return differences;
}

} // namespace kvbzu
