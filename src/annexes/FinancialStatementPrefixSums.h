#pragma once

#include "util/Money.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kvbzu {

// The month value ("Mes R$") and the value from the start of the year to the
// end of the month ("Até o Mês R$") of one statement row.
struct RowValues {
    Money month;
    Money toDate;
};

// Values read once, grouped by the first characters of a code column, and
// handed out per row: a row's values are the sums of the groups whose key
// begins with one of the row's code prefixes, each group counted once, which
// is what "code LIKE 'p1%' OR code LIKE 'p2%' ..." selects when the key is as
// long as the longest prefix.
class FinancialStatementPrefixSums {
public:
    // The key length that serves every one of the prefixes.
    static int keyLength(const QStringList& prefixes);

    void add(const QString& key, const RowValues& values);
    RowValues matching(const QStringList& prefixes) const;

private:
    QHash<QString, RowValues> byKey_;
};

} // namespace kvbzu
