#include "annexes/AnnexMoney.h"
#include "annexes/CashBook.h"
#include "FinancialStatementFixture.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

QString money(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("-") : value.value<AnnexMoney>().toText();
}

// The previous balance, "REG date account debit credit balance" per posting,
// the next balance.
QStringList lines(const AnnexData& data)
{
    QStringList list;
    for (const AnnexRow& row : data.rows) {
        if (row.dataset != u"qrMovimento") {
            list << row.dataset + u' ' + money(row.value(QStringLiteral("SALDO")));
            continue;
        }
        list << QStringList{row.text(QStringLiteral("REG")),
                            row.value(QStringLiteral("DTLAN")).toDate().toString(QStringLiteral("dd/MM")),
                            row.text(QStringLiteral("CONTA")), money(row.value(QStringLiteral("DEBITO"))),
                            money(row.value(QStringLiteral("CREDITO"))), money(row.value(QStringLiteral("SALDO")))}
                    .join(u' ');
    }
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
    const QStringList expected{"qrSaldoAnt 6500", "1 05/03 BC1 0 700 5800", "2 20/03 BC2 50 - 5850",
                               "qrSaldoAtual 5850"};
    EXPECT_EQ(lines(compute(0)), expected);
    EXPECT_EQ(lines(compute(0)), expected);
}

TEST_F(CashBookTest, CashOnlyAndFilters)
{
    // The cash account has no posting in March: both balances are equal.
    EXPECT_EQ(lines(compute(1)), (QStringList{"qrSaldoAnt 1200", "qrSaldoAtual 1200"}));
    EXPECT_EQ(lines(compute(0, QStringLiteral("02 - CAMARA"))),
              (QStringList{"qrSaldoAnt 300", "1 20/03 BC2 50 - 350", "qrSaldoAtual 350"}));
    EXPECT_EQ(lines(compute(0, {}, QStringLiteral("001"))),
              (QStringList{"qrSaldoAnt 6200", "1 05/03 BC1 0 700 5500", "qrSaldoAtual 5500"}));
}

} // namespace
