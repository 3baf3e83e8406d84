/*
 * Tests the TfrmCosulta lookup. An empty search runs filtro alone. Any other search runs filtro,
 * then campo, then the text upper-cased, wrapped in % and quoted with doubled apostrophes. Ok and
 * Voltar over the backdrop give kModalOk with the chosen row, or kModalCancel. A failing statement
 * shows an error and leaves no rows. The fixture inserts three agents, one of them with an
 * apostrophe in the name, and sets the statement before each test.
 */
#include "app/ModalDriver.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TfrmCosulta.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"
#include "util/funcoes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

class TfrmCosultaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QuotedSql keeps the apostrophe in the first name from ending the literal.
        for (const char* name : {"JOAO D'AVILA", "MARIA DAVILA", "PEDRO SOUZA"})
            fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, %1)")
                            .arg(QuotedSql(QString::fromUtf8(name))));
        lookUp.filtro = QStringLiteral("SELECT CODIGO, NOME FROM KVBZU_AGENTEPOLITICO ");
        lookUp.campo = QStringLiteral(" WHERE UPPER(NOME) LIKE ");
        lookUp.setStatement(lookUp.filtro);
    }
    void search(const QString& text)
    {
        lookUp.findChild<QLineEdit*>(QStringLiteral("ED"))->setText(text);
        lookUp.findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
    }

    test::ModalWatchdog watchdog;
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm{fixture.installation(), messages, [] {}};
    TfrmCosulta lookUp{dm};
};

TEST_F(TfrmCosultaTest, SearchTextEntersTheStatementQuotedAndUpperCased)
{
    lookUp.show();
    EXPECT_EQ(lookUp.rowCount(), 3);

    search(QStringLiteral("d'av"));
    // For example, "d'av" becomes '%D''AV%', which matches only JOAO D'AVILA.
    EXPECT_EQ(lookUp.statement(), lookUp.filtro + lookUp.campo + QStringLiteral("'%D''AV%'"));
    ASSERT_EQ(lookUp.rowCount(), 1);
    EXPECT_EQ(lookUp.currentRecord().value(QStringLiteral("NOME")).toString(), QStringLiteral("JOAO D'AVILA"));

    // The quote is doubled, so the OR stays inside the pattern: no name matches, and zero rows
    // come back instead of all three.
    search(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(lookUp.rowCount(), 0);

    search(QString());
    EXPECT_EQ(lookUp.statement(), lookUp.filtro);
    EXPECT_EQ(lookUp.rowCount(), 3);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TfrmCosultaTest, OkGivesTheChosenRowOverTheBackdrop)
{
    test::whenModal<TfrmCosulta>([](TfrmCosulta* window) {
        auto* grid = window->findChild<QTableView*>(QStringLiteral("Grid"));
        EXPECT_EQ(grid->property("tag").toInt(), 99);
        grid->selectRow(2);
        window->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(MostraComFundo(lookUp), kModalOk);
    EXPECT_EQ(lookUp.currentRecord().value(QStringLiteral("NOME")).toString(), QStringLiteral("PEDRO SOUZA"));

    test::whenModal<TfrmCosulta>(
        [](TfrmCosulta* window) { window->findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click(); });
    EXPECT_EQ(MostraComFundo(lookUp), kModalCancel);
}

TEST_F(TfrmCosultaTest, AFailingStatementLeavesTheListClosed)
{
    lookUp.filtro = QStringLiteral("SELECT NADA FROM TABELA_INEXISTENTE");
    lookUp.show();
    // The three rows come from the statement set in SetUp. Only the search below builds a
    // statement from the broken filtro.
    EXPECT_EQ(lookUp.rowCount(), 3);
    search(QString());
    EXPECT_EQ(lookUp.rowCount(), 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro"));
}

} // namespace
