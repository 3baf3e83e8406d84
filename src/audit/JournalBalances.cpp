/*
 * Sums the month's journal per entry from rows grouped by entry, day and accounting system,
 * keeping each row's imbalance so checks can trace it per system. read fills entries in the order
 * the rows arrive, plus an index from (IE, IMP) to list position that find uses.
 * unbalancedBySystem adds up the per-system imbalances of entries that are neither balanced nor
 * closing entries.
 */
#include "audit/JournalBalances.h"

#include "audit/AuditReader.h"
#include "audit/AuditStatements.h"

#include <QVariant>

namespace kvbzu {

QString JournalEntryBalance::place() const
{
    // IE is padded to two digits and IMP to four, so IE 3 with IMP 45 gives "Lançamento 03/0045
    // de" followed by the day as dd/MM/yyyy.
    return QStringLiteral("Lançamento %1/%2 de %3")
        .arg(ie, 2, 10, QLatin1Char('0'))
        .arg(imp, 4, 10, QLatin1Char('0'))
        .arg(date.toString(QStringLiteral("dd/MM/yyyy")));
}

JournalBalances JournalBalances::read(AuditReader& scope)
{
    QVariantList values{scope.firstDay(), scope.lastDay()};
    const QString sql = kJournalLinesStatement.arg(scope.entityCondition(QStringLiteral("A.EMPRESA"), values));
    Rows q = scope.select(sql, values);

    JournalBalances balances;
    QHash<QPair<int, int>, qsizetype>& index = balances.index_;
    while (scope.next(q)) {
        // An entry spanning several days or systems arrives as several rows. The first row fixes
        // its date, which is the earliest by the statement's ordering, and later rows add to its
        // totals.
        const QPair<int, int> key{q.value(0).toInt(), q.value(1).toInt()};
        auto found = index.constFind(key);
        if (found == index.cend()) {
            JournalEntryBalance entry;
            entry.ie = key.first;
            entry.imp = key.second;
            entry.date = q.value(2).toDate();
            found = index.insert(key, balances.entries.size());
            balances.entries << entry;
        }
        JournalEntryBalance& entry = balances.entries[*found];
        const Money debits = Money::fromVariant(q.value(4));
        const Money credits = Money::fromVariant(q.value(5));
        entry.debits += debits;
        entry.credits += credits;
        // Each row keeps its system letter, its day, and its debits less credits.
        entry.days << JournalEntryBalance::SystemDay{q.value(3).toString(), q.value(2).toDate(), debits - credits};
    }
    return balances;
}

QMap<QString, Money> JournalBalances::unbalancedBySystem(const QDate& from) const
{
    QMap<QString, Money> sums;
    for (const JournalEntryBalance& entry : entries) {
        if (entry.balanced() || entry.isClosingEntry())
            continue;
        for (const JournalEntryBalance::SystemDay& day : entry.days)
            if (day.date >= from)
                sums[day.system] += day.imbalance;
    }
    return sums;
}

const JournalEntryBalance* JournalBalances::find(int ie, int imp) const
{
    const auto found = index_.constFind({ie, imp});
    // Returns null when the entry had no row this month. The pointer stays valid only while
    // entries is unchanged.
    return found == index_.cend() ? nullptr : &entries.at(*found);
}

} // namespace kvbzu
