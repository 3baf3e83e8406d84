/*
 * Checks annex III, a statement of account balances, against a small 2012 journal loaded into a
 * test database. The fixture fills the journal in SetUp. Each test calls compute, which builds a
 * month selection of 2012, can narrow it to an entity, link group and code, and asks the shared
 * AnnexRun for annex "III" with the chosen option. describeAll turns the returned rows into text
 * lines, so whole statements are compared as strings. The file also checks printedAccountCode
 * alone, and that the annex window hands the chosen radio option to its print callback.
 */
#include "annexes/AnalyticalStatement.h"
#include "annexes/FinancialStatementFixture.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;
using test::AnnexRun;

namespace {

// A small journal of 2012: bank 112101 of two entities, deposits 122101,
// the opening balances of the budget control accounts (351101 debit 800,
// 361101 credit 500), a result of 120 on credit in March, a stored closing
// entry (event 35) the annex must not read, and an April entry after the
// period.
void fillJournal(test::TestDatabase& db)
{
    // Entity 2's chart entry for 112101 has an empty name and a NULL nature. The March test relies
    // on this to show the general chart CONPLA filling in both.
    const QStringList statements{
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')",
        "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS PROPRIOS')",
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('001', '100', 'GERAL')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('100000', 'ATIVO', 'D')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('110000', 'DISPONIVEL', 'D')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('120000', 'OBRIGACOES', 'C')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('300000', 'CONTROLE', 'D')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('390000', 'EXECUCAO', 'C')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('400000', 'RESULTADO', 'C')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('460000', 'RESULTADO APURADO', 'C')",
        "INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('112101', 'BANCO GERAL', 'D')",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '112101', 'BANCO CONTA MOVIMENTO', 'D')",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (2, '112101', '', NULL)",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '122101', 'DEPOSITOS', 'C')",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '351101', 'PREVISAO', 'D')",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '361101', 'FIXACAO', 'C')",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '491101', 'RESULTADO DO PERIODO', 'C')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (1, 1, '112101', '2012-01-01', 1, 1000, 0, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (2, 1, '112101', '2012-03-10', 5, 200, 0, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (3, 2, '112101', '2012-03-11', 5, 0, 50, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (4, 1, '122101', '2012-02-05', 5, 0, 300, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (5, 1, '351101', '2012-01-01', 1, 800, 0, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (6, 1, '361101', '2012-01-01', 2, 0, 500, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (7, 1, '491101', '2012-03-15', 5, 0, 120, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (8, 1, '112101', '2012-03-31', 35, 9999, 0, '001', '100')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, BALCO, DATAE, IE, DEBIT, CREDI, VINGRUPO, VINCODIGO) VALUES (9, 1, '112101', '2012-04-02', 5, 777, 0, '001', '100')",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

// A printed row: its band, code (or system for footers), entity and the
// six amounts DEVANT CREANT DEVMOV CREMOV DEVSAL CRESAL.
QString describe(const AnnexRow& row)
{
    QStringList parts;
    // Group footers have no account, so they are labelled by ORDEM, as in "TOTAL 1". Other rows
    // read BALCO/EMPRESA, and synthetic rows carry entity 0, as in "11/0".
    if (row.band == AnnexRow::Band::GroupFooter)
        parts << QStringLiteral("TOTAL ") + row.text(QStringLiteral("ORDEM"));
    else
        parts << row.text(QStringLiteral("BALCO")) + u'/' + row.text(QStringLiteral("EMPRESA"));
    // Each amount is read as Money and printed through toText, so a negative balance keeps its
    // sign, as in "-50" for entity 2's bank.
    for (const char* field : {"DEVANT", "CREANT", "DEVMOV", "CREMOV", "DEVSAL", "CRESAL"})
        parts << row.value(QString::fromLatin1(field)).value<Money>().toText();
    return parts.join(u' ');
}

QStringList describeAll(const AnnexData& data)
{
    QStringList lines;
    for (const AnnexRow& row : data.rows)
        lines << describe(row);
    return lines;
}

// Each test gets its own TestDatabase, filled before it runs, and an AnnexRun bound to that
// database.
class AnalyticalStatementTest : public ::testing::Test {
protected:
    void SetUp() override { fillJournal(db); }

    // Only the entity is skipped when empty. Group and code are assigned as given, so empty
    // strings mean no link filter; the March test expects a null ppvinc header in that case.
    AnnexData compute(int month, int option, const QString& entity = {}, const QString& group = {},
                      const QString& code = {})
    {
        // The year is fixed at 2012, the year of every journal row. Month 1 starts on the 2nd,
        // which the January test relies on.
        AnnexSelection selection = AnnexSelection::forMonth(month, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        selection.VGRUPO = group;
        selection.VCODIGO = code;
        AnnexOptions options;
        options.option = option;
        // The option decides how negative current balances are shown: 0 keeps them in their
        // column, 1 moves them, as the option test expects.
        return run.compute(QStringLiteral("III"), selection, options);
    }

    test::TestDatabase db;
    // This member is declared after db, so db is built first: members initialize in declaration
    // order, and run takes db when it is constructed.
    AnnexRun run{db};
};

// March, consolidated: A = 800 and B = 500 net at 1 January (B closed), the
// result of 120 on credit closes 120 of A and the result account, the
// transfer of 300 between 112101 and 122101 is dated 1 January. Computed
// entries carry no entity, so they count only in the synthetic rows.
TEST_F(AnalyticalStatementTest, MarchConsolidatedWithClosingEntries)
{
    // Trace for 112101 of entity 1: the 1000 of 1 January is the previous balance and the 200 of
    // 10 March is the movement. The stored closing entry of 9999 and the April 777 are left out,
    // so DEVSAL is 1200. Synthetic 11 starts at 1000 less the 300 transfer, giving 700, then 700 +
    // 200 - 50 = 850. TOTAL 1 adds only the analytical rows: DEVSAL 1200 - 50 = 1150, and CRESAL
    // takes the 300 of 122101.
    const AnnexData data = compute(3, 0);
    // Within a system, credit-nature accounts sort before debit-nature ones.
    EXPECT_EQ(describeAll(data).join(u'\n').toStdString(), QStringList({
                                                                 "122101/1 0 300 0 0 0 300",
                                                                 "1/0 0 0 0 0 0 0",
                                                                 "11/0 700 0 200 50 850 0",
                                                                 "112101/1 1000 0 200 0 1200 0",
                                                                 "112101/2 0 0 0 50 -50 0",
                                                                 "TOTAL 1 1000 300 200 50 1150 300",
                                                                 "361101/1 0 500 0 0 0 500",
                                                                 "39/0 0 0 120 0 0 -120",
                                                                 "3/0 0 0 0 0 0 0",
                                                                 "351101/1 800 0 0 0 800 0",
                                                                 "TOTAL 3 800 500 0 0 800 500",
                                                                 "4/0 0 0 0 0 0 0",
                                                                 "46/0 0 0 0 120 0 120",
                                                                 "491101/1 0 0 0 120 0 120",
                                                                 "TOTAL 4 0 0 0 120 0 120",
                                                             })
                                                                 .join(u'\n')
                                                                 .toStdString());
    // Index 4 is entity 2's bank account, in the expected order above.
    const AnnexRow bank2 = data.rows.at(4);
    EXPECT_EQ(bank2.text(QStringLiteral("NOME_CONTA")).toStdString(), "BANCO GERAL"); // general chart fills the gap
    EXPECT_EQ(bank2.text(QStringLiteral("D_C")), QStringLiteral("D"));
    EXPECT_EQ(bank2.text(QStringLiteral("TIP")), QStringLiteral("1"));
    // The period label holds the statement's title, not a date range.
    EXPECT_EQ(data.headerText(QStringLiteral("lblPeriodo")), QStringLiteral("DEMONSTRATIVO ANALÍTICO"));
    // With no link group chosen, ppvinc stays null rather than holding an empty text.
    EXPECT_TRUE(data.header.value(QStringLiteral("ppvinc")).isNull());
}

// Option 1 moves a negative current balance to the other column, positive.
TEST_F(AnalyticalStatementTest, OptionOneMovesNegativeBalancesToTheOtherColumn)
{
    // Trace: entity 2's bank shows DEVSAL -50 under option 0 and shows CRESAL 50 here. Synthetic
    // 39 goes from CRESAL -120 to DEVSAL 120.
    const QStringList lines = describeAll(compute(3, 1));
    EXPECT_TRUE(lines.contains(QStringLiteral("112101/2 0 0 0 50 0 50")));
    EXPECT_TRUE(lines.contains(QStringLiteral("39/0 0 0 120 0 120 0")));
}

// One entity (2012, so the filter applies): the other entity's entries and
// accounts are left out.
TEST_F(AnalyticalStatementTest, OneEntityReadsOnlyItsEntries)
{
    const QStringList lines = describeAll(compute(3, 0, QStringLiteral("01 - PREFEITURA MUNICIPAL")));
    // Entity 2's credit of 50 is gone, so 11 ends at 700 + 200 = 900 instead of 850.
    EXPECT_TRUE(lines.contains(QStringLiteral("11/0 700 0 200 0 900 0")));
    EXPECT_FALSE(lines.contains(QStringLiteral("112101/2 0 0 0 50 -50 0")));
}

// January starts on the 2nd: the opening entries count before the period.
TEST_F(AnalyticalStatementTest, JanuaryOpeningEntriesArePreviousBalances)
{
    // The period starts on 2 January, so the entries of 1 January land in DEVANT and the January
    // movement is zero.
    const QStringList lines = describeAll(compute(1, 0));
    EXPECT_TRUE(lines.contains(QStringLiteral("112101/1 1000 0 0 0 1000 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("351101/1 800 0 0 0 800 0")));
}

// The link line names the group and the code; a group with no entries
// leaves only the level-1 rows.
TEST_F(AnalyticalStatementTest, LinkLineAndFilter)
{
    // Every journal row has link group 001 and code 100, so the bank row of entity 1 keeps its
    // full March figures.
    const AnnexData linked = compute(3, 0, {}, QStringLiteral("001"), QStringLiteral("100"));
    // The header joins each code to its name from VINGRUPO and VINCODIGO, with "/ " between the
    // two.
    EXPECT_EQ(linked.headerText(QStringLiteral("ppvinc")), QStringLiteral("001-RECURSOS PROPRIOS/ 100-GERAL"));
    EXPECT_TRUE(describeAll(linked).contains(QStringLiteral("112101/1 1000 0 200 0 1200 0")));

    // No journal row is in group 002. Analytical accounts with nothing to show drop out, while the
    // level-1 synthetic rows stay at zero.
    const QStringList other = describeAll(compute(3, 0, {}, QStringLiteral("002")));
    EXPECT_FALSE(other.contains(QStringLiteral("112101/1 0 0 0 0 0 0")));
    EXPECT_TRUE(other.contains(QStringLiteral("1/0 0 0 0 0 0 0")));
}

// The expected cases keep 1, 2, 4 or all 6 digits: 110000 prints as 11 and 211100 as 2111. A code
// with no trailing zeros prints whole, and so does 200010.
TEST(PrintedAccountCodeTest, CutsSyntheticCodesAfterTheLastNonZeroDigit)
{
    const std::pair<const char*, const char*> cases[] = {
        {"112101", "112101"}, {"110000", "11"}, {"100000", "1"}, {"211100", "2111"},
        {"210100", "2101"},   {"200010", "200010"},
    };
    for (const auto& [code, printed] : cases)
        EXPECT_EQ(printedAccountCode(QString::fromLatin1(code)), QString::fromLatin1(printed)) << code;
}

} // namespace

#include "annexes/windows/TFrmAnexo_III_Novo.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// The window gets a callback that records each option it hands over when BitImprimir is clicked.
// The first click, with no radio change, gives 0; the click after checking rbInverter gives 1.
TEST(TFrmAnexo_III_NovoTest, PrintHandsOverTheChosenOption)
{
    QList<int> printed;
    kvbzu::TFrmAnexo_III_Novo window([&printed](int option) { printed << option; });
    window.findChild<QPushButton*>(QStringLiteral("BitImprimir"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("rbInverter"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("BitImprimir"))->click();
    EXPECT_EQ(printed, (QList<int>{0, 1}));
}

} // namespace
