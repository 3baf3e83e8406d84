/*
 * Checks annex "IX", the payments of March 2012, over the commitment list fixture plus five
 * RATEIO_PAGAMENTO rows. compute sets the budgetPayments and extraPayments options, which together
 * choose the rows listed and the TIPO header label. lines flattens each row to text for
 * comparison. The second test calls hasUnapportionedPayments directly with run.dm and adds a
 * DESSUB parcel to flip its answer.
 */
#include "CommitmentListFixture.h"
#include "FinancialStatementFixture.h"
#include "annexes/PaymentsMade.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

QString money(const QVariant& value)
{
    // A null value prints "-", so a missing discount stays distinct from a zero one.
    return value.isNull() ? QStringLiteral("-") : value.value<Money>().toText();
}

// "NEMPG VAPAG DESCO NROCHEQUE DTPAG" per row.
QStringList lines(const AnnexData& data)
{
    QStringList list;
    // DTPAG keeps only day and month, as every case is in 2012.
    for (const AnnexRow& row : data.rows)
        list << QStringList{row.text(QStringLiteral("NEMPG")), money(row.value(QStringLiteral("VAPAG"))),
                            money(row.value(QStringLiteral("DESCO"))), row.text(QStringLiteral("NROCHEQUE")),
                            row.value(QStringLiteral("DTPAG")).toDate().toString(QStringLiteral("dd/MM"))}
                    .join(u' ');
    return list;
}

class PaymentsMadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::fillCommitmentListData(db);
        // The two rows of commitment 1 share cheque 000123 and show as one line, 300 + 100 = 400
        // paid and 10 + 5 = 15 discount; the April row of commitment 3 falls outside March; the
        // NULL discount of commitment 5 prints "-".
        for (const char* statement : {
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (1, NULL, 'BC1', '000123', '2012-03-05', 300, 10)",
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (1, NULL, 'BC1', '000123', '2012-03-05', 100, 5)",
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (4, 1, 'BC1', 'descon-77', '2012-03-22', 120, 15)",
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (5, NULL, 'CX1', '000124', '2012-03-01', 90, NULL)",
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (3, NULL, 'BC2', '000200', '2012-04-01', 50, 0)",
             })
            db.sql(QString::fromUtf8(statement));
    }

    AnnexData compute(bool budget, bool extra)
    {
        AnnexOptions options;
        options.budgetPayments = budget;
        options.extraPayments = extra;
        return run.compute(QStringLiteral("IX"), AnnexSelection::forMonth(3, QStringLiteral("2012")), options);
    }

    test::TestDatabase db;
    test::AnnexRun run{db};
};

TEST_F(PaymentsMadeTest, TypesChooseRowsAndLabel)
{
    const QString budget1 = QStringLiteral("11 400 15 000123 05/03");
    // A discount document carries no discount, whatever its case.
    const QString budget2 = QStringLiteral("14 120 0 descon-77 22/03");
    const QString extra = QStringLiteral("15 90 - 000124 01/03");
    struct Case {
        bool budget, extra;
        QString label;
        QStringList rows;
    } cases[] = {
        {true, false, QStringLiteral("ORÇAMENTÁRIA"), {budget1, budget2}},
        {false, true, QStringLiteral("EXTRA ORÇAMENTÁRIA"), {extra}},
        {true, true, QString(), {budget1, budget2, extra}},
        {false, false, QStringLiteral("Orçamentário"), {budget1, budget2, extra}},
    };
    // Both options on or both off list all three rows; the label is empty with both on and
    // "Orçamentário" with both off.
    for (const Case& c : cases) {
        const AnnexData data = compute(c.budget, c.extra);
        EXPECT_EQ(data.headerText(QStringLiteral("TIPO")), c.label) << c.budget << c.extra;
        EXPECT_EQ(lines(data), c.rows) << c.budget << c.extra;
    }
    const AnnexData budgetOnly = compute(true, false);
    // Budget totals: 400 + 120 = 520 paid, and 15 + 0 = 15 discount, since the discount document
    // counts as zero.
    EXPECT_EQ(money(budgetOnly.totals.value(QStringLiteral("VAPAG"))), QStringLiteral("520"));
    EXPECT_EQ(money(budgetOnly.totals.value(QStringLiteral("DESCO"))), QStringLiteral("15"));
}

TEST_F(PaymentsMadeTest, UnapportionedPaymentsOfTheMonth)
{
    // The March parcel of commitment 4 is apportioned; a second one is not.
    EXPECT_FALSE(hasUnapportionedPayments(run.dm, AnnexSelection::forMonth(3, QStringLiteral("2012"))));
    // Parcel 2 of commitment 4, paid on 31 March, has no RATEIO_PAGAMENTO row, so March turns true
    // while February stays false.
    db.sql(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) "
                          "VALUES (4, 2, '2012-03-20', 50, '2012-03-31', 50)"));
    EXPECT_TRUE(hasUnapportionedPayments(run.dm, AnnexSelection::forMonth(3, QStringLiteral("2012"))));
    EXPECT_FALSE(hasUnapportionedPayments(run.dm, AnnexSelection::forMonth(2, QStringLiteral("2012"))));
}

} // namespace
