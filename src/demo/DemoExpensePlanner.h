#pragma once

#include "demo/DemoExpensePlan.h"

namespace kvbzu {

class DemoContext;
class DemoSuppliers;

// Plans the year's expense: what each appropriation commits (the payroll and
// the utility bills by estimate, contracts paid by instalments, ordinary
// purchases), when each commitment is liquidated and paid and what is
// withheld; the carry-overs of earlier years and what becomes of them; and
// the extra-budget payments (the chamber's monthly share, the consignations
// handed on, the guarantees returned). Everything is planned first and
// written afterwards, so commitments and payment orders can be numbered in
// date order.
class DemoExpensePlanner {
public:
    DemoExpensePlanner(DemoContext& ctx, DemoSuppliers& suppliers, DemoExpensePlan& plan);

    void planAppropriations();
    void planCarryOvers();
    void planTransfers();

private:
    void planAppropriation(int allocation);
    void planPayroll(int allocation, Cents target);
    void planUtility(int allocation, Cents amount, const QString& role);
    void planContracts(int allocation, Cents total, int firstMonth, int count);
    void planOrdinary(int allocation, Cents total, int firstMonth, double perMonth);
    void planMonthly(int allocation, Cents total, const QString& role, int day);
    void planCarryOver(int entity, int index);

    int newCommitment(DemoCommitment::Kind kind, int allocation, int supplier, const QDate& date, Cents amount,
                      const QString& type, const QString& history);
    // An annulment entry of the commitment's amount not yet liquidated (all of it by default).
    void annulRest(int commitment, const QDate& date, const QString& history);
    void liquidateWhole(int commitment, const QDate& liquidated, const QDate& paid);
    // A parcel liquidated on `liquidated` and paid on `paid` (not paid when
    // outside the year). Now and then the liquidation is annulled and done
    // again, or the cheque comes back and is paid anew.
    void addParcel(int commitment, const QDate& liquidated, Cents amount, const QDate& paid, bool mayGoWrong);
    // The cheque of the parcel came back: the parcel's liquidation and
    // payment are given back in a parcel of their own (which annuls it) and
    // done again in the next, so that every parcel pays what it liquidates.
    void returnCheque(int commitment, int numsub, const QDate& returned, const QDate& again);
    int pay(int commitment, int parcel, const QDate& date, Cents gross);
    QList<DemoRetention> retentions(const DemoCommitment& commitment, Cents gross);
    void setLicitation(DemoCommitment& commitment, const QString& modality, bool numbered);

    QString history(int allocation, const QString& kind) const;
    QString unitName(int allocation) const;
    QString invoice(int commitment);
    QString contractNumber();

    DemoContext& ctx_;
    DemoSuppliers& suppliers_;
    DemoExpensePlan& plan_;
    int contracts_ = 0;
    int invoices_ = 0;
    int works_ = 0;
    bool shortHistoryGiven_ = false;
    bool chequeReturned_ = false; // the first cheque that came back
};

} // namespace kvbzu
