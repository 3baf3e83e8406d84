#include "FinancialStatementFixture.h"
#include "annexes/CashBook.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

QString money(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("-") : value.value<Money>().toText();
}

// "anterior" and the previous balance, "REG date account debit credit
// balance" per posting, "seguinte" and the next balance. The balances are
// printed as labels, never as rows: any other row shows up as "row".
QStringList lines(const AnnexData& data)
{
    QStringList list{QStringLiteral("anterior ") + money(data.totals.value(QStringLiteral("SaldoAnterior")))};
    for (const AnnexRow& row : data.rows) {
        if (row.band != AnnexRow::Band::Detail || row.dataset != u"qrMovimento") {
            list << QStringLiteral("row ") + row.dataset;
            continue;
        }
        list << QStringList{row.text(QStringLiteral("REG")),
                            row.value(QStringLiteral("DTLAN")).toDate().toString(QStringLiteral("dd/MM")),
                            row.text(QStringLiteral("CONTA")), money(row.value(QStringLiteral("DEBITO"))),
                            money(row.value(QStringLiteral("CREDITO"))), money(row.value(QStringLiteral("SALDO")))}
                    .join(u' ');
    }
    list << QStringLiteral("seguinte ") + money(data.totals.value(QStringLiteral("SaldoSeguinte")));
    return list;
}

class CashBookTest : public ::testing::Test {
protected:
    void SetUp() override { test::fillFinancialStatementData(db); }

    AnnexData compute(int option, const QString& entity = {}, const QString& group = {})
    {
        AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        selection.VGRUPO = group;
        AnnexOptions options;
        options.option = option;
        return run.compute(QStringLiteral("VII"), selection, options);
    }

    test::TestDatabase db;
    test::AnnexRun run{db};
};

TEST_F(CashBookTest, RunningBalanceNumberedFromOneOnEveryRun)
{
    // Posting CREDI is the book's debit, DEBIT its credit.
    const QStringList expected{"anterior 6500", "1 05/03 BC1 0 700 5800", "2 20/03 BC2 50 - 5850",
                               "seguinte 5850"};
    EXPECT_EQ(lines(compute(0)), expected);
    EXPECT_EQ(lines(compute(0)), expected);
}

TEST_F(CashBookTest, CashOnlyAndFilters)
{
    // The cash account has no posting in March: both balances are equal.
    EXPECT_EQ(lines(compute(1)), (QStringList{"anterior 1200", "seguinte 1200"}));
    EXPECT_EQ(lines(compute(0, QStringLiteral("02 - CAMARA"))),
              (QStringList{"anterior 300", "1 20/03 BC2 50 - 350", "seguinte 350"}));
    EXPECT_EQ(lines(compute(0, {}, QStringLiteral("001"))),
              (QStringList{"anterior 6200", "1 05/03 BC1 0 700 5500", "seguinte 5500"}));
}

// A balance near the largest amount and many postings of one cent: the
// running balance keeps every cent (a balance kept in floating point loses
// them).
TEST_F(CashBookTest, LargeBalanceAndManyCentsKeepEveryCent)
{
    db.sql(QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-02-01', "
                          "9999999990000.00, 0)"));
    for (int i = 0; i < 199; ++i)
        db.sql(QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-03-25', 0.01, 0)"));
    const QStringList book = lines(compute(0));
    ASSERT_EQ(book.size(), 1 + 2 + 199 + 1);
    EXPECT_EQ(book.first(), QStringLiteral("anterior 9999999996500"));
    EXPECT_EQ(book.at(book.size() - 2), QStringLiteral("201 25/03 BC1 0.01 0 9999999995851.99"));
    EXPECT_EQ(book.last(), QStringLiteral("seguinte 9999999995851.99"));
}

} // namespace
