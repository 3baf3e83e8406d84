/*
 * Tests the TFLista code picker, which lists the rows of one code table and lets the user pick
 * one. Each test either shows the picker directly with show() or runs it modally through
 * MostraComFundo, with a whenModal callback acting inside the dialog. The tests cover filtering by
 * code and by description, moving between the search boxes and the grid with the keyboard, a table
 * file that is missing or unreadable, and the help text. Messages go to a recording service
 * instead of the screen, so each test checks messages.shown().
 */
#include "app/ModalDriver.h"
#include "shell/windows/MostraComFundo.h"
#include "mappings/TabdefInstallation.h"
#include "mappings/windows/TFLista.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Members are built in declaration order, so setup and messages exist before picker is constructed
// from them.
class TFListaTest : public ::testing::Test {
protected:
    template <class W>
    W* child(const char* name) const
    {
        // Looks up a picker child by object name; findChild returns null when no child has that
        // name.
        return picker.findChild<W*>(QString::fromLatin1(name));
    }

    test::ModalWatchdog watchdog;
    test::TabdefInstallation setup;
    test::RecordingMessageService messages;
    TFLista picker{setup.installation(), messages};
};

TEST_F(TFListaTest, ACodeFilledByTheCallerFiltersTheListOnOpening)
{
    // The typed code "1000005" narrows the list to 9 rows, with 10000051 current. The window title
    // stays "LISTA" whatever title setTitle gets, because setTitle only fills pNome.
    picker.LISTA = CodeTable::kExtraRevenue;
    picker.setTitle(QStringLiteral("08 - Código da Receita Extra"));
    picker.setStatus(QStringLiteral("211100 - CONSIGNACOES"));
    picker.setCode(QStringLiteral("1000005"));
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("LISTA"));
    EXPECT_EQ(child<QLabel>("pNome")->text(), QStringLiteral("08 - Código da Receita Extra"));
    EXPECT_EQ(child<QLabel>("lblStatus")->text(), QStringLiteral("211100 - CONSIGNACOES"));
    EXPECT_EQ(picker.rowCount(), 9);
    EXPECT_EQ(picker.currentRow()->code, QStringLiteral("10000051"));

    // A description has no effect while a code is typed; clearing the code
    // lets it work.
    child<QLineEdit>("edPesquisa")->setText(QStringLiteral("inss"));
    // While edCodigo holds text, a search by description still leaves the 9 rows selected by the
    // code.
    child<QPushButton>("BitPesquisar")->click();
    EXPECT_EQ(picker.rowCount(), 9);
    // Clearing the code is enough to apply the description filter again; no further click on
    // BitPesquisar is needed.
    child<QLineEdit>("edCodigo")->clear();
    EXPECT_EQ(picker.rowCount(), 6);
    EXPECT_EQ(picker.currentRow()->code, QStringLiteral("10000010"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TFListaTest, KeysMoveToTheListAndEnterThereChoosesTheRow)
{
    picker.LISTA = CodeTable::kFundingSources;
    // The callback gets the picker once MostraComFundo shows it modally, and it runs inside that
    // modal loop.
    test::whenModal<TFLista>([](TFLista* window) {
        auto* description = window->findChild<QLineEdit*>(QStringLiteral("edPesquisa"));
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        description->setText(QStringLiteral("recursos transferidos"));
        QTest::keyClick(description, Qt::Key_Return);
        EXPECT_EQ(window->rowCount(), 3);
        EXPECT_TRUE(window->isVisible()) << "Enter in a search box only searches";
        QTest::keyClick(description, Qt::Key_Down);
        EXPECT_EQ(window->focusWidget(), grid);
        // The first Down only moves focus to the grid. This Down moves to the second row, and
        // Return accepts that row, so code 15 is returned.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    EXPECT_EQ(MostraComFundo(picker), kModalOk);
    EXPECT_EQ(picker.currentRow()->code, QStringLiteral("15"));
}

TEST_F(TFListaTest, WithoutTheBudgetRevenueTableTheListIsEmpty)
{
    // No kBudgetRevenue file is put into the TABDEF folder. Opening still ends with kModalOk, but
    // the list is empty and one message reports the missing file.
    picker.LISTA = CodeTable::kBudgetRevenue;
    picker.setCode(QStringLiteral("1112"));
    test::whenModal<TFLista>([](TFLista* window) {
        window->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(MostraComFundo(picker), kModalOk);
    EXPECT_EQ(picker.rowCount(), 0);
    EXPECT_FALSE(picker.currentRow().has_value());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().front().text.startsWith(QStringLiteral("Arquivo XML não encontrado")));
}

TEST_F(TFListaTest, AnInvalidTableFileIsShownAsAnError)
{
    // putInTabdef creates the TABDEF folder and a valid file, so the open below succeeds. Truncate
    // then replaces that content with bytes that cannot be parsed.
    test::putInTabdef(setup.installation(), CodeTable::kExtraExpense, {});
    QFile file(CodeTable::tabdefPath(CodeTable::kExtraExpense, setup.installation()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("garbage");
    file.close();
    picker.LISTA = CodeTable::kExtraExpense;
    picker.show();
    EXPECT_EQ(picker.rowCount(), 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().caption, QStringLiteral("Erro"));
    EXPECT_TRUE(messages.shown().front().text.contains(file.fileName()));
}

TEST_F(TFListaTest, HelpTellsToUpdateTheTables)
{
    // The help button shows exactly one Information message, which is compared field by field.
    child<QToolButton>("spHelp")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front(),
              (UserMessage{QStringLiteral("ATENÇÃO"), MessageIcon::Information,
                           QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\n\nArquivos Auxiliares "
                                          "(Tabdef)\n\nInstale o Aplicativo ")}));
}

} // namespace
