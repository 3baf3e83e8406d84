#pragma once

#include "annexes/AnnexData.h"

#include <QByteArray>
#include <QString>

namespace kvbzu {

// The annex's data as JSON: {"annex": "IV", "header": {label: text or null},
// "rows": [{"band": "detail", "dataset": ..., fields...} or {"band":
// "groupFooter", "group": ..., fields...}], "totals": {label: value}}.
// Amounts are numbers, dates "YYYY-MM-DD", texts as they are.
QByteArray annexJson(const AnnexData& data);

// Writes annexJson to a file, replacing it; raises kvbzu::Error when the
// file cannot be written.
void writeAnnexJson(const AnnexData& data, const QString& path);

} // namespace kvbzu
