#pragma once

#include "util/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kvbzu {

class Tdm;
struct AnnexSelection;
struct AnalyticalJournalFilter;

// The journal as Annex III reads it for one run: the entries up to the end
// of the reference month (closing event codes 34, 35 and 36 left out),
// under the link and entity filters, completed with the closing entries the
// annex computes. The journal itself is never changed. Entries are kept
// summed per account, entity and side of the period start, which is all the
// statement asks of them.
class AnalyticalWorkingCopy {
public:
    // The journal's debits and credits as read by option 0 (as stored) or
    // option 1 (a negative amount moved to the other side).
    AnalyticalWorkingCopy(Tdm& dm, const AnnexSelection& selection, const AnalyticalJournalFilter& filter,
                          int option);

    // Appends a computed entry; computed entries carry no entity.
    void addDebit(const QString& balco, const QDate& date, const Money& value);
    void addCredit(const QString& balco, const QDate& date, const Money& value);

    struct Sums {
        Money debit;
        Money credit;
    };
    // Sums of the entries on the accounts matching `pattern` (an exact code,
    // or a prefix followed by '%'), of one entity when given, dated before
    // the period (previous) or within it.
    Sums sums(const QString& pattern, std::optional<int> empresa, bool previous) const;

private:
    struct Bucket {
        QString balco;
        std::optional<int> empresa; // none for a computed entry
        bool previous = false;
        Sums sums;
    };
    Bucket& bucket(const QString& balco, std::optional<int> empresa, bool previous);

    QDate periodStart_;
    QList<Bucket> buckets_;
};

} // namespace kvbzu
