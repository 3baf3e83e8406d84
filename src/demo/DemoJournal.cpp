/*
 * Writes the demo's journal rows into the CONDIA table writer. `post` refuses any entry whose
 * debits and credits differ within an accounting system, then numbers the entry per month and
 * event. It writes one row for each line that has an amount, using a sequence shared by all
 * entries. Receipts do not post at once. `addDailyReceipt` nets them per entity, day and account
 * in `dailyReceipts_`, and `postDailyReceipts` later turns each entity-day into one BudgetRevenue
 * entry through `post`, then empties the map.
 */
#include "demo/DemoJournal.h"

#include "demo/DemoChart.h"
#include "demo/DemoTables.h"
#include "util/Error.h"

namespace kvbzu {

// For a deduction the two lines swap sides. An amount of -500 debits `revenueAccount` 500 and
// credits the revenue collected 500.
QList<DemoJournalLine> budgetRevenueLines(const QString& revenueAccount, Cents amount)
{
    if (amount < 0)
        return {debitLine(revenueAccount, -amount), creditLine(DemoAccounts::kRevenueCollected, -amount)};
    return {debitLine(DemoAccounts::kRevenueCollected, amount), creditLine(revenueAccount, amount)};
}

void DemoJournal::post(int entity, const QDate& date, Event event, const QString& text,
                       const QList<DemoJournalLine>& lines, const DemoLink& link)
{
    // The system is the first character of the account code, so every line needs a non-empty
    // `balco`.
    std::map<QChar, Cents> balances; // accounting system -> debits less credits
    for (const DemoJournalLine& line : lines)
        balances[line.balco.at(0)] += line.debit - line.credit;
    // Balance is checked per system, not over the whole entry. A debit of 100 on a "1..." account
    // against a credit of 100 on a "2..." account leaves +100 and -100, and the entry is refused.
    for (const auto& [system, balance] : balances) {
        if (balance != 0)
            throw Error(QStringLiteral("Lançamento desbalanceado no sistema %1 do diário da demonstração: %2 (%3).")
                            .arg(system)
                            .arg(text)
                            .arg(balance));
    }
    // The counter advances only after the balance check has passed, so a refused entry uses no
    // number. The second Payment posted in March gets IMP 2, whatever its entity.
    const int entry = ++entryNumbers_[{date.month(), int(event)}];
    const QString history = text.left(250);
    // Line numbers count only the rows actually written, so zero lines leave no gaps in the
    // numbering.
    int line = 0;
    for (const DemoJournalLine& l : lines) {
        // A zero line counts nothing toward the balance and writes no row.
        if (l.debit == 0 && l.credit == 0)
            continue;
        // The side letter follows the debit, so a line that has both a debit and a credit is
        // written as "D".
        const QString side = l.debit != 0 ? QStringLiteral("D") : QStringLiteral("C");
        // `sequence_` runs across every entry of the journal. The event code times ten fills the
        // next column, so a Payment (24) gives 240. Empty link parts are written as null.
        tables_.condia.add(++sequence_, entity, date, int(event), entry, ++line, l.balco, demoAccountTitle(l.balco),
                           int(event) * 10, history, money(l.debit), money(l.credit), side, side, QStringLiteral("S"),
                           link.group.isEmpty() ? QVariant() : QVariant(link.group),
                           link.code.isEmpty() ? QVariant() : QVariant(link.code));
    }
}

// Amounts on the same account add up as debit minus credit. A debit of 100 and a later credit of
// 30 leave a net 70.
void DemoJournal::addDailyReceipt(int entity, const QDate& date, const QList<DemoJournalLine>& lines)
{
    for (const DemoJournalLine& line : lines)
        dailyReceipts_[{entity, date, line.balco}] += line.debit - line.credit;
}

// The map is ordered by entity, then day, then account, so all accounts of one entity-day sit next
// to each other. The inner loop consumes one such group and leaves the iterator at the start of
// the next one.
void DemoJournal::postDailyReceipts()
{
    auto it = dailyReceipts_.begin();
    while (it != dailyReceipts_.end()) {
        const int entity = std::get<0>(it->first);
        const QDate day = std::get<1>(it->first);
        QList<DemoJournalLine> lines;
        for (; it != dailyReceipts_.end() && std::get<0>(it->first) == entity && std::get<1>(it->first) == day; ++it) {
            const Cents net = it->second;
            // An account whose net is zero drops out of the entry.
            if (net > 0)
                lines.append(debitLine(std::get<2>(it->first), net));
            else if (net < 0)
                lines.append(creditLine(std::get<2>(it->first), -net));
        }
        // If every account of the day nets to zero, no entry is posted. Otherwise the balance
        // check in `post` still applies.
        if (!lines.isEmpty())
            post(entity, day, BudgetRevenue, QStringLiteral("RECEITA ARRECADADA NO DIA %1").arg(day.toString(u"dd/MM/yyyy")),
                 lines);
    }
    // The map is cleared so that a second call does not post the same receipts again.
    dailyReceipts_.clear();
}

} // namespace kvbzu
