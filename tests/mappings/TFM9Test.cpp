/*
 * Tests TFM9, the window that relates accounts to codes, in each RelationshipMode. It runs on
 * RelationshipFixture, which supplies dm, db, messages and helpers that read stored values. Each
 * test opens a window, acts through buttons, F2 or pop-up actions, and then checks the grid model
 * and the database. F2 opens a TFLista modally, and a whenModal callback drives that picker. Edits
 * stay in the window's dataset until a save, so the tests compare grid values with stored ones.
 */
#include "app/ModalDriver.h"
#include "mappings/RelationshipFixture.h"
#include "mappings/TabdefInstallation.h"
#include "mappings/windows/RelationshipGridDelegate.h"
#include "mappings/windows/TFLista.h"
#include "mappings/windows/TFM9.h"
#include "support/Printers.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kvbzu;

namespace {

class TFM9Test : public test::RelationshipFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the fixture's database and data are ready before the saved
        // outcome is reset.
        RelationshipFixture::SetUp();
        // Every window test starts without the outcome of another test's save.
        RelationshipSaveMemory::program().refusedRows = 0;
    }

    template <class W>
    static W* child(const QWidget& window, const char* name)
    {
        // A missing child is recorded as a failure that names it, but the test goes on and the
        // null pointer is still returned.
        W* found = window.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    test::ModalWatchdog watchdog;
};

TEST_F(TFM9Test, EachModeShowsItsTabListAndTexts)
{
    // Budget revenue mode shows one tab, the corrected label (1112.04.10 was corrected) and the
    // classification button, three entities with the consolidated one first, and two grid rows.
    TFM9 budget(dm, RelationshipMode::BudgetRevenue);
    budget.show();
    EXPECT_EQ(budget.windowTitle(), QStringLiteral("Relacionamento da Receita Orçamentária"));
    EXPECT_EQ(child<QLabel>(budget, "pNome")->text(), QStringLiteral("   08 - Relacionamento da Receita Orçamentária"));
    auto* pages = child<QTabWidget>(budget, "PageControl");
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("tabOrcamentaria"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("RECEITA ORÇAMENTÁRIA"));
    EXPECT_TRUE(child<QLabel>(budget, "lblCorrigido")->isVisible()) << "1112.04.10 was corrected";
    EXPECT_TRUE(child<QPushButton>(budget, "btnClassificacao")->isVisible());
    auto* entities = child<QComboBox>(budget, "cboEnt");
    ASSERT_EQ(entities->count(), 3);
    EXPECT_EQ(entities->currentText(), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(child<QTableView>(budget, "Grid")->model()->rowCount(), 2);
    EXPECT_EQ(texts(), QStringList{kSaved});

    // Extra expense mode hides lblCorrigido and btnClassificacao. Its grid has six columns: column
    // 0 holds a check state and column 2 holds the BALCO code.
    TFM9 expense(dm, RelationshipMode::ExtraExpense);
    expense.show();
    EXPECT_EQ(expense.windowTitle(), QStringLiteral("Relacionamento da Despesa Extra Orçamentária"));
    EXPECT_EQ(child<QTabWidget>(expense, "PageControl")->widget(0)->objectName(), QStringLiteral("tDespesa"));
    EXPECT_FALSE(child<QLabel>(expense, "lblCorrigido")->isVisible());
    EXPECT_FALSE(child<QPushButton>(expense, "btnClassificacao")->isVisible());
    const QAbstractItemModel* grid = child<QTableView>(expense, "Grid")->model();
    QStringList titles;
    // Collects the horizontal header texts in column order, so they can be compared as one list.
    for (int column = 0; column < grid->columnCount(); ++column)
        titles << grid->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("KVB"), QStringLiteral("PLANO KVB"), QStringLiteral("BALCO"),
                                   QStringLiteral("FICHA"), QStringLiteral("NOME"), QStringLiteral("COD DESPESA")}));
    EXPECT_EQ(grid->data(grid->index(0, 2)).toString(), QStringLiteral("21120001"));
    EXPECT_EQ(grid->data(grid->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

TEST_F(TFM9Test, F2RelatesTheAccountWithTheCodePickedAndSaveWritesIt)
{
    // Three budget revenue codes are installed. Two of them start with 1112, the prefix taken from
    // the first account.
    test::putInTabdef(db.installation(), CodeTable::kBudgetRevenue,
                      {{QStringLiteral("11120200"), QStringLiteral("IPTU")},
                       {QStringLiteral("11120210"), QStringLiteral("IPTU TERRITORIAL")},
                       {QStringLiteral("11130000"), QStringLiteral("ITBI")}});
    TFM9 window(dm, RelationshipMode::BudgetRevenue);
    window.show();
    auto* grid = child<QTableView>(window, "Grid");
    // The label pads the code and name with 17 leading spaces.
    EXPECT_EQ(child<QLabel>(window, "lblKVB")->text(), QString(17, u' ') + QStringLiteral("11120200  IPTU"));

    test::whenModal<TFLista>([](TFLista* picker) {
        EXPECT_EQ(picker->LISTA, CodeTable::kBudgetRevenue);
        EXPECT_EQ(picker->findChild<QLineEdit*>(QStringLiteral("edCodigo"))->text(), QStringLiteral("1112"));
        EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("1112.02.00 - IPTU"));
        // The picker opens with edCodigo prefilled with "1112". Only the two codes that match are
        // listed, and selecting row 1 picks 11120210.
        EXPECT_EQ(picker->rowCount(), 2);
        picker->findChild<QTableView*>(QStringLiteral("DBGrid1"))->selectRow(1);
        picker->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    // The callback is registered before F2 because the picker's modal loop runs inside this key
    // press.
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 1)).toString(), QStringLiteral("11120210"));
    EXPECT_EQ(child<QLabel>(window, "lblKVB")->text(), QString(17, u' ') + QStringLiteral("11120210  IPTU TERRITORIAL"));
    // The grid and label already show the new code, but the database keeps 11120200 until
    // btnSalvar is clicked.
    EXPECT_EQ(stored("RECDIS", 1), QStringLiteral("11120200")) << "written only on save";

    // "&Voltar" in the picker changes nothing.
    test::whenModal<TFLista>(
        [](TFLista* picker) { picker->findChild<QPushButton*>(QStringLiteral("btncancelar"))->click(); });
    // Leaving the picker with btncancelar leaves column 1 at the code picked before.
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 1)).toString(), QStringLiteral("11120210"));

    // Earlier messages are cleared, so only the message from this save is checked.
    messages.clear();
    child<QPushButton>(window, "btnSalvar")->click();
    EXPECT_EQ(stored("RECDIS", 1), QStringLiteral("11120210"));
    EXPECT_EQ(texts(), QStringList{kSaved});
}

TEST_F(TFM9Test, VoltarDropsWhatWasNotSaved)
{
    TFM9 window(dm, RelationshipMode::ExtraRevenue);
    window.show();
    // btnMarcar marks every row. The two rows of this mode give two pending changes.
    child<QPushButton>(window, "btnMarcar")->click();
    EXPECT_EQ(window.list().dataset().changeCount(), 2);
    // Voltar hides the window, discards the pending changes and leaves no transaction open, so
    // EXP_KVB stays "N".
    child<QPushButton>(window, "btnVoltar")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(stored("RECDIS", 10, "EXP_KVB"), QStringLiteral("N"));
    EXPECT_FALSE(dm.Conexao().inTransaction());

    // The pop-up menu's command saves at once.
    TFM9 again(dm, RelationshipMode::ExtraRevenue);
    again.show();
    auto* grid = child<QTableView>(again, "Grid");
    // The grid's pop-up command is found by its text. Unlike btnMarcar, it writes to the database
    // at once.
    for (QAction* action : grid->actions())
        if (action->text() == QStringLiteral("Marcar Todos os Itens"))
            action->trigger();
    EXPECT_EQ(stored("RECDIS", 10, "EXP_KVB"), QStringLiteral("S"));
}

TEST_F(TFM9Test, MissingCourtCodesArePaintedRed)
{
    test::putInTabdef(db.installation(), CodeTable::kExtraRevenue, {{QStringLiteral("10000010"), QStringLiteral("INSS")}});
    // Clears the code of FICHA 11, which gives the account without a code in row 0.
    db.sql(QStringLiteral("UPDATE RECDIS SET BALCO_KVB = '' WHERE FICHA = 11"));
    TFM9 window(dm, RelationshipMode::ExtraRevenue);
    window.show();
    auto* grid = child<QTableView>(window, "Grid");
    auto* delegate = qobject_cast<RelationshipGridDelegate*>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Column 1 of the grid holds the code.
    const int code = 1;
    // Row 0: account 111101 without code; row 1: 211100 with a known code.
    EXPECT_EQ(delegate->missingCodeBackground(0, code, false), RelationshipGridDelegate::kMissingCode);
    // When the row is not highlighted, only the code column of a row without a code is painted.
    // Other columns get an invalid colour, which means default painting.
    EXPECT_FALSE(delegate->missingCodeBackground(0, code + 1, false).isValid());
    // With the highlight argument true, other columns of that row get the highlighted colour.
    EXPECT_EQ(delegate->missingCodeBackground(0, code + 1, true), RelationshipGridDelegate::kMissingCodeHighlighted);
    EXPECT_FALSE(delegate->missingCodeBackground(1, code, true).isValid());

    // relate changes only the in-memory list. A code that is absent from the installed table
    // (10000099) counts as missing, just like an empty code.
    window.list().relate(1, QStringLiteral("10000099"));
    EXPECT_EQ(delegate->missingCodeBackground(1, code, false), RelationshipGridDelegate::kMissingCode);
}

// KVBZU_RELATIONSHIP_SCREENSHOTS=<folder> saves pictures of the relationship
// window in its budget and extra-budget revenue modes and of the code picker,
// for looking at the layout.
TEST_F(TFM9Test, Screenshots)
{
    // Runs only when the variable names a folder; otherwise the test is skipped.
    const QString folder = qEnvironmentVariable("KVBZU_RELATIONSHIP_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_RELATIONSHIP_SCREENSHOTS not set";
    const auto save = [&folder](QWidget& window, const char* name) {
        // Pending events are processed so the window is laid out and painted before grab. A failed
        // write makes save return false.
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QString::fromLatin1(name))));
    };

    // courtCode holds SQL text with its quotes: '' is an empty code, and nullptr is passed to
    // revenue as null.
    const struct {
        int ficha;
        const char* codre;
        const char* name;
        const char* courtCode;
    } budget[] = {{3, "1112.02.00.02", "IPTU - Imposto Predial e Territorial Urbano", "'11120201'"},
                  {4, "1112.04.31", "IRRF - Rendimentos do Trabalho", "'1112.04.31'"},
                  {5, "1113.05.01", "ISSQN - Imposto sobre Serviços", nullptr},
                  {6, "1721.01.02", "Cota-Parte do Fundo de Participação dos Municípios", "'17210102'"},
                  {7, "1722.01.01", "Cota-Parte do ICMS", "''"},
                  {8, "1325.01.00", "Remuneração de Depósitos Bancários", "'13250100'"}};
    for (const auto& b : budget) {
        db.sql(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('%1', '%2')")
                   .arg(QString::fromLatin1(b.codre), QString::fromUtf8(b.name)));
        revenue(b.ficha, 1, "N", b.codre, "", b.courtCode);
    }
    test::putInTabdef(db.installation(), CodeTable::kBudgetRevenue,
                      {{QStringLiteral("11120200"), QStringLiteral("IPTU")},
                       {QStringLiteral("11120201"), QStringLiteral("IPTU - Principal")},
                       {QStringLiteral("11120431"), QStringLiteral("IRRF - Rendimentos do Trabalho")},
                       {QStringLiteral("11130501"), QStringLiteral("ISSQN - Principal")},
                       {QStringLiteral("17210102"), QStringLiteral("Cota-Parte do FPM")}});
    // Marks the fichas that are not multiples of 3, so both states appear. For example 4, 5, 7 and
    // 8 are marked, while 3 and 6 are not.
    db.sql(QStringLiteral("UPDATE RECDIS SET EXP_KVB = 'S' WHERE MOD(FICHA, 3) <> 0"));
    TFM9 budgetWindow(dm, RelationshipMode::BudgetRevenue);
    budgetWindow.resize(1000, 560);
    budgetWindow.show();
    save(budgetWindow, "relationship-tfm9-receita-orcamentaria.png");

    test::putInTabdef(db.installation(), CodeTable::kExtraRevenue, CodeTable::builtIn(CodeTable::kExtraRevenue).rows());
    for (int ficha = 30; ficha < 40; ++ficha) {
        // For fichas 30 to 39, 50 + ficha % 30 gives 50 to 59. Ficha 34, for example, gets
        // '10000054'.
        const QByteArray code = "'100000" + QByteArray::number(50 + ficha % 30) + "'";
        // Odd fichas pass 12 and even ones pass 1. Multiples of 3 (30, 33, 36, 39) get account
        // 211400 and the others 211300. Multiples of 4 (32, 36) get no code.
        revenue(ficha, ficha % 2 ? 12 : 1, "S", "9000.00.00", ficha % 3 ? "211300" : "211400",
                ficha % 4 ? code.constData() : nullptr);
    }
    db.sql(QStringLiteral("UPDATE RECDIS SET EXP_KVB = 'S' WHERE MOD(FICHA, 3) <> 0"));
    TFM9 extraWindow(dm, RelationshipMode::ExtraRevenue);
    extraWindow.resize(1000, 560);
    extraWindow.show();
    auto* grid = child<QTableView>(extraWindow, "Grid");
    // Row 1, column 1 is made current so the highlighted colours show up in the picture.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    save(extraWindow, "relationship-tfm9-receita-extra.png");

    TFLista picker(db.installation(), messages);
    picker.LISTA = CodeTable::kExtraRevenue;
    picker.setTitle(QStringLiteral("08 - Código da Receita Extra"));
    picker.setStatus(QStringLiteral("9000.00.00 - CONSIGNACOES"));
    // The description is set before show and the search is clicked after it, so the filtered list
    // is what gets captured.
    picker.findChild<QLineEdit*>(QStringLiteral("edPesquisa"))->setText(QStringLiteral("consigna"));
    picker.show();
    picker.findChild<QPushButton*>(QStringLiteral("BitPesquisar"))->click();
    save(picker, "relationship-tflista.png");
}

// "Corrigir" on a relationship finding: the account it names becomes the
// current row; a key of no account leaves the first row current.
TEST_F(TFM9Test, OpensAtTheAccountAFindingNames)
{
    const struct {
        RelationshipMode mode;
        const char* key;
        int row;
    } cases[] = {
        {RelationshipMode::BudgetRevenue, "1112.04.10", 1},
        {RelationshipMode::BudgetRevenue, "1112.02.00", 0},
        {RelationshipMode::ExtraRevenue, "211100", 1},
        {RelationshipMode::ExtraRevenue, "999999", 0},
    };
    // Each case builds a fresh window and calls openAtAccount before show. It then checks that the
    // view and the dataset agree on the current row, and reject closes the window before the next
    // case.
    for (const auto& c : cases) {
        TFM9 window(dm, c.mode);
        window.openAtAccount(QString::fromLatin1(c.key));
        window.show();
        EXPECT_EQ(child<QTableView>(window, "Grid")->currentIndex().row(), c.row) << c.key;
        EXPECT_EQ(window.list().dataset().currentRow(), c.row) << c.key;
        window.reject();
    }
}

} // namespace
