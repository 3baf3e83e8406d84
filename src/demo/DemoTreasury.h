#pragma once

#include "demo/DemoModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

namespace kvbzu {

class DemoCalendar;
class DemoJournal;
class DemoRandom;
class DemoTables;

// The movements of the bank and cash accounts (ORDCAI, CHEQORD) and the
// accounts themselves (DESCON). Money comes in by deposits and goes out by
// cheques; the bank clears each movement some days later (DTCONCILIA), within
// the next month at the latest, and what it has not cleared at a month's end
// is that month's reconciliation.
// At the close the treasurer's transfers between the accounts of an entity
// are added wherever an account would otherwise have run dry, and every
// account is written with its year's totals.
class DemoTreasury {
public:
    struct Cheque {
        QString number; // empty for a payment in cash
        int id = 0;     // CHEQORD
    };

    DemoTreasury(DemoTables& tables, DemoJournal& journal, const DemoCalendar& calendar, DemoRandom& random,
                 const QList<DemoBankAccount>& accounts);

    void deposit(int account, const QDate& date, Cents amount, const QString& history, int receiptOrder);
    // A payment of a payment order. `cleared` is the day the bank debited it;
    // a null date lets the bank take its usual time.
    Cheque pay(int account, const QDate& date, Cents amount, const QString& history, int paymentOrder,
               const QDate& cleared = {});
    // A payment given back (a cheque returned), cleared against the cheque.
    void refund(int account, const QDate& date, Cents amount, const QString& history, int paymentOrder,
                const QDate& cleared);
    // A working day a few days after a cheque of the date, when the bank usually debits it.
    QDate usualClearing(const QDate& date);

    // Opening movements, the treasurer's transfers, and DESCON.
    void close();

private:
    void addMovement(int account, const QDate& date, Cents credit, Cents debit);
    void transfer(int from, int to, const QDate& date, Cents amount);
    QVariant clearing(const QDate& date) const;

    DemoTables& tables_;
    DemoJournal& journal_;
    const DemoCalendar& calendar_;
    DemoRandom& random_;
    const QList<DemoBankAccount>& accounts_;
    std::vector<std::vector<Cents>> dailyNet_; // per account, per day of the year
    std::vector<Cents> credits_;
    std::vector<Cents> debits_;
    std::vector<QDate> lastMovement_;
    std::vector<int> nextCheque_;
    int chequeIds_ = 0;
    int transfers_ = 0;
};

} // namespace kvbzu
