#pragma once

#include <QDate>

namespace kvbzu {

class AnalyticalWorkingCopy;
class Tdm;
struct AnalyticalJournalFilter;

// Appends to the working copy the closing entries the accounting system
// would post at `closingDate`: the netting of the opening balances of the
// budget control accounts (351101, 361101 against 391101), their closing
// against the period result of 491101, the closing of the result account
// (against 461101 or 451101), and the transfer between 112101 and 122101.
// Journal reads carry the link and entity filter and never read the stored
// closing entries (event codes 34, 35, 36).
void addClosingEntries(Tdm& dm, AnalyticalWorkingCopy& copy, const AnalyticalJournalFilter& filter,
                       const QDate& closingDate, int fiscalYear);

} // namespace kvbzu
