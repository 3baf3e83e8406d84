/*
 * Checks annex "XII", the remains to pay of 2012, over the commitment list fixture. compute sets
 * entity, link group and code on the selection and the allYears option. lines turns detail rows
 * into "NEMPG VADEM APAGAR" text and group footers into "sub:" lines, so each expectation checks
 * order, grouping and sums at once. Later tests change DESPES before computing to show how a
 * missing link group and empty data are handled.
 */
#include "CommitmentListFixture.h"
#include "FinancialStatementFixture.h"
#include "annexes/AnnexFrameTexts.h"
#include "annexes/RemainsToPay.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// "band:NEMPG VADEM APAGAR" per row, footers as "sub:group/code VADEM APAGAR".
QStringList lines(const AnnexData& data)
{
    QStringList list;
    for (const AnnexRow& row : data.rows) {
        // Values go through Money::toText, so "300.25" keeps its cents and whole sums such as
        // "1000" print without decimals.
        const QString amounts = row.value(QStringLiteral("VADEM")).value<Money>().toText() + u' '
                                + row.value(QStringLiteral("APAGAR")).value<Money>().toText();
        // Footers are recognised by their band, not by a missing NEMPG.
        if (row.band == AnnexRow::Band::GroupFooter)
            list << QStringLiteral("sub:%1/%2 ").arg(row.text(QStringLiteral("VINGRUPO")), row.text(QStringLiteral("VINCODIGO")))
                        + amounts;
        else
            list << row.text(QStringLiteral("NEMPG")) + u' ' + amounts;
    }
    return list;
}

class RemainsToPayTest : public ::testing::Test {
protected:
    void SetUp() override { test::fillCommitmentListData(db); }

    AnnexData compute(bool allYears, const QString& entity = {}, const QString& group = {}, const QString& code = {})
    {
        // Always March 2012; allYears is the only option set.
        AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        selection.VGRUPO = group;
        selection.VCODIGO = code;
        AnnexOptions options;
        options.allYears = allYears;
        return run.compute(QStringLiteral("XII"), selection, options);
    }

    test::TestDatabase db;
    test::AnnexRun run{db};
};

TEST_F(RemainsToPayTest, BudgetCommitmentsGroupedByLink)
{
    const AnnexData data = compute(false);
    // 1: 1000 - 200 annulled - 400 paid; 4: 300.25 - 120, grouped by its
    // allocation's link; the allocation without group, the extra-budget ones
    // and April's commitment are out.
    EXPECT_EQ(lines(data), (QStringList{"11 1000 400", "14 300.25 180.25", "sub:001/100 1300.25 580.25",
                                        "13 500 500", "sub:002/200 500 500"}));
    // Totals add the footers, 1300.25 + 500 = 1800.25 demanded and 580.25 + 500 = 1080.25 to pay;
    // footer 001/100 itself is 1000 + 300.25 and 400 + 180.25.
    EXPECT_EQ(data.totals.value(QStringLiteral("VADEM")).value<Money>().toText(), QStringLiteral("1800.25"));
    EXPECT_EQ(data.totals.value(QStringLiteral("APAGAR")).value<Money>().toText(), QStringLiteral("1080.25"));
    EXPECT_EQ(data.headerText(FrameLabel::Referencia), QStringLiteral("Exercício : 2012"));
    EXPECT_EQ(data.headerText(FrameLabel::Periodo), QStringLiteral("RELAÇÃO DE RESTOS A PAGAR"));
}

TEST_F(RemainsToPayTest, AllYearsAddsExtraBudgetOfAccount3211)
{
    // Commitment 15 joins group 001/100 ahead of 11, raising its footer by 90 to 1390.25 and
    // 670.25.
    EXPECT_EQ(lines(compute(true)),
              (QStringList{"15 90 90", "11 1000 400", "14 300.25 180.25", "sub:001/100 1390.25 670.25",
                           "13 500 500", "sub:002/200 500 500"}));
}

TEST_F(RemainsToPayTest, LinkAndEntityFilters)
{
    // The code is matched on the commitment as a prefix, the group on the allocation.
    EXPECT_EQ(lines(compute(false, {}, QStringLiteral("001"), QStringLiteral("1"))),
              (QStringList{"11 1000 400", "14 300.25 180.25", "sub:001/100 1300.25 580.25"}));
    // With code "11" only commitment 14 is left, though its footer still shows the allocation's
    // code 100.
    EXPECT_EQ(lines(compute(false, {}, QStringLiteral("001"), QStringLiteral("11"))),
              (QStringList{"14 300.25 180.25", "sub:001/100 300.25 180.25"}));
    // The entity text "02 - CAMARA" selects only the second entity's commitment.
    EXPECT_EQ(lines(compute(false, QStringLiteral("02 - CAMARA"))), (QStringList{"13 500 500", "sub:002/200 500 500"}));
    // A group typed with a quote is a value, not SQL.
    EXPECT_TRUE(compute(false, {}, QStringLiteral("0' OR '1'='1")).rows.isEmpty());
}

TEST_F(RemainsToPayTest, CommitmentWithoutLinkGroupIsLeftOut)
{
    // Without VINGRUPO on commitment 4 its row leaves, and footer 001/100 falls to commitment 11's
    // 1000 and 400.
    db.sql(QStringLiteral("UPDATE DESPES SET VINGRUPO = NULL WHERE PKEMP = 4"));
    EXPECT_EQ(lines(compute(false)),
              (QStringList{"11 1000 400", "sub:001/100 1000 400", "13 500 500", "sub:002/200 500 500"}));
}

TEST_F(RemainsToPayTest, NothingToPayLaysOutTheNoDataPage)
{
    db.sql(QStringLiteral("DELETE FROM DESPES"));
    const AnnexData data = compute(false);
    EXPECT_TRUE(data.rows.isEmpty());
    // An empty result still lays out one page.
    EXPECT_EQ(layOutAnnexXII(data).pages.size(), 1);
}

} // namespace
