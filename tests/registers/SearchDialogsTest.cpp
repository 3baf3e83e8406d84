/*
 * Exercises the agent, budget unit and entity search dialogs. The helpers drive a dialog the way a
 * user does: they pick an option, type into edTexto and press Return, then read the result dataset
 * and the status-bar position. A dialog is either shown directly and inspected, or run through
 * MostraComFundo with a modal handler armed beforehand. That handler searches, picks a row and
 * accepts, after which the modal result and chosenRow are checked. The last test samples grid
 * pixels to check the row colours.
 */
#include "shell/windows/MostraComFundo.h"
#include "registers/RegisterFixture.h"
#include "registers/TypedCode.h"
#include "registers/windows/TFrmPesqAgentePublico.h"
#include "registers/windows/TFrmPesqUnidadeOrc.h"
#include "registers/windows/TFrmPesquisaEmpresa.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>

using namespace kvbzu;

namespace {

class SearchDialogsTest : public test::RegisterFixture {
protected:
    // Keys are appended to whatever edTexto already holds, so callers clear it between searches.
    // Return is what starts the search.
    static void search(OptionSearchDialog& dialog, const char* option, const QString& text)
    {
        child<QRadioButton>(dialog, option)->click();
        QTest::keyClicks(child<QLineEdit>(dialog, "edTexto"), text);
        QTest::keyClick(child<QLineEdit>(dialog, "edTexto"), Qt::Key_Return);
    }
    // Values of one field in the dataset's row order, joined by commas. An empty result gives an
    // empty string.
    static QString found(const ClientDataset& result, const char* field)
    {
        QStringList values;
        for (int row = 0; row < result.recordCount(); ++row)
            values << result.value(row, result.fieldIndex(QString::fromLatin1(field))).toString();
        return values.join(u',');
    }
    // The position text is the first label found in the status bar, shaped like " Registro 1 de
    // 2".
    static QString position(const QWidget& dialog)
    {
        return child<QStatusBar>(dialog, "StatusBar")->findChild<QLabel*>()->text();
    }
};

TEST_F(SearchDialogsTest, AgentSearchByCodeOrNameWords)
{
    insertAgent(1, QStringLiteral("JOSE SILVA"), QStringLiteral("4"));
    insertAgent(2, QStringLiteral("JOANA D'ARC SILVEIRA"), QStringLiteral("5"));
    insertAgent(3, QStringLiteral("ANTONIO JOSE SILVA"), QStringLiteral("1"));
    insertAgent(4, QStringLiteral("JOAO SOUZA"), QStringLiteral("2"));
    TFrmPesqAgentePublico dialog(dm);
    showActive(dialog);
    // Before any search the result is not open and nothing is chosen. The starts-with option is
    // checked by default.
    EXPECT_FALSE(dialog.result().isActive());
    EXPECT_FALSE(dialog.chosenRow().has_value());
    EXPECT_TRUE(child<QRadioButton>(dialog, "rbComecaCom")->isChecked());

    // The text is split at ';'. The name must begin with the first piece and also hold the second,
    // in any letter case. ANTONIO JOSE SILVA fails the beginning, and JOAO SOUZA lacks "si".
    search(dialog, "rbComecaCom", QStringLiteral("jo;si"));
    EXPECT_EQ(found(dialog.result(), "NOME"), QStringLiteral("JOSE SILVA,JOANA D'ARC SILVEIRA"));
    EXPECT_EQ(found(dialog.result(), "TIPO"), QStringLiteral("VEREADOR-PRESIDENTE,SECRETARIO MUNICIPAL"));
    // A search that finds rows hands the focus to the grid.
    EXPECT_EQ(QApplication::focusWidget(), child<QTableView>(dialog, "Grid"));
    EXPECT_EQ(position(dialog), QStringLiteral(" Registro 1 de 2"));
    child<QPushButton>(dialog, "btnProximo")->click();
    EXPECT_EQ(position(dialog), QStringLiteral(" Registro 2 de 2"));
    // chosenRow follows the grid's current row, which here is the second one found, code 2.
    ASSERT_TRUE(dialog.chosenRow().has_value());
    EXPECT_EQ(dialog.chosenRow()->codigo, 2);

    child<QLineEdit>(dialog, "edTexto")->clear();
    // With the contains option each piece may sit anywhere, so codes 1 and 3 match because they
    // hold both JOSE and SILVA.
    search(dialog, "rbContem", QStringLiteral("jose;silva"));
    EXPECT_EQ(found(dialog.result(), "CODIGO"), QStringLiteral("1,3"));
    child<QLineEdit>(dialog, "edTexto")->clear();
    search(dialog, "rbContem", QStringLiteral("D'ARC"));
    EXPECT_EQ(found(dialog.result(), "CODIGO"), QStringLiteral("2"));
    child<QLineEdit>(dialog, "edTexto")->clear();
    // Quotes in the text are matched as plain characters, so this finds nothing and the position
    // reads 0 de 0.
    search(dialog, "rbContem", QStringLiteral("' OR ''='"));
    EXPECT_EQ(dialog.result().recordCount(), 0);
    EXPECT_EQ(position(dialog), QStringLiteral(" Registro 0 de 0"));

    child<QLineEdit>(dialog, "edTexto")->clear();
    // Spaces around a code are ignored, and no message is shown.
    search(dialog, "rbCodigo", QStringLiteral(" 3 "));
    EXPECT_EQ(found(dialog.result(), "NOME"), QStringLiteral("ANTONIO JOSE SILVA"));
    EXPECT_TRUE(messages.shown().empty());

    child<QLineEdit>(dialog, "edTexto")->clear();
    // A code that is not a plain number shows the numeric-code message and keeps the previous
    // result, agent 3.
    search(dialog, "rbCodigo", QStringLiteral("3 OR 1=1"));
    EXPECT_EQ(shownTexts(), QStringList{kCodigoNumericoMessage});
    EXPECT_EQ(found(dialog.result(), "NOME"), QStringLiteral("ANTONIO JOSE SILVA"));

    child<QLineEdit>(dialog, "edTexto")->clear();
    // A blank code under the code option lists all four agents instead of warning.
    search(dialog, "rbCodigo", QStringLiteral("  "));
    EXPECT_EQ(found(dialog.result(), "CODIGO"), QStringLiteral("1,2,3,4"));
}

TEST_F(SearchDialogsTest, UnitSearchAndTheChosenRowOverTheBackdrop)
{
    insertUnit(QStringLiteral("1020030"), QStringLiteral("SAUDE"));
    insertUnit(QStringLiteral("0020010"), QStringLiteral("GABINETE DO PREFEITO"));
    insertUnit(QStringLiteral("0020020"), QStringLiteral("SECRETARIA DE SAUDE"));
    insertUnit(QStringLiteral("9999990"), QStringLiteral("CAMARA"), 99);
    TFrmPesqUnidadeOrc dialog(dm);

    // Armed before MostraComFundo runs the dialog modally. The handler searches several times,
    // then accepts with Return in the grid.
    test::whenModal<TFrmPesqUnidadeOrc>([](TFrmPesqUnidadeOrc* window) {
        // The dialog opens with the focus in the search text.
        EXPECT_EQ(window->focusWidget(), window->findChild<QLineEdit*>(QStringLiteral("edTexto")));
        search(*window, "rbContem", QString());
        // An empty contains search lists every unit except the one inserted with PODER 99, in code
        // order. The code shown is five characters taken from the stored one: 0020010 becomes
        // 02001.
        EXPECT_EQ(found(window->result(), "CODLO"), QStringLiteral("02001,02002,02003"));
        search(*window, "rbContem", QStringLiteral("saude"));
        // Matching ignores letter case. SECRETARIA DE SAUDE (stored 0020020) comes before SAUDE
        // (stored 1020030).
        EXPECT_EQ(found(window->result(), "NOME"), QStringLiteral("SECRETARIA DE SAUDE,SAUDE"));
        window->findChild<QLineEdit*>(QStringLiteral("edTexto"))->clear();
        // The code option matches the beginning of the whole accounting code.
        search(*window, "rbCodigo", QStringLiteral("10"));
        // "10" matches the stored code 1020030, which is shown as 02003.
        EXPECT_EQ(found(window->result(), "CODLO"), QStringLiteral("02003"));
        QTest::keyClick(window->findChild<QTableView*>(QStringLiteral("Grid")), Qt::Key_Return);
    });
    // Return in the grid accepts the dialog and makes its current row, the SAUDE unit, the
    // chosenRow. No message is shown.
    EXPECT_EQ(MostraComFundo(dialog), kModalOk);
    ASSERT_TRUE(dialog.chosenRow().has_value());
    EXPECT_EQ(dialog.chosenRow()->codlo, QStringLiteral("02003"));
    EXPECT_EQ(dialog.chosenRow()->nome, QStringLiteral("SAUDE"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SearchDialogsTest, EntitySearchListsEveryEntityWithItsCourtCode)
{
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CAMARA MUNICIPAL', NULL)"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 12345)"));
    TFrmPesquisaEmpresa dialog(dm);
    test::whenModal<TFrmPesquisaEmpresa>([](TFrmPesquisaEmpresa* window) {
        auto* grid = window->findChild<QTableView*>(QStringLiteral("Grid"));
        // The grid carries a tag property of 99, and its third column is titled MORVEX.
        EXPECT_EQ(grid->property("tag").toInt(), 99);
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("MORVEX"));
        // Rows come with EMPRESA 1 first, although EMPRESA 2 was inserted first.
        EXPECT_EQ(found(window->result(), "NOME"), QStringLiteral("PREFEITURA,CAMARA MUNICIPAL"));
        const QRect second = grid->visualRect(grid->model()->index(1, 1));
        // The click makes the second row current, and the double click on it accepts the dialog.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    });
    EXPECT_EQ(MostraComFundo(dialog), kModalOk);
    ASSERT_TRUE(dialog.chosenRow().has_value());
    EXPECT_EQ(dialog.chosenRow()->empresa, 2);
    EXPECT_EQ(dialog.chosenRow()->nome, QStringLiteral("CAMARA MUNICIPAL"));
    // A NULL CODAUDESP reaches chosenRow as an empty value.
    EXPECT_TRUE(dialog.chosenRow()->codaudesp.isEmpty());

    // The same dialog object runs modally a second time, and btnVoltar closes it with
    // kModalCancel.
    test::whenModal<TFrmPesquisaEmpresa>(
        [](TFrmPesquisaEmpresa* window) { window->findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click(); });
    EXPECT_EQ(MostraComFundo(dialog), kModalCancel);
}

TEST_F(SearchDialogsTest, SearchGridsPaintTheirRowsInTheirOwnTones)
{
    insertAgent(1, QStringLiteral("ANA"));
    insertAgent(2, QStringLiteral("BETO"));
    insertAgent(3, QStringLiteral("CARLOS"));
    TFrmPesqAgentePublico dialog(dm);
    showActive(dialog);
    search(dialog, "rbComecaCom", QString());
    auto* grid = child<QTableView>(dialog, "Grid");
    // Focus is cleared so the picture shows the grid's unfocused painting. Each sample is taken 3
    // pixels in from the right edge of column 2, halfway down the row, away from the text.
    grid->clearFocus();
    const QImage picture = grid->viewport()->grab().toImage();
    const auto colourOfRow = [&](int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        return picture.pixelColor(cell.right() - 3, cell.center().y());
    };
    EXPECT_EQ(colourOfRow(0), QColor(247, 222, 156)); // the current row
    // Apart from the current row, the remaining rows alternate between two tones.
    EXPECT_EQ(colourOfRow(1), QColor(247, 247, 239));
    EXPECT_EQ(colourOfRow(2), QColor(239, 239, 230));
}

} // namespace
