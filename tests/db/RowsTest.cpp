/*
 * Tests Rows as Tdm hands them out: decimals read as exact text, a prepared statement run again
 * with new bound values, the trace of each run with its values, and the Portuguese explanation of
 * a statement the engine refuses.
 */
#include "db/DatabaseError.h"
#include "db/StatementTrace.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace kvbzu;

namespace {

class RecordedStatements : public StatementTrace {
public:
    // Keeps every run in call order together with the values bound to it.
    void executed(const QString& sql, const QVariantList& boundValues) override { runs.emplace_back(sql, boundValues); }
    std::vector<std::pair<QString, QVariantList>> runs;
};

class RowsTest : public ::testing::Test {
protected:
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm{fixture.installation(), messages, [] {}};
};

TEST_F(RowsTest, ReadsExactValuesAndRunsALookUpAgainWithNewValues)
{
    RecordedStatements trace;
    dm.setStatementTrace(&trace);

    // Amounts come as the driver's decimal text, not as a double.
    Rows amount = dm.read(QStringLiteral("SELECT CAST(? AS NUMERIC(18,2)) * 100 / 100 FROM RDB$DATABASE"),
                          {QStringLiteral("9876543210987.65")});
    ASSERT_TRUE(amount.next());
    // The value must be text, so the comparison checks every digit as the engine gave it.
    EXPECT_EQ(amount.value(0).typeId(), QMetaType::QString);
    EXPECT_EQ(amount.value(0).toString(), QStringLiteral("9876543210987.65"));
    EXPECT_FALSE(amount.next());

    const QString twice = QStringLiteral("SELECT CAST(? AS INTEGER) * 2 FROM RDB$DATABASE WHERE CAST(? AS INTEGER) > 0");
    Rows lookUp = dm.prepare(twice);
    EXPECT_EQ(lookUp.firstValue({21, 1}).value_or(QVariant()).toInt(), 42);
    EXPECT_EQ(lookUp.firstValue({5, 1}).value_or(QVariant()).toInt(), 10);
    // With 0 the WHERE clause drops the only row, so firstValue gives an empty optional rather
    // than a null value.
    EXPECT_FALSE(lookUp.firstValue({5, 0}).has_value());
    // A run left in the middle of its rows is closed before the next run.
    Rows many = dm.prepare(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = ?"));
    ASSERT_TRUE(many.run({1}).next());
    ASSERT_TRUE(many.run({1}).next());

    // Six runs: the amount, the three look-ups and the two runs of many; runs[1] is the first
    // look-up and runs[3] the third.
    ASSERT_EQ(trace.runs.size(), 6u);
    EXPECT_EQ(trace.runs[1].first, twice);
    EXPECT_EQ(trace.runs[1].second, (QVariantList{21, 1}));
    EXPECT_EQ(trace.runs[3].second, (QVariantList{5, 0}));
    // Detached so dm keeps no pointer to the local trace once the test body ends.
    dm.setStatementTrace(nullptr);
}

TEST_F(RowsTest, RefusedStatementIsExplainedInPortugueseWithTheEngineNamingTheColumn)
{
    try {
        dm.read(QStringLiteral("SELECT COLUNA_AUSENTE FROM CADCLI"));
        FAIL() << "the statement ran";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.cause(), DatabaseError::Cause::StatementRefused);
        const QString text = userMessage(e.during(QStringLiteral("O Anexo I não foi emitido.")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("O Anexo I não foi emitido.\n\nO banco de dados recusou a consulta")))
            << text.toStdString();
        // Everything after the first detail marker, which must carry the column name as the engine
        // reported it.
        const QString detail = text.section(QStringLiteral("\n\nDetalhe do banco de dados: "), 1);
        EXPECT_TRUE(detail.contains(QStringLiteral("COLUNA_AUSENTE"))) << text.toStdString();
    }
}

} // namespace
