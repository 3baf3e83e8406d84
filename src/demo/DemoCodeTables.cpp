/*
 * Writes the court's reference tables into a TABDEF folder. The budget revenue table is built from
 * the demo's revenue codes, and three built-in tables are saved unchanged.
 */
#include "demo/DemoCodeTables.h"

#include "demo/DemoRevenue.h"
#include "mappings/CodeTable.h"
#include "util/funcoes_kvb.h"

#include <QDir>

namespace kvbzu {

CodeTable demoBudgetRevenueTable()
{
    QList<CodeTable::Row> rows;
    // Each code is passed through SoNumeros and cut to its first eight characters; a shorter
    // result is kept whole.
    for (const DemoRevenueCode& code : demoRevenueCodes())
        rows.append({SoNumeros(code.codre).left(8), code.name});
    return CodeTable(rows);
}

void writeDemoCodeTables(const QString& tabdefFolder)
{
    const QDir folder(tabdefFolder);
    // Each table's file name comes from CodeTable::fileName for its kind.
    demoBudgetRevenueTable().save(folder.filePath(CodeTable::fileName(CodeTable::kBudgetRevenue)));
    for (const QString& kind : {CodeTable::kExtraRevenue, CodeTable::kExtraExpense, CodeTable::kFundingSources})
        CodeTable::builtIn(kind).save(folder.filePath(CodeTable::fileName(kind)));
}

} // namespace kvbzu
