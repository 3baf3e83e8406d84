#pragma once

#include "util/Money.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QList>
#include <QMap>
#include <QString>

namespace kvbzu {

class AuditReader;

// One journal entry of the month (event code IE and number IMP, as the
// export numbers them): its debits and credits, and what each accounting
// system (first digit of the account) takes of its imbalance.
struct JournalEntryBalance {
    int ie = 0;
    int imp = 0;
    QDate date; // the first day it has lines on
    Money debits;
    Money credits;
    // Debits less credits per accounting system and day.
    struct SystemDay {
        QString system;
        QDate date;
        Money imbalance;
    };
    QList<SystemDay> days;

    bool balanced() const { return debits == credits; }
    bool isClosingEntry() const { return ie == 34 || ie == 35 || ie == 36; }
    // "Lançamento 01/0042 de 15/03/2011"
    QString place() const;
};

// The month's journal entries of the chosen entity, in date and number
// order.
struct JournalBalances {
    // Reads CONDIA; raises DatabaseError.
    static JournalBalances read(AuditReader& scope);

    QList<JournalEntryBalance> entries;
    // Debits less credits of the entries that do not balance, per system,
    // over the lines on or after `from` that are no closing entries.
    QMap<QString, Money> unbalancedBySystem(const QDate& from) const;
    const JournalEntryBalance* find(int ie, int imp) const;

private:
    QHash<QPair<int, int>, qsizetype> index_;
};

} // namespace kvbzu
