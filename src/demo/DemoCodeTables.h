#pragma once

#include <QString>

namespace kvbzu {

class CodeTable;

// The court's four reference tables written into a TABDEF folder: the
// built-in extra-budget revenue, extra-budget expense and funding-source
// lists, and a budget revenue table whose eight-digit codes cover every level
// of the demo's revenue classification.
void writeDemoCodeTables(const QString& tabdefFolder);

// The budget revenue table of the demo.
CodeTable demoBudgetRevenueTable();

} // namespace kvbzu
