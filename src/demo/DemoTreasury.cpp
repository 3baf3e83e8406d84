/*
 * Records the bank and cash movements of each account as ORDCAI rows while keeping per-account
 * credit and debit totals, the date of the last movement and the net movement of each day of the
 * year. deposit, pay and refund may come in any order during the year; close must come last,
 * because it walks the daily nets from the first day to cover overdrawn accounts and sweep surplus
 * cash through transfer, then writes one DESCON row per account with the totals reached.
 */
#include "demo/DemoTreasury.h"

#include "demo/DemoCalendar.h"
#include "demo/DemoJournal.h"
#include "demo/DemoRandom.h"
#include "demo/DemoTables.h"

namespace kvbzu {

namespace {

// A cash account holding more than this is swept down to one fifth of it, 200000.
constexpr Cents kCashLimit = 1000000;     // what the cashier keeps before depositing the rest
constexpr Cents kTransferRounding = 100000;

// Rounds a non-negative amount up to a multiple of step: 250001 with step 100000 gives 300000, and
// 300000 stays.
Cents roundUp(Cents amount, Cents step)
{
    return (amount + step - 1) / step * step;
}

} // namespace

DemoTreasury::DemoTreasury(DemoTables& tables, DemoJournal& journal, const DemoCalendar& calendar, DemoRandom& random,
                           const QList<DemoBankAccount>& accounts)
    : tables_(tables), journal_(journal), calendar_(calendar), random_(random), accounts_(accounts),
      dailyNet_(accounts.size(), std::vector<Cents>(calendar.firstDay().daysInYear(), 0)), credits_(accounts.size(), 0),
      debits_(accounts.size(), 0), lastMovement_(accounts.size()), nextCheque_(accounts.size())
{
    // Cheque numbers start 7000 apart per account, e.g. 100001 for account 0 and 107001 for
    // account 1, so each account's first 7000 cheques have a range of their own.
    for (qsizetype i = 0; i < accounts.size(); ++i)
        nextCheque_[i] = 100001 + int(i) * 7000;
}

void DemoTreasury::addMovement(int account, const QDate& date, Cents credit, Cents debit)
{
    credits_[account] += credit;
    debits_[account] += debit;
    // Totals take every date, but the daily net only dates inside the year, indexed from 0;
    // movements outside the year reach DESCON but never the balances close walks.
    if (!lastMovement_[account].isValid() || lastMovement_[account] < date)
        lastMovement_[account] = date;
    if (calendar_.inYear(date))
        dailyNet_[account][date.dayOfYear() - 1] += credit - debit;
}

QVariant DemoTreasury::clearing(const QDate& date) const
{
    // A clearing date past the year is written as a null date, leaving DTCONCILIA empty; the null
    // still carries the date type.
    return calendar_.inYear(date) ? QVariant(date) : QVariant(QMetaType::fromType<QDate>());
}

QDate DemoTreasury::usualClearing(const QDate& date)
{
    // Working days from issue to clearing; 1 and 2 fill six of the twelve slots.
    static const int delays[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 8};
    return calendar_.addWorkingDays(date, delays[random_.between(0, 11)]);
}

void DemoTreasury::deposit(int account, const QDate& date, Cents amount, const QString& history, int receiptOrder)
{
    // A zero deposit writes no row and changes no total.
    if (amount == 0)
        return;
    // The bank credits most deposits the same day; those made on a month's
    // last working day often only the next.
    const double sameDay = date == calendar_.lastWorkingDay(date.month()) ? 0.5 : 0.85;
    // Cash accounts always clear the same day; bank accounts do with chance 0.85, or 0.5 on the
    // month's last working day, otherwise on the next working day.
    const QDate cleared = accounts_.at(account).isCash() || random_.chance(sameDay) ? date
                                                                                   : calendar_.addWorkingDays(date, 1);
    tables_.ordcai.add(accounts_.at(account).conta, date, receiptOrder, QVariant(), QVariant(), QVariant(), QVariant(),
                       history.left(100), money(amount), money(0), clearing(cleared));
    addMovement(account, date, amount, 0);
}

DemoTreasury::Cheque DemoTreasury::pay(int account, const QDate& date, Cents amount, const QString& history,
                                       int paymentOrder, const QDate& cleared)
{
    const DemoBankAccount& a = accounts_.at(account);
    Cheque cheque;
    QDate bankDay = cleared;
    // Cash payments use no cheque and clear the day they are made, ignoring cleared; bank payments
    // take the account's next cheque number and a global cheque id, write a CHEQORD row, and clear
    // on cleared or, if that is invalid, after a usual delay.
    if (a.isCash()) {
        bankDay = date;
    } else {
        cheque.number = QString::number(nextCheque_[account]++);
        cheque.id = ++chequeIds_;
        tables_.cheqord.add(cheque.id, paymentOrder, a.conta, cheque.number, money(amount));
        if (!bankDay.isValid())
            bankDay = usualClearing(date);
    }
    tables_.ordcai.add(a.conta, date, QVariant(), paymentOrder, QVariant(),
                       cheque.id ? QVariant(cheque.id) : QVariant(), cheque.number.isEmpty() ? QVariant() : QVariant(cheque.number),
                       history.left(100), money(0), money(amount), clearing(bankDay));
    addMovement(account, date, 0, amount);
    return cheque;
}

void DemoTreasury::refund(int account, const QDate& date, Cents amount, const QString& history, int paymentOrder,
                          const QDate& cleared)
{
    tables_.ordcai.add(accounts_.at(account).conta, date, QVariant(), paymentOrder, QVariant(), QVariant(), QVariant(),
                       history.left(100), money(amount), money(0), clearing(cleared));
    addMovement(account, date, amount, 0);
}

void DemoTreasury::transfer(int from, int to, const QDate& date, Cents amount)
{
    const DemoBankAccount& source = accounts_.at(from);
    const DemoBankAccount& target = accounts_.at(to);
    // Both rows carry this number in NTRANSF and clear the same day; the journal debits the
    // target's account and credits the source's, under the source's entity and the target's link.
    const int number = ++transfers_;
    tables_.ordcai.add(source.conta, date, QVariant(), QVariant(), number, QVariant(), QVariant(),
                       QStringLiteral("TRANSFERÊNCIA PARA A CONTA %1 - %2").arg(target.conta, target.recur), money(0),
                       money(amount), QVariant(date));
    tables_.ordcai.add(target.conta, date, QVariant(), QVariant(), number, QVariant(), QVariant(),
                       QStringLiteral("TRANSFERÊNCIA DA CONTA %1 - %2").arg(source.conta, source.recur), money(amount),
                       money(0), QVariant(date));
    addMovement(from, date, 0, amount);
    addMovement(to, date, amount, 0);
    journal_.post(source.entity, date, DemoJournal::Transfer,
                  QStringLiteral("TRANSFERÊNCIA BANCÁRIA Nº %1 DA CONTA %2 PARA A CONTA %3").arg(number).arg(source.conta, target.conta),
                  {debitLine(target.balco, amount), creditLine(source.balco, amount)}, target.link);
}

void DemoTreasury::close()
{
    const int accounts = int(accounts_.size());
    std::vector<Cents> balance(accounts, 0);
    for (int a = 0; a < accounts; ++a) {
        const DemoBankAccount& account = accounts_.at(a);
        balance[a] = account.opening;
        // The opening seeds balance and credits_ but not dailyNet_, so it counts once; a zero
        // opening writes no row.
        if (account.opening == 0)
            continue;
        tables_.ordcai.add(account.conta, calendar_.firstDay(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                           QStringLiteral("SALDO DO EXERCÍCIO ANTERIOR"), money(account.opening), money(0),
                           QVariant(calendar_.firstDay()));
        credits_[a] += account.opening;
        if (!lastMovement_[a].isValid())
            lastMovement_[a] = calendar_.firstDay();
    }

    // Among the entity's accounts other than except that are neither cash nor Linked, the one with
    // the highest running balance, the first on ties; -1 when none.
    const auto richestSource = [&](int entity, int except) {
        int best = -1;
        for (int s = 0; s < accounts; ++s) {
            const DemoBankAccount& candidate = accounts_.at(s);
            if (s == except || candidate.entity != entity || candidate.isCash()
                || candidate.role == DemoBankAccount::Role::Linked)
                continue;
            if (best < 0 || balance[s] > balance[best])
                best = s;
        }
        return best;
    };
    const QDate first = calendar_.firstDay();
    for (int day = 0; day < first.daysInYear(); ++day) {
        const QDate date = first.addDays(day);
        // Every day's net is folded in, holidays included, but moves happen only on working days.
        // Transfers made below land in this day's dailyNet_ after it was folded in, so the running
        // balances are adjusted by hand.
        for (int a = 0; a < accounts; ++a)
            balance[a] += dailyNet_[a][day];
        if (!calendar_.isWorkingDay(date))
            continue;
        // Accounts are handled in index order, so a source drained for an earlier account has less
        // for later ones, and an account may stay negative.
        for (int a = 0; a < accounts; ++a) {
            const DemoBankAccount& account = accounts_.at(a);
            if (account.isCash() && balance[a] > kCashLimit) {
                const int bank = richestSource(account.entity, a);
                // A cash balance of 1500000 sends 1300000 and keeps 200000; with no eligible bank
                // account the cash stays.
                const Cents surplus = balance[a] - kCashLimit / 5;
                if (bank >= 0) {
                    transfer(a, bank, date, surplus);
                    balance[a] -= surplus;
                    balance[bank] += surplus;
                }
            }
            if (balance[a] >= 0)
                continue;
            const int source = richestSource(account.entity, a);
            if (source < 0 || balance[source] <= 0)
                continue;
            // The overdraft plus a quarter plus 100000, rounded up, capped by the source: -300000
            // gives 475000, rounded to 500000; a source holding 400000 sends only 400000.
            const Cents amount = qMin(roundUp(-balance[a] + -balance[a] / 4 + kTransferRounding, kTransferRounding),
                                      balance[source]);
            transfer(source, a, date, amount);
            balance[source] -= amount;
            balance[a] += amount;
        }
    }

    for (int a = 0; a < accounts; ++a) {
        const DemoBankAccount& account = accounts_.at(a);
        // credits_ already holds the opening, so SALDO includes it: opening 500000, 2000000 in and
        // 1800000 out give credits 2500000 and saldo 700000.
        tables_.descon.add(account.conta, account.entity, account.banco, account.agencia, account.contac, account.recur,
                           account.balco, account.classzu.isEmpty() ? QVariant() : QVariant(account.classzu),
                           account.tipo, account.link.group, account.link.code, lastMovement_[a],
                           money(account.opening), money(credits_[a]), money(debits_[a]),
                           money(credits_[a] - debits_[a]), account.inserted);
    }
}

} // namespace kvbzu
