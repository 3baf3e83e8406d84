#pragma once

#include "util/Money.h"

#include <QList>
#include <QString>

namespace kvbzu {

class AuditReader;

// The stages of each budget commitment of the chosen entity at the end of
// the month: what was committed less its annulments, liquidated and paid,
// as a whole and per parcel. Annulment entries count for the commitment
// they reduce; the annulment of a parcel's liquidation counts for the
// parcel it annuls.
struct ExpenseStages {
    struct Parcel {
        int numsub = 0; // 0 for a commitment without parcels
        Money liquidated;
        Money paid;
    };
    struct Commitment {
        int pkemp = 0;
        int nempg = 0;
        Money committed; // less its annulments
        Money liquidated;
        QList<Parcel> parcels; // in parcel order
    };

    // Reads DESPES, VIEWLIQ and VIEWVAPAG up to the month's last day;
    // raises DatabaseError.
    static ExpenseStages read(AuditReader& scope);

    QList<Commitment> commitments; // in commitment number order
};

// "Empenho 120" or "Empenho 120, parcela 2".
QString commitmentPlace(int nempg, int numsub);

} // namespace kvbzu
