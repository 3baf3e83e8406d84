#pragma once

#include "demo/DemoModel.h"
#include "demo/DemoRevenue.h"

#include <QDate>
#include <QList>
#include <QString>

#include <map>

namespace kvbzu {

// An amount withheld from a payment, collected on a revenue line.
struct DemoRetention {
    int line = -1;
    Cents amount = 0;
};

// One payment of a commitment or of one of its parcels: a payment order
// with one cheque (or cash) from one account, and what was withheld. A
// negative amount gives a payment back (a returned cheque).
struct DemoPayment {
    int commitment = -1;
    int parcel = 0; // NUMSUB; 0 for a commitment paid as a whole
    QDate date;
    Cents gross = 0;
    QList<DemoRetention> retentions;
    int account = -1;
    QDate cleared; // the day the bank debited the cheque; null for its usual time

    Cents withheld() const
    {
        Cents total = 0;
        for (const DemoRetention& r : retentions)
            total += r.amount;
        return total;
    }
};

// A parcel (DESSUB): a liquidation (negative when it annuls the liquidation
// of the parcel that names it in `annulledBy`), a payment, or both.
struct DemoParcel {
    QDate liquidated;
    Cents liquidation = 0;
    int annulledBy = 0;
    QString invoice;
    int payment = -1;
};

// A commitment (DESPES) as planned: of the year's budget, of an extra-budget
// account, or carried over from an earlier year; or the annulment entry of
// one of those (negative amount, `annuls` naming it).
struct DemoCommitment {
    enum class Kind { Budget, Extra, CarryOver };

    Kind kind = Kind::Budget;
    int allocation = -1;
    int supplier = -1;
    QDate date;
    Cents amount = 0;
    QString type; // TPEM
    QString licit;
    QString numlic;
    QString process;       // given in date order when written, unless set (carry-overs)
    QString history;
    bool citesProcess = false; // the history ends with the process number
    int work = 0; // CADOBRA
    int annuls = -1;
    // Paid as a whole (no parcels): liquidation, invoice and its one payment.
    bool whole = true;
    QDate liquidated;
    QString invoice;
    int payment = -1;
    QList<DemoParcel> parcels;
    // A carry-over keeps the appropriation and codes of its year of origin
    // and that year's number.
    int origin = -1;
    QString codloOrigin;
    QString cfproOrigin;
    QString catecOrigin;
    int originNumber = 0;
    // Given when the commitments are written.
    int pkemp = 0;
    int nempg = 0;

    bool isAnnulment() const { return annuls >= 0; }
};

// Everything the expense side plans before it is written: the commitments,
// their payments, the receipts other entities get from them, and the
// carry-overs brought into the year per entity.
struct DemoExpensePlan {
    QList<DemoCommitment> commitments;
    QList<DemoPayment> payments;
    QList<DemoReceipt> receipts;
    std::map<int, Cents> processedCarryOvers;   // entity -> still to pay, liquidated
    std::map<int, Cents> unprocessedCarryOvers; // entity -> still to pay, not liquidated

    int add(const DemoCommitment& commitment)
    {
        commitments.append(commitment);
        return int(commitments.size()) - 1;
    }
    int add(const DemoPayment& payment)
    {
        payments.append(payment);
        return int(payments.size()) - 1;
    }
};

} // namespace kvbzu
