/*
 * Accumulates month and to-date sums per grouping key and totals every key that begins with any of
 * a row's prefixes. keyLength sizes the key so that the longest prefix fits within it.
 */
#include "annexes/FinancialStatementPrefixSums.h"

#include <algorithm>

namespace kvbzu {

int FinancialStatementPrefixSums::keyLength(const QStringList& prefixes)
{
    // Starting at 1 means an empty prefix list still yields a one-character key.
    qsizetype length = 1;
    for (const QString& prefix : prefixes)
        length = std::max(length, prefix.size());
    return int(length);
}

void FinancialStatementPrefixSums::add(const QString& key, const RowValues& values)
{
    // operator[] creates a zeroed entry for a new key, so repeated keys add up.
    RowValues& sums = byKey_[key];
    sums.month += values.month;
    sums.toDate += values.toDate;
}

RowValues FinancialStatementPrefixSums::matching(const QStringList& prefixes) const
{
    RowValues result;
    for (auto it = byKey_.cbegin(); it != byKey_.cend(); ++it) {
        // any_of counts a key once even when several prefixes match it: prefixes 1 and 11 with key
        // 11 add that key a single time.
        const bool matches = std::any_of(prefixes.cbegin(), prefixes.cend(),
                                         [&](const QString& prefix) { return it.key().startsWith(prefix); });
        if (matches) {
            result.month += it.value().month;
            result.toDate += it.value().toDate;
        }
    }
    return result;
}

} // namespace kvbzu
