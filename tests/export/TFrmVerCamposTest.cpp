/*
 * Tests the field viewer window over a small managers' file. The fixture builds the window from
 * three fixed-width records and reaches its controls by object name. The tests cover the record
 * list with its marks, the field grid of the selected record, jumping to a line and position,
 * searching, and stepping through marks. Helpers drive the window only through its spin boxes,
 * line edit and buttons. They read results back through the grids' models, the notice label and
 * currentPlace. A last test, skipped unless a screenshot folder is set, saves a picture of the
 * viewer on a generated demo file.
 */
#include "export/DemoRun.h"
#include "export/ExportFiles.h"
#include "export/FileFields.h"
#include "export/MarkColours.h"
#include "export/windows/TFrmVerCampos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// A managers' file (file 40) of three records: the second one with a letter
// in the CPF and an impossible date, the third one short.
class TFrmVerCamposTest : public ::testing::Test {
protected:
    // The first record is exactly 32 characters, so it fills the layout: positions 7-17 hold the
    // CPF and 18-25 hold 01032011. The second record puts 31022011 in that date field. The third
    // stops right after position 25, so every field from position 26 on is missing.
    TFrmVerCampos window{FileFields(exportFile(40), "00000012345678901010320111000000\r\n"
                                                    "00000098765X43210310220111000000\r\n"
                                                    "0000001234567890101032011\r\n"),
                         QStringLiteral("201001032011Gestor.txt")};

    // findChild searches all descendants by object name and yields nullptr when no widget has that
    // name.
    template <typename T> T* child(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }
    QTableView* records() { return child<QTableView>("grdRegistros"); }
    QTableView* fields() { return child<QTableView>("grdCampos"); }
    QString notice() { return child<QLabel>("lblAviso")->text(); }
    QString cell(QTableView* grid, int row, int column)
    {
        // Reads the display-role text of one cell through the grid's model rather than its painted
        // view.
        return grid->model()->index(row, column).data().toString();
    }
    // Both spin boxes are set before the click, because the button reads them. QSpinBox clamps
    // setValue to its range, which is why the tests raise the maximum before going out of range.
    void goTo(int line, int position)
    {
        child<QSpinBox>("spLinha")->setValue(line);
        child<QSpinBox>("spPosicao")->setValue(position);
        child<QPushButton>("btnIr")->click();
    }
    // A second click on btnLocalizar with the same text steps on to the next occurrence instead of
    // starting over.
    void find(const QString& text)
    {
        child<QLineEdit>("edLocalizar")->setText(text);
        child<QPushButton>("btnLocalizar")->click();
    }
};

TEST_F(TFrmVerCamposTest, ListsRecordsAndTheFieldsOfTheSelectedOne)
{
    window.show();
    // Two records carry marks: the second has a bad CPF and date, and the third is short.
    EXPECT_EQ(child<QLabel>("lblArquivo")->text(),
              QStringLiteral("40. 201001032011Gestor.txt: 3 registros, 2 com marcas (leiaute de 32 posições)"));
    ASSERT_EQ(records()->model()->rowCount(), 3);
    EXPECT_EQ(cell(records(), 0, 1), QStringLiteral("OK"));
    EXPECT_EQ(cell(records(), 1, 1), QStringLiteral("2 campos marcados"));
    EXPECT_EQ(cell(records(), 2, 1),
              QStringLiteral("registro com 25 posições; o leiaute tem 32; 2 campos marcados"));
    // Marked records get kMarkedBackground, while unmarked ones return no background at all, so
    // the view's default colour shows.
    EXPECT_EQ(records()->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), kMarkedBackground);
    EXPECT_FALSE(records()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());

    // The first record is shown at once, field by field.
    ASSERT_EQ(fields()->model()->rowCount(), 5);
    EXPECT_EQ(cell(fields(), 1, 1), QStringLiteral("CPF do Gestor"));
    // The column shows the span and the next column its width: 17 - 7 + 1 = 11.
    EXPECT_EQ(cell(fields(), 1, 2), QStringLiteral("7-17"));
    EXPECT_EQ(cell(fields(), 1, 3), QStringLiteral("11"));
    EXPECT_EQ(cell(fields(), 1, 4), QStringLiteral("12345678901"));

    // Changing the current record refreshes the field grid and moves spLinha to the 1-based line
    // number.
    records()->setCurrentIndex(records()->model()->index(1, 0));
    EXPECT_EQ(cell(fields(), 1, 4), QStringLiteral("98765X43210"));
    EXPECT_EQ(cell(fields(), 2, 5), QStringLiteral("data inválida: o formato é ddmmaaaa"));
    EXPECT_EQ(child<QSpinBox>("spLinha")->value(), 2);
}

TEST_F(TFrmVerCamposTest, GoesToALineAndPosition)
{
    window.show();
    goTo(2, 20);
    EXPECT_EQ(window.currentPlace(), (FieldPlace{1, 2}));
    EXPECT_TRUE(notice().isEmpty());

    // Past the last field: the record, and why no field.
    child<QSpinBox>("spPosicao")->setMaximum(99);
    // Without the raised maximum the spin box would clamp 40 down. A field of -1 means the record
    // was found but no field holds the position.
    goTo(1, 40);
    EXPECT_EQ(window.currentPlace(), (FieldPlace{0, -1}));
    EXPECT_EQ(notice(), QStringLiteral("A posição 40 fica depois do último campo (o leiaute tem 32 posições)."));

    child<QSpinBox>("spLinha")->setMaximum(99);
    goTo(9, 1);
    EXPECT_EQ(window.currentPlace(), (FieldPlace{0, -1}));
    EXPECT_EQ(notice(), QStringLiteral("O arquivo não tem a linha 9 (tem 3 linhas)."));
}

TEST_F(TFrmVerCamposTest, SearchAndMarksGoFromOneToTheNextAndRoundAgain)
{
    window.show();
    // The text occurs in field 2 of records 0 and 2, since record 1 holds 31022011 there.
    find(QStringLiteral("01032011"));
    EXPECT_EQ(window.currentPlace(), (FieldPlace{0, 2}));
    EXPECT_EQ(notice(), QStringLiteral("Ocorrência 1 de 2."));
    child<QPushButton>("btnLocalizar")->click();
    EXPECT_EQ(window.currentPlace(), (FieldPlace{2, 2}));
    EXPECT_EQ(notice(), QStringLiteral("Ocorrência 2 de 2."));
    // After the last occurrence the search wraps round to the first.
    child<QPushButton>("btnLocalizar")->click();
    EXPECT_EQ(window.currentPlace(), (FieldPlace{0, 2}));
    // This matches the X43 inside the second record's CPF.
    find(QStringLiteral("x43")); // letter case not looked at
    EXPECT_EQ(window.currentPlace(), (FieldPlace{1, 1}));
    find(QStringLiteral("ZZZ"));
    // A failed search leaves the place where the last search put it and only changes the notice.
    EXPECT_EQ(window.currentPlace(), (FieldPlace{1, 1}));
    EXPECT_EQ(notice(), QStringLiteral("Nenhum campo contém \"ZZZ\"."));

    auto* nextMark = child<QPushButton>("btnProximaMarca");
    // Starting from the CPF the search left selected, each click lands on a marked record's first
    // marked field. Here it goes to the short record and then round to record 1 again.
    nextMark->click();
    EXPECT_EQ(window.currentPlace(), (FieldPlace{2, 3})); // the short record's incomplete field
    nextMark->click();
    EXPECT_EQ(window.currentPlace(), (FieldPlace{1, 1}));
    EXPECT_EQ(notice(), QStringLiteral("2 campos marcados"));
}

// The viewer on the demo's January agents file, at its first marked field,
// for the README.
TEST(TFrmVerCamposScreenshot, DemoAgentsFile)
{
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    QTemporaryDir dir;
    const QString name = QStringLiteral("110301012012AgentePolitico.txt");
    // The demo files are written inside the temporary folder, which is deleted when dir goes out
    // of scope.
    const QString out = test::runDemoJanuary(dir.path());
    TFrmVerCampos viewer(FileFields::read(out + name), name);
    viewer.resize(980, 600);
    viewer.show();
    // The click puts the first marked field into view before the picture is taken.
    viewer.findChild<QPushButton*>(QStringLiteral("btnProximaMarca"))->click();
    // grab renders the widget offscreen into a pixmap, and save returns false if the file cannot
    // be written.
    EXPECT_TRUE(viewer.grab().save(QDir(folder).filePath(QStringLiteral("ver-campos.png"))));
}

} // namespace
