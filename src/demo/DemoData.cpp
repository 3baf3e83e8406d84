/*
 * Drives one whole generation run over a single DemoContext, and posts the opening balances of
 * each entity. The order of generateDemoData matters: structure and budget first, the treasury
 * once the accounts exist, then the expense plan, receipts, expense writing and the other
 * registers. Every step draws from the one random sequence in that order, so the same year and
 * scale give the same rows. At the end the tables are flushed and the database generators are
 * moved past the rows written.
 */
#include "demo/DemoData.h"

#include "demo/DemoBudget.h"
#include "demo/DemoChart.h"
#include "demo/DemoContext.h"
#include "demo/DemoExpensePlanner.h"
#include "demo/DemoExpenseWriter.h"
#include "demo/DemoRegisters.h"
#include "demo/DemoRevenue.h"
#include "demo/DemoStock.h"
#include "demo/DemoStructure.h"
#include "demo/DemoSuppliers.h"
#include "util/Error.h"

#include <QSqlError>
#include <QSqlQuery>

#include <map>

namespace kvbzu {

namespace {

// The balances brought forward on 1 January: the money in every account and
// the carry-overs still to be paid, against the financial balance.
void postOpeningBalances(DemoContext& ctx, const DemoExpensePlan& plan)
{
    // Each entity gets its own opening entry.
    for (const DemoEntity& e : ctx.entities) {
        // Amounts are summed per ledger account; the ordered map keeps the debit lines in account
        // order. Two accounts of 500 and 300 on one ledger account give a single debit of 800.
        std::map<QString, Cents> balances;
        Cents total = 0;
        for (const DemoBankAccount& a : ctx.accounts) {
            if (a.entity == e.code && a.opening != 0) {
                balances[a.balco] += a.opening;
                total += a.opening;
            }
        }
        // An entity missing from a carry-over map counts as zero.
        const auto carried = [&](const std::map<int, Cents>& totals) {
            const auto found = totals.find(e.code);
            return found == totals.end() ? Cents(0) : found->second;
        };
        const Cents processed = carried(plan.processedCarryOvers);
        const Cents unprocessed = carried(plan.unprocessedCarryOvers);
        QList<DemoJournalLine> lines;
        for (const auto& [balco, amount] : balances)
            lines.append(debitLine(balco, amount));
        // The credit equals the sum of the debits above, and the carry-over debit below equals the
        // two carry-over credits, so the entry balances.
        lines.append(creditLine(DemoAccounts::kFinancialBalance, total));
        lines.append(debitLine(DemoAccounts::kFinancialBalance, processed + unprocessed));
        lines.append(creditLine(DemoAccounts::kCarryOversProcessed, processed));
        lines.append(creditLine(DemoAccounts::kCarryOversUnprocessed, unprocessed));
        ctx.journal.post(e.code, ctx.calendar.firstDay(), DemoJournal::Opening,
                         QStringLiteral("SALDOS DO EXERCÍCIO ANTERIOR"), lines);
    }
}

// The registers' generators continue after the codes the demo gave.
void continueGenerators(QSqlDatabase& db, const DemoTables& tables)
{
    // Each generator is paired with the writer of the table it numbers.
    const std::pair<const char*, const DemoTableWriter*> generators[] = {
        {"GEN_KVBZU_AGENTEPOLITICO", &tables.agentes},
        {"GEN_KVBZU_ORDENADOR", &tables.ordenadores},
        {"GEN_KVBZU_GESTOR", &tables.gestores},
    };
    for (const auto& [name, table] : generators) {
        QSqlQuery query(db);
        // The generator is set to the number of rows written to that table. This is why it runs
        // after flushAll.
        if (!query.exec(QStringLiteral("SET GENERATOR %1 TO %2").arg(QString::fromLatin1(name)).arg(table->rowCount())))
            throw Error(QStringLiteral("Falha ao ajustar o gerador %1: %2")
                            .arg(QString::fromLatin1(name), query.lastError().text()));
    }
}

} // namespace

QList<QPair<QString, qint64>> generateDemoData(QSqlDatabase& db, int year, int scale)
{
    // Every step below shares this context, so their order fixes the data.
    DemoContext ctx(db, year, scale);
    buildDemoStructure(ctx);
    buildDemoBudget(ctx);
    // The treasury is opened after the structure and budget have created every account.
    ctx.openTreasury();

    DemoSuppliers suppliers(ctx);
    DemoExpensePlan plan;
    DemoExpensePlanner planner(ctx, suppliers, plan);
    // Planning fills the plan's commitments, payments, receipts and carry-over totals, which the
    // writing steps below read.
    planner.planAppropriations();
    planner.planCarryOvers();
    planner.planTransfers();

    // The expense plan adds receipts of its own, such as employer contributions, so both lists are
    // posted together.
    postDemoReceipts(ctx, planDemoReceipts(ctx) + plan.receipts);
    writeDemoExpense(ctx, plan);
    // The opening entry uses the carry-over totals of the plan, so it must come after planning.
    postOpeningBalances(ctx, plan);
    writeDemoStock(ctx);
    writeDemoRegisters(ctx);
    // The treasury is closed only after every step that moves money has run.
    ctx.treasury().close();
    ctx.tables.flushAll();
    continueGenerators(db, ctx.tables);
    return ctx.tables.rowCounts();
}

} // namespace kvbzu
