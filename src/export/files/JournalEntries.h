#pragma once

// What the two files of accounting entries share: the statement of the
// entries' items, the entry number and the item account code.

#include <QString>

namespace kvbzu {

class ExportFileContext;
class Rows;

// The month's entry items: per entry (IE, IMP), one row per non-cash account
// and entity with a non-zero net amount, plus one cash row (BALCO "000000",
// entity 0) with the net of all the entry's cash accounts. Columns IE, IMP,
// BALCO, EMPRESA, VALOR (credits minus debits).
Rows readJournalItems(ExportFileContext& file);

// The entry number: the reference month, IE and IMP zero-filled to 2, 2 and
// 4 digits, as one text of 8 characters.
QString NumeroLancamento(const QString& month, const QString& ie, const QString& imp);

// The account code of an item: "31110199" for the cash row, otherwise the
// account-plus-entity code of the item's account.
QString ContaItemLancamento(const QString& balco, const QString& empresa);

} // namespace kvbzu
