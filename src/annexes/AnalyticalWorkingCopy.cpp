/*
 * Holds the journal for one run as summed buckets, one per account, entity and side of the period
 * start. The constructor does the grouping in SQL. addDebit and addCredit put computed amounts
 * into entity-less buckets, creating them on first use. sums() scans every bucket, so its cost
 * grows with the number of buckets.
 */
#include "annexes/AnalyticalWorkingCopy.h"

#include "annexes/AnalyticalJournalFilter.h"
#include "annexes/AnnexSelection.h"
#include "db/Rows.h"
#include "db/Tdm.h"
#include "db/DatabaseError.h"


namespace kvbzu {

namespace {

// Option 1 reads a negative amount on the other side: the debit is DEBIT
// when positive, else the negated CREDI when DEBIT is zero and CREDI
// negative, else zero; the credit likewise. A null amount reads as zero.
const QString kDebitAsStored = QStringLiteral("COALESCE(CONDIA.DEBIT, 0)");
const QString kCreditAsStored = QStringLiteral("COALESCE(CONDIA.CREDI, 0)");
const QString kDebitInverted = QStringLiteral(
    "CASE WHEN COALESCE(CONDIA.DEBIT, 0) > 0 THEN CONDIA.DEBIT "
    "WHEN COALESCE(CONDIA.DEBIT, 0) = 0 AND COALESCE(CONDIA.CREDI, 0) < 0 THEN -CONDIA.CREDI ELSE 0 END");
const QString kCreditInverted = QStringLiteral(
    "CASE WHEN COALESCE(CONDIA.CREDI, 0) > 0 THEN CONDIA.CREDI "
    "WHEN COALESCE(CONDIA.CREDI, 0) = 0 AND COALESCE(CONDIA.DEBIT, 0) < 0 THEN -CONDIA.DEBIT ELSE 0 END");

// Only a trailing '%' is a wildcard: "21%" matches "211101" by prefix, and any other pattern must
// equal the code.
bool matches(const QString& balco, const QString& pattern)
{
    if (pattern.endsWith(u'%'))
        return balco.startsWith(QStringView(pattern).chopped(1));
    return balco == pattern;
}

} // namespace

AnalyticalWorkingCopy::AnalyticalWorkingCopy(Tdm& dm, const AnnexSelection& selection,
                                             const AnalyticalJournalFilter& filter, int option)
    : periodStart_(selection.DtIni)
{
    const bool inverted = option == 1;
    // The third column flags entries dated before DtIni; entries from DtIni to DtFim form the
    // period. The placeholders bind DtIni, then DtFim, then the filter's values, in that order. A
    // null entity is read as 0, which is still an entity value.
    const QString sql = QStringLiteral("SELECT CONDIA.BALCO, COALESCE(CONDIA.EMPRESA, 0), "
                                       "CASE WHEN CONDIA.DATAE < ? THEN 1 ELSE 0 END, SUM(%1), SUM(%2) FROM CONDIA "
                                       "WHERE CONDIA.DATAE <= ? AND CONDIA.IE NOT IN (34, 35, 36)%3 GROUP BY 1, 2, 3")
                            .arg(inverted ? kDebitInverted : kDebitAsStored,
                                 inverted ? kCreditInverted : kCreditAsStored, filter.sql);
    Rows q = dm.read(sql, QVariantList{selection.DtIni, selection.DtFim} + filter.values);
    while (q.next()) {
        // The statement's groups are distinct: each becomes a bucket of its own.
        buckets_.append(Bucket{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt() == 1,
                               {Money::fromVariant(q.value(3)), Money::fromVariant(q.value(4))}});
    }
}

// Returns the bucket with the same key or appends an empty one. The returned reference is only
// used before the next append.
AnalyticalWorkingCopy::Bucket& AnalyticalWorkingCopy::bucket(const QString& balco, std::optional<int> empresa,
                                                             bool previous)
{
    for (Bucket& b : buckets_)
        if (b.balco == balco && b.empresa == empresa && b.previous == previous)
            return b;
    buckets_.append(Bucket{balco, empresa, previous, {}});
    return buckets_.last();
}

void AnalyticalWorkingCopy::addDebit(const QString& balco, const QDate& date, const Money& value)
{
    // An entry dated on the period start counts within the period; only earlier dates count as
    // previous.
    bucket(balco, std::nullopt, date < periodStart_).sums.debit += value;
}

void AnalyticalWorkingCopy::addCredit(const QString& balco, const QDate& date, const Money& value)
{
    bucket(balco, std::nullopt, date < periodStart_).sums.credit += value;
}

AnalyticalWorkingCopy::Sums AnalyticalWorkingCopy::sums(const QString& pattern, std::optional<int> empresa,
                                                        bool previous) const
{
    Sums total;
    for (const Bucket& b : buckets_) {
        if (b.previous != previous || !matches(b.balco, pattern))
            continue;
        // With no entity given, every bucket matches, including computed ones; with an entity,
        // only journal buckets of that entity match.
        if (empresa && b.empresa != empresa)
            continue;
        total.debit += b.sums.debit;
        total.credit += b.sums.credit;
    }
    return total;
}

} // namespace kvbzu
