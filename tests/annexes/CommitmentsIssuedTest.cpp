/*
 * Checks the commitments issued annex (VIII) on the commitment list fixture. compute builds a 2012
 * month selection with optional entity, link group and code, plus the choice to hide annulments.
 * lines renders each cdsEmpEmi row, and totals the sums of VADEM, VAPAG and APAGAR. Because whole
 * text lines are compared, the order and format of rows matter as much as the amounts.
 */
#include "CommitmentListFixture.h"
#include "FinancialStatementFixture.h"
#include "annexes/CommitmentsIssued.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Null prints as "-", which is how an unpaid commitment's VAPAG appears in the expected lines.
QString money(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("-") : value.value<Money>().toText();
}

// "NEMPG UND VADEM VAPAG APAGAR NOME" per row; an empty paid value as "-".
QStringList lines(const AnnexData& data)
{
    QStringList list;
    for (const AnnexRow& row : data.rowsOf(QStringLiteral("cdsEmpEmi")))
        list << QStringList{row.text(QStringLiteral("NEMPG")), row.text(QStringLiteral("UND")),
                            money(row.value(QStringLiteral("VADEM"))), money(row.value(QStringLiteral("VAPAG"))),
                            money(row.value(QStringLiteral("APAGAR"))), row.text(QStringLiteral("NOME"))}
                    .join(u' ');
    return list;
}

QStringList totals(const AnnexData& data)
{
    return {money(data.totals.value(QStringLiteral("VADEM"))), money(data.totals.value(QStringLiteral("VAPAG"))),
            money(data.totals.value(QStringLiteral("APAGAR")))};
}

class CommitmentsIssuedTest : public ::testing::Test {
protected:
    void SetUp() override { test::fillCommitmentListData(db); }

    // hide sets hideCancellations. Group and code are assigned even when empty, which clears any
    // link.
    AnnexData compute(int month, bool hide, const QString& entity = {}, const QString& group = {},
                      const QString& code = {})
    {
        AnnexSelection selection = AnnexSelection::forMonth(month, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        selection.VGRUPO = group;
        selection.VCODIGO = code;
        AnnexOptions options;
        options.hideCancellations = hide;
        return run.compute(QStringLiteral("VIII"), selection, options);
    }

    test::TestDatabase db;
    test::AnnexRun run{db};
};

// Listed: -200 + 500 + 300.25 = 600.25 committed, 120 paid, 600.25 - 120 = 480.25 to pay. Hiding
// drops annulment row 12 and its amount, leaving two rows with 800.25 and 680.25.
TEST_F(CommitmentsIssuedTest, AnnulmentsListedOrHidden)
{
    // March: the annulment of February's commitment reduces the totals; the
    // unpaid commitment shows no paid value and its whole value to pay; the
    // parcel paid in March is taken off.
    const AnnexData listed = compute(3, false);
    EXPECT_EQ(lines(listed), (QStringList{"12 02.01.001 -200 - -200 FORNECEDOR A",
                                          "13 01.01.001 500 - 500 FORNECEDOR B",
                                          "14 02.01.001 300.25 120 180.25 FORNECEDOR B"}));
    EXPECT_EQ(totals(listed), (QStringList{"600.25", "120", "480.25"}));

    const AnnexData hidden = compute(3, true);
    EXPECT_EQ(totals(hidden), (QStringList{"800.25", "120", "680.25"}));
    EXPECT_EQ(hidden.rowsOf(QStringLiteral("cdsEmpEmi")).size(), 2);
}

// Commitment 11 is the only row dated in February; the annulment and the other commitments come
// later.
TEST_F(CommitmentsIssuedTest, PaidInTheMonthOfTheCommitment)
{
    // February's commitment was paid in March: February shows nothing paid.
    EXPECT_EQ(lines(compute(2, false)), (QStringList{"11 02.01.001 1000 - 1000 FORNECEDOR A"}));
}

TEST_F(CommitmentsIssuedTest, CarryOversAreNoCommitmentsOfTheMonth)
{
    // The carry-overs were committed in November 2011, and one is cancelled
    // in March: neither November nor March lists them.
    db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, "
                          "SUBEM, TPEM) VALUES (9, 5, 19, 200, 1, '001', '100', '2012-03-15', -30, 0, 'OR')"));
    EXPECT_TRUE(lines(compute(11, false)).isEmpty());
    // The -30 cancellation of carry-over 5 leaves March at the 600.25, 120 and 480.25 of the first
    // test.
    EXPECT_EQ(totals(compute(3, false)), (QStringList{"600.25", "120", "480.25"}));
}

// Entity 2 keeps only commitment 13. Group 001 with code 11 keeps only commitment 14, whose code
// is 110. The ppVinc header shows the group with an empty code, and stays empty without a group.
TEST_F(CommitmentsIssuedTest, LinkAndEntityFilters)
{
    EXPECT_EQ(lines(compute(3, true, QStringLiteral("02 - CAMARA"))),
              (QStringList{"13 01.01.001 500 - 500 FORNECEDOR B"}));
    EXPECT_EQ(lines(compute(3, true, {}, QStringLiteral("001"), QStringLiteral("11"))),
              (QStringList{"14 02.01.001 300.25 120 180.25 FORNECEDOR B"}));
    EXPECT_EQ(compute(3, true, {}, QStringLiteral("001")).headerText(QStringLiteral("ppVinc")),
              QStringLiteral("VINGRUPO = 001 VINCODIGO = "));
    EXPECT_TRUE(compute(3, true).headerText(QStringLiteral("ppVinc")).isEmpty());
}

} // namespace
