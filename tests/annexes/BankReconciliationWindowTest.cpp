#include "annexes/AnnexWindowFixture.h"
#include "annexes/windows/TFrmpesqconta.h"
#include "annexes/windows/TfrmAnexo_I_Novo.h"
#include "app/ModalDriver.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "reports/ReportPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Every account heading of a report, in order; the no-data text when empty.
QStringList accountHeadings(const ReportDocument& document)
{
    QStringList headings;
    // Only the text before the first " | " is kept, so headings compare without the rest of their
    // line. A report with no account yields its no-data line instead.
    for (const ReportPage& page : document.pages)
        for (const QString& line : test::pageLines(page))
            if (line.startsWith(QStringLiteral("Nº DA CONTA")) || line.startsWith(QStringLiteral("Não há dados")))
                headings << line.section(QStringLiteral(" | "), 0, 0);
    return headings;
}

class BankReconciliationWindowTest : public ::testing::Test {
protected:
    // db must stay declared before run, which is built on it; the body fills the tables
    // afterwards.
    BankReconciliationWindowTest() : run(db)
    {
        test::fillEntities(db);
        test::fillBankAccounts(db);
    }

    test::TestDatabase db;
    test::AnnexRun run;
    test::ModalWatchdog watchdog;
};

TEST_F(BankReconciliationWindowTest, EntryOpensTheWindowAndPreviewsTheAccountsAsked)
{
    test::RecordingSelection recorded(run.dm);
    TfrmAnexosKVB& selection = *recorded.window;
    const std::vector<ReportDocument>& previews = recorded.previews;
    // Index 1 chooses entity 01, which the account window shows in its title and uses to filter
    // the accounts.
    selection.cboEnt()->setCurrentIndex(1);

    QString heading;
    test::whenModal<TfrmAnexo_I_Novo>([&heading](TfrmAnexo_I_Novo* window) {
        heading = test::child<QLabel>(window, "lblTitulo")->text();
        auto* account = test::child<QLineEdit>(window, "edConta");
        // Blank: every account of the entity; then one account; then an
        // existing account of another entity, which the entity leaves out.
        for (const char* typed : {"", "BC1", "BC2"}) {
            account->setText(QString::fromLatin1(typed));
            // Leaving the field finds each typed account, so the text stays; BC2 exists, although
            // its entity is 2.
            window->edContaExit();
            EXPECT_EQ(account->text(), QString::fromLatin1(typed));
            // Each OK records one preview, so three reports arrive while the window stays open
            // until BitVoltar.
            test::child<QPushButton>(window, "BitOk")->click();
        }
        test::child<QPushButton>(window, "BitVoltar")->click();
    });
    selection.lstMunicipaisClick(0);

    EXPECT_EQ(heading, u" Conciliação Bancária - (Empresa: 01)");
    EXPECT_TRUE(run.messages.shown().empty());
    ASSERT_EQ(previews.size(), 3u);
    // A blank account gives BC1 and BC3 of entity 1, with BC3 under the name of bank 104; BC2
    // belongs to the other entity.
    EXPECT_EQ(accountHeadings(previews[0]),
              QStringList({QStringLiteral("Nº DA CONTA / BANCO: BC1 / BANCO UM"),
                           QStringLiteral("Nº DA CONTA / BANCO: BC3 / BANCO DOIS")}));
    EXPECT_EQ(accountHeadings(previews[1]), QStringList{QStringLiteral("Nº DA CONTA / BANCO: BC1 / BANCO UM")});
    // BC2 passes the field check, but the entity leaves it out, so the report holds only the
    // no-data text.
    EXPECT_EQ(accountHeadings(previews[2]), QStringList{QStringLiteral("Não há dados para emitir o relatório.")});
    // Running the entry marks it in the selection list.
    EXPECT_TRUE(selection.isMarked(0));
}

// An account that reaches "OK" without leaving the field (Enter on the
// default button) is refused with a message, not reported empty.
TEST_F(BankReconciliationWindowTest, UnknownAccountAtOkIsToldAndNothingPreviewed)
{
    test::RecordingSelection recorded(run.dm);
    test::whenModal<TfrmAnexo_I_Novo>([](TfrmAnexo_I_Novo* window) {
        test::child<QLineEdit>(window, "edConta")->setText(QStringLiteral("ZZ9"));
        test::child<QPushButton>(window, "BitOk")->click();
        test::child<QPushButton>(window, "BitVoltar")->click();
    });
    recorded.window->lstMunicipaisClick(0);

    // OK checks the account itself, so nothing is previewed and one message names ZZ9.
    EXPECT_TRUE(recorded.previews.empty());
    ASSERT_EQ(run.messages.shown().size(), 1u);
    EXPECT_EQ(run.messages.shown().front().text, QStringLiteral("Conta bancária não encontrada: ZZ9"));
}

TEST_F(BankReconciliationWindowTest, UnknownAccountIsClearedAndTheSearchRemembersTheChoice)
{
    QString lastAccount;
    std::vector<QString> printed;
    // lastAccount is passed by reference to the window and its searches; this is how the account
    // chosen here is remembered for the next search.
    TfrmAnexo_I_Novo window(run.dm, QStringLiteral("00"), lastAccount,
                            [&printed](const QString& account) { printed.push_back(account); });
    auto* account = test::child<QLineEdit>(&window, "edConta");

    QString caption;
    QString listed;
    // Code 00 opens a consolidated search, as its caption shows, listing all three accounts. Row 2
    // is BC3, chosen with Enter.
    test::whenModal<TFrmpesqconta>([&](TFrmpesqconta* search) {
        caption = search->windowTitle();
        listed = test::accountsOf(search->accounts());
        auto* grid = test::child<QTableView>(search, "Grid");
        grid->setCurrentIndex(grid->model()->index(2, 0));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    account->setText(QStringLiteral("ZZ9"));
    // ZZ9 is unknown, so leaving the field opens the search answered above.
    window.edContaExit();
    EXPECT_EQ(caption, u"Pesquisa de contas    Conta Bancária - (Consolidado)");
    EXPECT_EQ(listed, u"BC1,BC2,BC3");
    EXPECT_EQ(account->text(), u"BC3");
    EXPECT_EQ(lastAccount, u"BC3");

    // The next search opens on the account chosen before; leaving it with
    // "&Voltar" keeps the field.
    account->setText(QStringLiteral("BC1"));
    int current = -1;
    test::whenModal<TFrmpesqconta>([&current](TFrmpesqconta* search) {
        // currentRow shows that the search opened on BC3, the account held in lastAccount, not on
        // the BC1 now in the field.
        current = search->accounts().currentRow();
        test::child<QPushButton>(search, "btnVoltar")->click();
    });
    window.btnPesquisaClick();
    EXPECT_EQ(current, 2);
    EXPECT_EQ(account->text(), u"BC1");
    // OK passes the field's account to the print callback once.
    test::child<QPushButton>(&window, "BitOk")->click();
    EXPECT_EQ(printed, std::vector<QString>{QStringLiteral("BC1")});
}

TEST_F(BankReconciliationWindowTest, SearchNarrowsByEachFilterField)
{
    QString lastAccount;
    // Code 01 limits the search to entity 1, so BC2 never appears in this test.
    TFrmpesqconta search(run.dm, QStringLiteral("01"), lastAccount);
    search.show();
    EXPECT_EQ(search.windowTitle(), u"Pesquisa de contas    Conta Bancária - (Empresa: 01)");
    auto* types = test::child<QListWidget>(&search, "ENS");
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->item(0)->text(), u"CORRENTE");
    EXPECT_EQ(types->item(1)->text(), u"D'AGUA");
    // Before any search the accounts come as BC1,BC3; each search below lists them by resource
    // instead.
    EXPECT_EQ(test::accountsOf(search.accounts()), u"BC1,BC3");

    struct Case {
        const char* field;
        const char* text;
        const char* found;
    };
    // The entity's accounts, ordered by resource (AGUA before MOVIMENTO).
    const Case cases[] = {
        {"EDITCONTA", "", "BC3,BC1"},
        {"EDITCONTA", "bc1", "BC1"},
        {"editRECUR", "mov", "BC1"},
        {"editbanco", "104", "BC3"},
        {"edbalco", "3112", "BC1"},
        {"edVingrupo", "0 1", "BC3,BC1"}, // a blank stands for any character
        {"edVingrupo", "002", ""},         // BC2 is the other entity's
        {"edVinCodigo", "2", "BC3"},
    };
    // The cases show that matching ignores case ("bc1" finds BC1). They also show "3112" finds
    // BC1's BALCO 311201 but not BC3's 312101.
    for (const Case& c : cases) {
        // Only one filter is filled at a time.
        for (QLineEdit* field : search.findChildren<QLineEdit*>())
            field->clear();
        auto* field = test::child<QLineEdit>(&search, c.field);
        field->setText(QString::fromUtf8(c.text));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(test::accountsOf(search.accounts()), QString::fromLatin1(c.found)) << c.field << " " << c.text;
    }

    // Ticking a type searches at once; a type with an apostrophe is quoted.
    for (QLineEdit* field : search.findChildren<QLineEdit*>())
        field->clear();
    // Checking an item runs the search without Enter. D'AGUA alone finds BC3; with both types
    // checked, both accounts appear in resource order.
    types->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(test::accountsOf(search.accounts()), u"BC3");
    types->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(test::accountsOf(search.accounts()), u"BC3,BC1");
    EXPECT_TRUE(run.messages.shown().empty());
}

TEST_F(BankReconciliationWindowTest, UnknownLinkIsToldAndTheLinkSearchFillsTheFields)
{
    QString lastAccount;
    TFrmpesqconta search(run.dm, QStringLiteral("00"), lastAccount);
    search.show();
    auto* group = test::child<QLineEdit>(&search, "edVingrupo");
    auto* code = test::child<QLineEdit>(&search, "edVinCodigo");

    // Links of groups 001 and 002 both start with 00, so leaving the field shows no warning.
    group->setText(QStringLiteral("00"));
    search.edVingrupoExit();
    EXPECT_TRUE(run.messages.shown().empty());

    test::whenModal<TFrmPesquisaVinculo>([](TFrmPesquisaVinculo* links) {
        EXPECT_TRUE(links->selectLink(QStringLiteral("001"), QStringLiteral("200")));
        test::child<QPushButton>(links, "btnOK")->click();
    });
    // No link of a group starting with 00 has a code starting with 9. The exit warns, naming both
    // texts, then opens the link search; its choice of 001/200 fills both fields and their name
    // labels.
    code->setText(QStringLiteral("9"));
    search.edVinCodigoExit();
    ASSERT_EQ(run.messages.shown().size(), 1u);
    EXPECT_EQ(run.messages.shown()[0].caption, u"Atenção");
    EXPECT_EQ(run.messages.shown()[0].text,
              u"Não existem vinculos iniciando com grupo \"00\" e subgrupo iniciando com \"9\"");
    EXPECT_EQ(group->text(), u"001");
    EXPECT_EQ(code->text(), u"200");
    EXPECT_EQ(test::child<QLabel>(&search, "lblVinGrupoNome")->text(), u"LIVRE");
    EXPECT_EQ(test::child<QLabel>(&search, "lblVinCodigoNome")->text(), u"SAUDE");

    // Rejected, the link search leaves the typed 7 in place after its warning.
    test::whenModal<TFrmPesquisaVinculo>([](TFrmPesquisaVinculo* links) { links->reject(); });
    group->setText(QStringLiteral("7"));
    search.edVingrupoExit();
    ASSERT_EQ(run.messages.shown().size(), 2u);
    EXPECT_EQ(run.messages.shown()[1].text, u"Não existem vinculos iniciando com 7");
    EXPECT_EQ(group->text(), u"7");
}

} // namespace
