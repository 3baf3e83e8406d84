/*
 * Checks annex "IV", the financial statement, against the data of test::fillFinancialStatementData
 * for months of 2012. Each test builds an AnnexSelection and AnnexOptions through compute and runs
 * them through AnnexRun. It then flattens the qrReceita and qrDespesa datasets into Line lists
 * with side, so codes, valuesOf and total can compare row order, row values and the totals map as
 * text. Google Test builds a new fixture for every test, so each test fills the database afresh
 * and sees no other test's data. The last test checks the basis question and how its answers map
 * onto AnnexOptions::Basis, without computing an annex.
 */
#include "annexes/AnnexFrameTexts.h"
#include "annexes/FinancialStatement.h"
#include "annexes/FinancialStatementFixture.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;
using test::AnnexRun;

namespace {

// Code, month value and to-date value of each row of one side, in order.
struct Line {
    // Account code from the balco column; codes can repeat and some rows carry an empty one, as
    // the expected lists show.
    QString code;
    // Account name from Nome_Conta; valuesOf uses it to tell apart rows of one code, and its
    // leading space is part of the value.
    QString text;
    // Valor2 and Valor3 formatted by Money::toText, so every comparison is on text such as
    // "600.5", not on numbers.
    QString month;
    QString toDate;
};

// Keeps the dataset's row order, so comparing codes(...) with a list checks order and repeats, not
// only presence.
QList<Line> side(const AnnexData& data, const char* dataset)
{
    QList<Line> lines;
    for (const AnnexRow& row : data.rowsOf(QString::fromLatin1(dataset)))
        lines.append({row.text(QStringLiteral("balco")), row.text(QStringLiteral("Nome_Conta")),
                      row.value(QStringLiteral("Valor2")).value<Money>().toText(),
                      row.value(QStringLiteral("Valor3")).value<Money>().toText()});
    return lines;
}

// The values of the first row with the code and text (texts tell the
// rows of one code apart).
std::pair<QString, QString> valuesOf(const QList<Line>& lines, const QString& code, const QString& text = {})
{
    // Returns the first match only; with an empty text any row of the code matches, so a repeated
    // code such as 2430 needs its text to reach the later rows.
    for (const Line& line : lines)
        if (line.code == code && (text.isEmpty() || line.text == text))
            return {line.month, line.toDate};
    // An unmatched row yields "absent" for both values, so EXPECT_EQ reports a readable mismatch.
    return {QStringLiteral("absent"), QStringLiteral("absent")};
}

// Reads one entry of the totals map by its label and formats it like the row values.
QString total(const AnnexData& data, const char* label)
{
    return data.totals.value(QString::fromLatin1(label)).value<Money>().toText();
}

QStringList codes(const QList<Line>& lines)
{
    QStringList list;
    for (const Line& line : lines)
        list << line.code;
    return list;
}

class FinancialStatementTest : public ::testing::Test {
protected:
    void SetUp() override { test::fillFinancialStatementData(db); }

    // Always 2012; an empty entity leaves the selection consolidated, while group and code are
    // assigned even when empty, which leaves the link unfiltered.
    AnnexData compute(int month, AnnexOptions::Basis basis, const QString& entity = {}, const QString& group = {},
                      const QString& code = {})
    {
        AnnexSelection selection = AnnexSelection::forMonth(month, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        selection.VGRUPO = group;
        selection.VCODIGO = code;
        AnnexOptions options;
        options.basis = basis;
        return run.compute(QStringLiteral("IV"), selection, options);
    }

    // Declared before run, so it is constructed first: members initialise in declaration order and
    // run{db} needs a live database.
    test::TestDatabase db;
    AnnexRun run{db};
};

TEST_F(FinancialStatementTest, MarchCommittedBasisConsolidated)
{
    const AnnexData data = compute(3, AnnexOptions::Basis::Empenhada);
    const QList<Line> receipts = side(data, "qrReceita");
    const QList<Line> expenditure = side(data, "qrDespesa");

    // Budget rows without values are left out; headings, the extra-budget
    // block and the balances always print.
    EXPECT_EQ(codes(receipts), (QStringList{"10", "1000", "110000", "170000", "2100", "9700", "24", "", "", "2420",
                                            "2421", "2430", "2430", "2440", "", "25", "2510", "251101", "251102",
                                            "251105", ""}));
    EXPECT_EQ(codes(expenditure), (QStringList{"21", "211104", "211112", "23", "2310", "", "2331", "2332", "2330",
                                               "2330", "2340", "", "25", "2510", "251101", "251102", "251105", ""}));

    // Each entry pairs the row key (code, plus text where the code repeats) with its expected
    // month and to-date values. Row 24 sums its block, 1060 - 300 + 30 + 0 + 7 = 797 in the month
    // and 2060 - 300 + 30 + 60 + 7 = 1857 to date; row 10 is 1000 plus 9700, 650.5 - 50 = 600.5.
    const std::pair<QString, QString> expectedReceipts[][2] = {
        {{"10", ""}, {"600.5", "710.5"}},
        {{"1000", ""}, {"650.5", "760.5"}},
        {{"110000", ""}, {"250.5", "360.5"}},
        {{"2100", ""}, {"80", "80"}},
        {{"9700", ""}, {"-50", "-50"}},
        // Committed in the months and unpaid at their ends: February 1000,
        // March 500 + 800 + 100 - 40 less the parcel of 300 paid.
        {{"2420", ""}, {"1060", "2060"}},
        // February's commitment annulled in March, its payment too.
        {{"2421", ""}, {"-300", "-300"}},
        {{"2430", " Depósitos"}, {"30", "30"}},
        {{"2430", " Transferencias Financeiras"}, {"0", "60"}},
        {{"2440", ""}, {"7", "7"}},
        {{"24", ""}, {"797", "1857"}},
        // Before March 1st; to date, the opening balances.
        {{"25", ""}, {"6500", "6300"}},
        {{"251101", ""}, {"1200", "1000"}},
        {{"251102", ""}, {"5000", "5000"}},
        {{"251105", ""}, {"300", "300"}},
    };
    // The code goes into the failure message, since many rows are checked in one loop.
    for (const auto& [row, values] : expectedReceipts)
        EXPECT_EQ(valuesOf(receipts, row.first, row.second), values) << row.first.toStdString();

    // Row 21 adds 211104 and 211112 (260 + 800 = 1060, 1410 + 800 = 2210), and row 23 adds 90 +
    // 1000 - 100 + 70 = 1060.
    const std::pair<QString, QString> expectedExpenditure[][2] = {
        {{"21", ""}, {"1060", "2210"}},
        {{"211104", ""}, {"260", "1410"}},
        {{"211112", ""}, {"800", "800"}},
        {{"2310", ""}, {"90", "90"}},
        {{"2331", ""}, {"1000", "1000"}},
        {{"2332", ""}, {"-100", "-100"}},
        {{"2330", " Depósitos"}, {"70", "70"}},
        {{"23", ""}, {"1060", "1060"}},
        {{"25", ""}, {"5850", "5850"}},
        {{"251102", ""}, {"4300", "4300"}},
        {{"251105", ""}, {"350", "350"}},
    };
    for (const auto& [row, values] : expectedExpenditure)
        EXPECT_EQ(valuesOf(expenditure, row.first, row.second), values) << row.first.toStdString();

    // Only the headings add up to the side's total.
    EXPECT_EQ(total(data, "pprecmes"), u"7977.5");
    // Receipts add rows 10, 2100, 24 and 25: 600.5 + 80 + 797 + 6500 = 7977.5 in the month and
    // 710.5 + 80 + 1857 + 6300 = 8947.5 to date.
    EXPECT_EQ(total(data, "ppLabel14"), u"8947.5");
    // Expenditure adds rows 21, 23 and 25: 1060 + 1060 + 5850 = 7970, and 2210 + 1060 + 5850 =
    // 9120 to date.
    EXPECT_EQ(total(data, "ppdesmes"), u"7970");
    EXPECT_EQ(total(data, "ppLabel15"), u"9120");
}

TEST_F(FinancialStatementTest, PaidBasisShowsPaymentsAndNoUnpaidCommitments)
{
    // On the paid basis rows 2420, 2421, 2331 and 2332 drop out, and so do the empty-code rows
    // that follow 24 on receipts and 2310 on expenditure.
    const AnnexData data = compute(3, AnnexOptions::Basis::Paga);
    const QList<Line> receipts = side(data, "qrReceita");
    const QList<Line> expenditure = side(data, "qrDespesa");
    EXPECT_EQ(codes(receipts), (QStringList{"10", "1000", "110000", "170000", "2100", "9700", "24", "2430", "2430",
                                            "2440", "", "25", "2510", "251101", "251102", "251105", ""}));
    EXPECT_EQ(codes(expenditure), (QStringList{"21", "211104", "211112", "23", "2310", "2330", "2330", "2340", "",
                                               "25", "2510", "251101", "251102", "251105", ""}));
    EXPECT_EQ(valuesOf(expenditure, "2310").first, u"90");
    // Index 4 is the 2310 row, which on this basis carries the label of paid remains.
    EXPECT_EQ(expenditure.at(4).text, u" Restos a Pagar (Pagos)");
    EXPECT_EQ(valuesOf(expenditure, "211104"), std::make_pair(QString("900"), QString("1050")));
    EXPECT_EQ(valuesOf(expenditure, "211112"), std::make_pair(QString("300"), QString("300")));
    // Row 24 now holds only 2430 and 2440, 30 + 7 = 37 and 30 + 60 + 7 = 97 to date; row 23
    // likewise is 90 + 70 = 160.
    EXPECT_EQ(valuesOf(receipts, "24"), std::make_pair(QString("37"), QString("97")));
    EXPECT_EQ(valuesOf(expenditure, "23"), std::make_pair(QString("160"), QString("160")));
}

TEST_F(FinancialStatementTest, JanuaryStartsOnTheSecondWithoutEarlierMonths)
{
    const AnnexData data = compute(1, AnnexOptions::Basis::Empenhada);
    const QList<Line> receipts = side(data, "qrReceita");
    // The receipt of January 1st is only in the year to date.
    EXPECT_EQ(valuesOf(receipts, "110000"), std::make_pair(QString("0"), QString("10")));
    // The opening movements of January 1st are the previous balance.
    EXPECT_EQ(valuesOf(receipts, "25"), std::make_pair(QString("6300"), QString("6300")));
    EXPECT_EQ(valuesOf(receipts, "2420"), std::make_pair(QString("0"), QString("0")));
    EXPECT_EQ(valuesOf(side(data, "qrDespesa"), "211104"), std::make_pair(QString("150"), QString("150")));
}

TEST_F(FinancialStatementTest, EntityAndLinkFilterEveryRule)
{
    struct Case {
        const char* entity;
        const char* group;
        const char* code;
        std::pair<QString, QString> budgetRevenue;
        std::pair<QString, QString> previousBalance;
        std::pair<QString, QString> unpaid;
    };
    // Cases cover entity alone, group alone, group with code, and code alone; entity 02 and link
    // 002/100 select the same values.
    const Case cases[] = {
        {"02 - CAMARA MUNICIPAL", "", "", {"400", "400"}, {"300", "300"}, {"500", "500"}},
        {"", "001", "", {"200.5", "310.5"}, {"6200", "6000"}, {"560", "1560"}},
        {"", "002", "100", {"400", "400"}, {"300", "300"}, {"500", "500"}},
        // A code without group: any group, that code.
        {"", "", "200", {"0", "0"}, {"5000", "5000"}, {"0", "0"}},
    };
    for (const Case& c : cases) {
        const AnnexData data = compute(3, AnnexOptions::Basis::Empenhada, QString::fromUtf8(c.entity), c.group, c.code);
        const QList<Line> receipts = side(data, "qrReceita");
        // The label names the case in failure messages, keeping empty parts between the slashes.
        const std::string label = std::string(c.entity) + "/" + c.group + "/" + c.code;
        EXPECT_EQ(valuesOf(receipts, "10"), c.budgetRevenue) << label;
        EXPECT_EQ(valuesOf(receipts, "25"), c.previousBalance) << label;
        EXPECT_EQ(valuesOf(receipts, "2420"), c.unpaid) << label;
    }
}

TEST_F(FinancialStatementTest, HeaderCarriesFrameLinkLineAndSignatures)
{
    const AnnexData consolidated = compute(3, AnnexOptions::Basis::Empenhada);
    EXPECT_EQ(consolidated.headerText(FrameLabel::Anexo), u"ANEXO IV");
    EXPECT_EQ(consolidated.headerText(FrameLabel::Periodo), u"DEMONSTRATIVO FINANCEIRO");
    EXPECT_EQ(consolidated.headerText(FrameLabel::Entidade), u"Entidade: Consolidado");
    EXPECT_EQ(consolidated.headerText(FrameLabel::Referencia), u"Referência : MARÇO DE 2012");
    EXPECT_EQ(consolidated.headerText(FrameLabel::Gestor), u"JOSÉ DA SILVA");
    EXPECT_EQ(consolidated.headerText(FrameLabel::Crc), u"CRC 1SP000001");
    // Consolidated, the Vinculo key is present but holds a null value, so the header has the slot
    // with no text.
    EXPECT_TRUE(consolidated.header.contains(FrameLabel::Vinculo));
    EXPECT_TRUE(consolidated.header.value(FrameLabel::Vinculo).isNull());

    const AnnexData linked = compute(3, AnnexOptions::Basis::Empenhada, QStringLiteral("02 - CAMARA MUNICIPAL"),
                                     QStringLiteral("002"), QStringLiteral("100"));
    // With a link chosen the header spells out VINGRUPO and VINCODIGO, and the entity name loses
    // its "02 - " prefix.
    EXPECT_EQ(linked.headerText(FrameLabel::Vinculo), u"VINGRUPO = 002 VINCODIGO = 100");
    EXPECT_EQ(linked.headerText(FrameLabel::Entidade), u"Entidade: CAMARA MUNICIPAL");
}

TEST(FinancialStatementQuestionTest, AnswerSetsTheBasisAndClosingKeepsIt)
{
    const UserMessage question = expenditureBasisQuestion();
    EXPECT_EQ(question.caption, u"KVB/ZU");
    EXPECT_EQ(question.text, u"Considerar a parte da Despesa pela PAGA ou EMPENHADA ?");
    using B = AnnexOptions::Basis;
    // Yes chooses Paga and No chooses Empenhada whatever the current basis; Cancel returns the
    // current basis unchanged.
    EXPECT_EQ(answeredBasis(MessageAnswer::Yes, B::Empenhada), B::Paga);
    EXPECT_EQ(answeredBasis(MessageAnswer::No, B::Paga), B::Empenhada);
    EXPECT_EQ(answeredBasis(MessageAnswer::Cancel, B::Paga), B::Paga);
}

} // namespace
