/*
 * Tests the two windows that relate local codes to the court's MORVEX codes: TFrmRelacionarFonte
 * edits funding links stored in VINCODIGO, and TFMorveEntidade edits entity codes stored in
 * TABEMPRESA.CODAUDESP. Each test opens a window on the Tdm of LinkFixture, edits cells through
 * the grid's model, clicks the window's buttons, and then checks both the messages recorded by
 * RecordingMessageService and what the database now holds. Edits stay pending in the window's
 * dataset until a save, and "Voltar" drops whatever is still pending. A dialog that a window opens
 * modally is driven by a handler given to whenModal before the action that opens it.
 */
#include "app/ModalDriver.h"
#include "mappings/LinkFixture.h"
#include "mappings/TabdefInstallation.h"
#include "mappings/windows/TFLista.h"
#include "mappings/windows/TFMorveEntidade.h"
#include "mappings/windows/TFrmRelacionarFonte.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace kvbzu;

namespace {

// Adds read-back helpers for the two stored codes and a way to edit grid cells the way the
// delegate would.
class CodeMappingWindowsTest : public test::LinkFixture {
protected:
    // A column of one row as stored ("<null>" for null).
    QString stored(const QString& statement)
    {
        QSqlQuery q = db.sql(statement);
        if (!q.next())
            return QStringLiteral("<no row>");
        // A null column is reported as "<null>", so a code that was never saved can be told apart
        // both from an empty string and from a missing row.
        return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
    }
    QString courtCode(const char* group, const char* code)
    {
        // Group and code are pasted into the query as text, e.g. ("001", "002") selects the link
        // with VINGRUPO '001' and VINCODIGO '002'.
        return stored(QStringLiteral("SELECT VINCODIGO_KVB FROM VINCODIGO WHERE VINGRUPO = '%1' AND VINCODIGO = '%2'")
                          .arg(QString::fromLatin1(group), QString::fromLatin1(code)));
    }
    QString entityCode(int entity)
    {
        return stored(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = %1").arg(entity));
    }
    // Edits through the model's setData; a false result means the model refused the value, either
    // because the column is read-only or because the text was rejected.
    static bool type(QTableView* grid, int row, int column, const QString& text)
    {
        return grid->model()->setData(grid->model()->index(row, column), text);
    }

    // The message text that every successful save is expected to show.
    static inline const QString kSaved = QStringLiteral("Alteração Salva Com Sucesso!");
    test::ModalWatchdog watchdog;
};

// The first window is built before the court's table exists and is destroyed at the end of its
// scope, so the second window reads the table only after putInTabdef has written it.
TEST_F(CodeMappingWindowsTest, FundingCodesCheckedAgainstTheCourtTable)
{
    {
        // Without the court's table only empty codes are missing.
        TFrmRelacionarFonte window(dm);
        window.show();
        // pnKVB is the court-description panel; it stays hidden when there is no court table to
        // describe codes from.
        EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("pnKVB"))->isVisible());
        EXPECT_EQ(window.list().courtCodeState(2), CourtCodeState::Known);
        EXPECT_EQ(window.list().courtCodeState(1), CourtCodeState::Empty);
    }
    // Writes the built-in funding list into the installation's Tabdef folder, where the window
    // looks for the court's table.
    test::putInTabdef(db.installation(), CodeTable::kFundingSources, CodeTable::builtIn(CodeTable::kFundingSources).rows());
    TFrmRelacionarFonte window(dm);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Relacionamento dos Vinculos de Aplicação com a Tabelas do MORVEX"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Grid"));
    ASSERT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" MORVEX "));
    EXPECT_EQ(grid->model()->data(grid->model()->index(2, 1)).toString(), QStringLiteral("002 010"));
    // The label shows the description of the current row's court code after 17 leading spaces.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblKVB"))->text(),
              QString(17, u' ') + QStringLiteral("Recursos do FUNDEB - Magistério (60%)"));
    EXPECT_EQ(window.list().courtCodeState(0), CourtCodeState::Known);
    EXPECT_EQ(window.list().courtCodeState(2), CourtCodeState::NotInTable) << "5.1 is 51, not in the table";

    // Row 2 holds a code that is missing from the table, so making it current clears the label
    // rather than keeping the previous description.
    grid->setCurrentIndex(grid->model()->index(2, 0));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblKVB"))->text(), QString());
    EXPECT_FALSE(type(grid, 2, 1, QStringLiteral("999 999"))) << "only the court code accepts typing";
}

TEST_F(CodeMappingWindowsTest, FundingCodePickedOrTypedIsSavedByLink)
{
    test::putInTabdef(db.installation(), CodeTable::kFundingSources, CodeTable::builtIn(CodeTable::kFundingSources).rows());
    TFrmRelacionarFonte window(dm);
    window.show();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Grid"));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // The picker runs its own modal loop once F2 is pressed, so its handler has to be registered
    // first; it selects the fifth row and confirms it.
    test::whenModal<TFLista>([](TFLista* picker) {
        EXPECT_EQ(picker->LISTA, CodeTable::kFundingSources);
        EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("001 002 - SEM USO"));
        picker->findChild<QTableView*>(QStringLiteral("DBGrid1"))->selectRow(4);
        picker->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    QTest::keyClick(grid, Qt::Key_F2);
    // The expected value is read from the built-in list, so the test does not depend on the exact
    // code at position 4.
    const QString picked = CodeTable::builtIn(CodeTable::kFundingSources).rows().at(4).code;
    EXPECT_EQ(grid->model()->data(grid->model()->index(1, 0)).toString(), picked);
    // A code the court's table lacks is kept, and marked.
    ASSERT_TRUE(type(grid, 4, 0, QStringLiteral("77")));
    EXPECT_EQ(window.list().courtCodeState(4), CourtCodeState::NotInTable);
    // The picked code so far lives only in the window's dataset; VINCODIGO still holds null.
    EXPECT_EQ(courtCode("001", "002"), QStringLiteral("<null>")) << "written only on save";

    // One save writes every pending change: the picked code for 001/002, the typed 77 for 003/001,
    // while 001/001 keeps its "05".
    window.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
    EXPECT_EQ(texts(), QStringList{kSaved});
    EXPECT_EQ(courtCode("001", "002"), picked);
    EXPECT_EQ(courtCode("003", "001"), QStringLiteral("77"));
    EXPECT_EQ(courtCode("001", "001"), QStringLiteral("05"));
    // The description is stored next to the code, and it matches the status shown by the picker.
    EXPECT_EQ(stored(QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '001' AND VINCODIGO = '002'")),
              QStringLiteral("SEM USO"));
}

// A save where one row is refused reports a single error, writes the other rows, and leaves the
// refused row pending.
TEST_F(CodeMappingWindowsTest, RefusedFundingCodeIsExplainedAndKeptWhileTheOthersAreSaved)
{
    TFrmRelacionarFonte window(dm);
    window.show();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Grid"));
    // One character more than the column holds, so the database rejects this row when it is saved.
    ASSERT_TRUE(type(grid, 0, 0, QStringLiteral("12345"))); // one character too many for the column
    ASSERT_TRUE(type(grid, 1, 0, QStringLiteral("08")));
    window.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro"));
    // The error text begins with this fixed line and a carriage return, followed by the details.
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Ocorreram Problemas...\r")));
    EXPECT_EQ(courtCode("001", "002"), QStringLiteral("08"));
    EXPECT_EQ(courtCode("001", "001"), QStringLiteral("05"));
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), QStringLiteral("12345"));
    // Only the refused row is still counted as a change; the saved "08" is no longer pending.
    EXPECT_EQ(window.list().dataset().changeCount(), 1);

    // "&Voltar" drops it, and the database keeps its code.
    window.findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.list().dataset().changeCount(), 0);
    EXPECT_EQ(courtCode("001", "001"), QStringLiteral("05"));
    EXPECT_FALSE(dm.Conexao().inTransaction());
}

TEST_F(CodeMappingWindowsTest, EntityCodeTypedSavedOrDropped)
{
    // Entity 1 starts with court code 10 and entity 2 with none, so a save can be shown to touch
    // only the edited row.
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 10)"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"));
    TFMorveEntidade window(dm);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Relacionamento das Entidades Contábeis (VORA - MORVEX)"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Grid"));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Código MORVEX"));
    // The name column is read-only, so setData refuses it.
    EXPECT_FALSE(type(grid, 0, 1, QStringLiteral("OUTRO NOME")));

    // A non-numeric code is refused as it is typed: one "Erro" message is shown and nothing
    // becomes pending.
    EXPECT_FALSE(type(grid, 1, 2, QStringLiteral("12A")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro"));
    EXPECT_EQ(window.list().dataset().changeCount(), 0);

    messages.clear();
    ASSERT_TRUE(type(grid, 1, 2, QStringLiteral("20")));
    // In this window "OK" saves the changes and the window stays open.
    window.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(texts(), QStringList{kSaved});
    EXPECT_TRUE(window.isVisible()) << "the window stays open after a save";
    EXPECT_EQ(entityCode(2), QStringLiteral("20"));
    EXPECT_EQ(entityCode(1), QStringLiteral("10"));

    // A pending 99 for entity 1 is dropped by "Voltar", so the stored 10 survives and no
    // transaction is left open.
    ASSERT_TRUE(type(grid, 0, 2, QStringLiteral("99")));
    window.findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click();
    EXPECT_EQ(entityCode(1), QStringLiteral("10"));
    EXPECT_FALSE(dm.Conexao().inTransaction());
}

} // namespace
