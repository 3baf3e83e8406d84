// The checks of the journal: every entry balances, Annex III's systems
// balance, and file 30 sends every entry balanced.

#include "audit/AuditScope.h"
#include "audit/CheckRuns.h"
#include "audit/RecordAmount.h"
#include "export/files/BankAndJournalFiles.h"

#include <QMap>

namespace kvbzu {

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
    const AnnexData annex = scope.annex(QStringLiteral("III"));
    const QMap<QString, AnnexMoney> listed = scope.journal().unbalancedBySystem(scope.selection().DtIni);
    QList<AuditDifference> differences;
    for (const AnnexRow& row : annex.rows) {
        if (row.band != AnnexRow::Band::GroupFooter)
            continue;
        const QString system = row.text(QStringLiteral("ORDEM"));
        const AnnexMoney debits = AnnexMoney::fromVariant(row.value(QStringLiteral("DEVMOV")));
        const AnnexMoney credits = AnnexMoney::fromVariant(row.value(QStringLiteral("CREMOV")));
        const AnnexMoney explained = listed.value(system);
        if (debits - credits == explained)
            continue;
        QString place = QStringLiteral("Sistema %1").arg(system);
        if (!explained.isZero())
            place += QStringLiteral(" (além de %1 dos lançamentos desequilibrados)").arg(explained.toText());
        differences << AuditDifference{place, debits, credits};
    }
    return differences;
}

QList<AuditDifference> journalFileEntries(AuditScope& scope)
{
    struct Sides {
        AnnexMoney debits;
        AnnexMoney credits;
    };
    // Entry numbers are the month, IE and IMP; the map keeps them in order.
    QMap<QString, Sides> entries;
    const RecordLayout& layout = lancamentoContabilItemLayout();
    for (const QString& record : scope.exportRecords(30)) {
        const QStringList fields = layout.split(record);
        Sides& sides = entries[fields.at(1)];
        const AnnexMoney amount = recordAmount(fields.at(4));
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
