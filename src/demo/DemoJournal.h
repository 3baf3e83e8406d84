#pragma once

#include "demo/DemoModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <tuple>

namespace kvbzu {

class DemoTables;

// One line of a journal entry: an account and the amount on its debit or
// credit side.
struct DemoJournalLine {
    QString balco;
    Cents debit = 0;
    Cents credit = 0;
};

inline DemoJournalLine debitLine(const QString& balco, Cents amount) { return {balco, amount, 0}; }
inline DemoJournalLine creditLine(const QString& balco, Cents amount) { return {balco, 0, amount}; }

// The budget system's side of budget revenue collected: the revenue account
// credited against the revenue collected; a deduction (a negative amount)
// the other way round.
QList<DemoJournalLine> budgetRevenueLines(const QString& revenueAccount, Cents amount);

// The journal (CONDIA). Every movement of the demo posts an entry that
// balances within each accounting system (the first digit of the account):
// an event code IE, an entry number IMP counted per month and event, and one
// row per account line. The day's budget receipts of an entity are posted as
// one entry per day, as the accounting system does at the close of each day.
class DemoJournal {
public:
    // Event codes of the entries.
    enum Event {
        Opening = 1,             // balances brought forward, 1 January
        BudgetOpening = 2,       // forecast and appropriations, 1 January
        AdditionalCredit = 5,
        BudgetRevenue = 10,
        ExtraRevenue = 11,
        Commitment = 20,
        CommitmentAnnulment = 21,
        Liquidation = 22,
        LiquidationReversal = 23,
        Payment = 24,
        PaymentReversal = 25,
        ExtraPayment = 26,
        CarryOver = 27,
        Transfer = 30,
    };

    explicit DemoJournal(DemoTables& tables) : tables_(tables) {}

    // Posts one entry; raises kvbzu::Error when its debits and credits differ
    // in any accounting system.
    void post(int entity, const QDate& date, Event event, const QString& text, const QList<DemoJournalLine>& lines,
              const DemoLink& link = {});

    // Adds the lines of a receipt to the entity's entry of the day, where each
    // account keeps only its net amount.
    void addDailyReceipt(int entity, const QDate& date, const QList<DemoJournalLine>& lines);
    // Posts the day entries of the receipts.
    void postDailyReceipts();

private:
    DemoTables& tables_;
    int sequence_ = 0;
    std::map<std::pair<int, int>, int> entryNumbers_; // (month, event) -> last IMP
    std::map<std::tuple<int, QDate, QString>, Cents> dailyReceipts_; // (entity, day, account) -> debit - credit
};

} // namespace kvbzu
