/*
 * Computes Annex I, the bank reconciliation, for March 2012 over a small fixture and compares each
 * printed row with an expected list, using the texts built by lines(). The fixture class fills the
 * tables in SetUp. compute() builds the selection and options for one account, entity and link
 * group. Other tests check which accounts are chosen, that an unknown account stops the run with a
 * message, and how layOutAnnexI places the result on pages.
 */
#include "annexes/AnnexStopped.h"
#include "annexes/FinancialStatementFixture.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;
using test::AnnexRun;

namespace {

// Bank account BC1 (entity 1) with a deposit already credited by the bank,
// one not yet credited, a cheque not yet debited and a later debit; BC2 of
// entity 2 with another link; BC3 without movement; a cash account, which
// has no reconciliation.
void fillReconciliationData(test::TestDatabase& db)
{
    // CX1 is the cash account, BC2 belongs to entity 2 and the April debit falls after March, so
    // none of them may appear in an entity-1 March report; only the 1 March deposit carries a
    // reconciliation date.
    const QStringList statements{
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')",
        "INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO UM')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO, VINGRUPO, VINCODIGO) VALUES ('BC1', 1, '001', '311201', '001', '100')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO, VINGRUPO, VINCODIGO) VALUES ('BC2', 2, '001', '311201', '002', '100')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO, VINGRUPO, VINCODIGO) VALUES ('BC3', 1, '001', '311201', '001', '200')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO, VINGRUPO, VINCODIGO) VALUES ('CX1', 1, '001', '311101', '001', '100')",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT, DTCONCILIA) VALUES ('BC1', '2012-03-01', 1000, 0, '2012-03-02')",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-03-10', 200, 0)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CHEQN, CREDI, DEBIT) VALUES ('BC1', '2012-03-20', '123', 0, 150)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-04-01', 0, 50)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC2', '2012-02-01', 300, 0)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

// A null prints as "empty" and a zero as "0", so the expected lines can tell a total with no
// amounts from one that adds up to zero.
QString money(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("empty") : value.value<Money>().toText();
}

// Each printed row as one text: group rows with their balances and totals,
// detail rows with kind, date, document, amounts and description.
QStringList lines(const AnnexData& data)
{
    QStringList lines;
    for (const AnnexRow& row : data.rows) {
        switch (row.band) {
        case AnnexRow::Band::GroupHeader:
            lines << QStringLiteral("CONTA %1 %2 inicial %3")
                         .arg(row.text("CONTA"), row.text("NOME"), money(row.value("SALDO_INICIAL")));
            break;
        case AnnexRow::Band::GroupFooter:
            // Footers of the GRUPO group carry the totals of one kind of pending item; any other
            // footer closes an account with its final balance.
            if (row.group == u"GRUPO")
                lines << QStringLiteral("TOTAL %1 debit %2 credit %3")
                             .arg(row.text("GRUPO"), money(row.value("DEBIT")), money(row.value("CREDIT")));
            else
                lines << QStringLiteral("final %1").arg(money(row.value("SALDO_FINAL")));
            break;
        case AnnexRow::Band::Detail:
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(row.text("GRUPO"), row.value("DATA").toDate().toString(Qt::ISODate), row.text("CHEQUE"),
                              money(row.value("CREDIT")), money(row.value("DEBIT")), money(row.value("SALDO")),
                              row.text("DESCRICAO"));
            break;
        }
    }
    return lines;
}

class BankReconciliationTest : public ::testing::Test {
protected:
    void SetUp() override { fillReconciliationData(db); }

    // An empty entity skips chooseEntity, and the second test shows that every bank account of
    // both entities is then reported. VGRUPO is assigned on every call, blank or not.
    AnnexData compute(const QString& account, const QString& entity = {}, const QString& group = {})
    {
        AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        selection.VGRUPO = group;
        AnnexOptions options;
        options.account = account;
        return run.compute(QStringLiteral("I"), selection, options);
    }

    test::TestDatabase db;
    AnnexRun run{db};
};

TEST_F(BankReconciliationTest, AllAccountsOfAnEntityWithPendingItems)
{
    // BC1 starts at 1050, its March movement of 1000 + 200 - 150. Removing the deposit the bank
    // has not credited gives 850, and adding back the cheque it has not debited gives 1000. That
    // is the final balance, equal to the one reconciled deposit.
    const QStringList expected{
        "CONTA BC1 BANCO UM inicial 1050",
        "2 2012-03-10  200 0 850 Depósitos Contabilizados e não Creditados em Banco",
        "TOTAL 2 debit 0 credit 200",
        "3 2012-03-20 123 0 150 1000 Cheques Emitidos e ainda não debitados pelo Banco",
        "TOTAL 3 debit 150 credit empty",
        "final 1000",
        // Without movement: only the opening and closing balances.
        "CONTA BC3 BANCO UM inicial 0",
        "final 0",
    };
    EXPECT_EQ(lines(compute({}, QStringLiteral("01 - PREFEITURA MUNICIPAL"))), expected);
}

TEST_F(BankReconciliationTest, AccountLinkAndEntityChooseTheAccounts)
{
    const auto accounts = [](const AnnexData& data) {
        QStringList list;
        for (const AnnexRow& row : data.rows)
            if (row.band == AnnexRow::Band::GroupHeader)
                list << row.text(QStringLiteral("CONTA"));
        return list;
    };
    // With no filters, all three bank accounts are listed and CX1 is not; an account or a link
    // group narrows the list to one.
    EXPECT_EQ(accounts(compute({})), (QStringList{"BC1", "BC2", "BC3"}));
    EXPECT_EQ(accounts(compute(QStringLiteral("BC3"))), QStringList{"BC3"});
    EXPECT_EQ(accounts(compute({}, {}, QStringLiteral("002"))), QStringList{"BC2"});
    // An account of another entity than the chosen one gives no rows.
    EXPECT_TRUE(compute(QStringLiteral("BC2"), QStringLiteral("01 - PREFEITURA MUNICIPAL")).rows.isEmpty());
    // Apostrophes in the link are values, not statement text.
    EXPECT_TRUE(compute({}, {}, QStringLiteral("0' OR '1'='1")).rows.isEmpty());
}

TEST_F(BankReconciliationTest, AccountNoBankAccountHasStopsWithAMessage)
{
    // An unknown account and one containing an apostrophe must both stop the run with
    // AnnexStopped, whose message repeats the text as typed; returning normally is a failure.
    for (const char* account : {"BC9", "BC1' OR '1'='1"}) {
        try {
            compute(QString::fromUtf8(account));
            ADD_FAILURE() << account << " was reported";
        } catch (const AnnexStopped& stopped) {
            EXPECT_EQ(stopped.userMessage().text, QStringLiteral("Conta bancária não encontrada: ") + QString::fromUtf8(account));
        }
    }
}

} // namespace

#include "annexes/BankReconciliation.h"
#include "reports/ReportPages.h"
#include "reports/engine/ReportPdf.h"

namespace {

TEST_F(BankReconciliationTest, LaysOutOnPages)
{
    // All three accounts are laid out, and BC3, which has no movement, is looked for on the first
    // page.
    const ReportDocument document = layOutAnnexI(compute({}));
    EXPECT_FALSE(document.pages.isEmpty());
    // An account with only its opening and closing lines still prints its
    // heading and both balances.
    const QStringList lines = test::pageLines(document.pages.first());
    const qsizetype heading = lines.indexOf(QStringLiteral("Nº DA CONTA / BANCO: BC3 / BANCO UM"));
    ASSERT_GE(heading, 0) << lines.join(u'\n').toStdString();
    // Amounts print with a dot for thousands and a comma for decimals, so BC1's final balance of
    // 1000 reads 1.000,00.
    EXPECT_EQ(lines.mid(heading + 1, 2), (QStringList{"SALDO INICIAL: 0,00", "SALDO FINAL: 0,00"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("SALDO FINAL: 1.000,00"))) << lines.join(u'\n').toStdString();
    // The PDF is written only when KVBZU_ANNEX_PDF_DIR is set; the checks above do not depend on
    // it.
    if (!qEnvironmentVariableIsEmpty("KVBZU_ANNEX_PDF_DIR"))
        renderToPdf(document, qEnvironmentVariable("KVBZU_ANNEX_PDF_DIR") + QStringLiteral("/anexo-i.pdf"));
}

} // namespace
