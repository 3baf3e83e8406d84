#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace kvbzu {

class ExportFileContext;

// Runs a statement prepared once per file with the values bound for one row
// and gives the first column of its first row, or nothing when it finds no
// row. Raises kvbzu::Error when the database fails, so a lost connection is
// never read as "nothing found".
std::optional<QVariant> firstValue(ExportFileContext& file, QSqlQuery& prepared);

} // namespace kvbzu
