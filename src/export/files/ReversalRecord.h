#pragma once

// The record shared by the reversal files (33, 34, 35 and 37): year, unit,
// commitment, parcel or split entry, date, amount and the fixed history.

#include "util/Money.h"

#include <QDate>
#include <QString>

namespace kvbzu {

class ExportFileContext;
class Rows;

struct ReversalValues {
    QString year;      // four digits
    QString codlo;     // unit code
    QString nempg;     // commitment number
    QString parcel;    // NUMSUB, or the split entry ID
    QDate date;        // liquidation or payment date
    Money amount;
    bool signedAmount = false; // the amount keeps its minus sign
};

QString reversalRecord(const ReversalValues& values);

// Where a reversal statement of the year's or a carry-over's commitments
// (files 33, 34, 35) holds each value of the record.
struct ReversalColumns {
    int dtemp;  // date of the commitment: the year of origin
    int codlo;
    int nempg;
    int numsub;
    int date;
    int valor;
};

// One record per row of the statement, its amount without sign.
void writeReversals(ExportFileContext& file, Rows& rows, const ReversalColumns& columns);

} // namespace kvbzu
