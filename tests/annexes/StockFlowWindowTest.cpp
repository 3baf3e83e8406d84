/*
 * Drives the stock flow window TFAnexo_II_Novo and its destination search TFrmPesqDestino through
 * Qt widgets found by object name. The first test opens the window from the annex selection list,
 * acts on the modal inside a whenModal callback, and checks the previews that RecordingSelection
 * collects. The second test builds the window directly with a print callback that records the
 * month, the destination and the byEntity flag. The search keeps its option in Duzevoz.ini, which
 * duzevoz reads back.
 */
#include "annexes/AnnexWindowFixture.h"
#include "annexes/windows/TFAnexo_II_Novo.h"
#include "annexes/windows/TFrmPesqDestino.h"
#include "reports/ReportPages.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvbzu;
using test::child;

namespace {

// The lines of a preview's first page that name the unit, the reference or
// the material, or tell that there is nothing to print.
QStringList linesOf(const ReportDocument& document)
{
    QStringList found;
    // Only the first page is searched, so the checks assume the relevant lines fit on it.
    for (const QString& line : test::pageLines(document.pages.first()))
        if (line.startsWith(QStringLiteral("UNIDADE/SETOR")) || line.contains(QStringLiteral("Referência"))
            || line.startsWith(QStringLiteral("ARROZ")) || line.startsWith(QStringLiteral("Não há dados")))
            found << line;
    return found;
}

class StockFlowWindowTest : public ::testing::Test {
protected:
    // run is built in the initialiser list from db, which is declared before it and so already
    // exists.
    StockFlowWindowTest() : run(db)
    {
        test::fillEntities(db);
        test::fillDestinations(db);
    }

    QString duzevoz() const
    {
        // Returns an empty string when the file cannot be opened; simplified joins its lines, so
        // "[FrmPesqDestino]" and "OPC=0" compare as one line with a space.
        QFile file(db.installation().fileInFolder(QStringLiteral("Duzevoz.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).simplified() : QString();
    }

    test::TestDatabase db;
    test::AnnexRun run;
    test::ModalWatchdog watchdog;
};

TEST_F(StockFlowWindowTest, EntryOpensTheWindowWhoseMonthAndUnitDecideTheData)
{
    test::RecordingSelection recorded(run.dm);
    TfrmAnexosKVB& selection = *recorded.window;
    const std::vector<ReportDocument>& previews = recorded.previews;

    QString caption, month, name;
    bool unitBoxHidden = false;
    // The callback runs while the modal window is open; lstMunicipaisClick below is what opens it.
    test::whenModal<TFAnexo_II_Novo>([&](TFAnexo_II_Novo* window) {
        caption = window->windowTitle();
        auto* months = child<QComboBox>(window, "cbMes");
        month = months->currentText();
        // A code typed with fewer digits is the nine-digit code it ends,
        // looked up when Enter moves on.
        // The code is looked up when the focus leaves it: the field must
        // hold the focus of the active window first (activation gives the
        // focus to the window's first control when it comes late).
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* code = child<QLineEdit>(window, "EditCodDestino");
        // Retries for up to about a second, 100 times 10 ms, before the assertion gives up.
        for (int i = 0; i < 100 && !code->hasFocus(); ++i) {
            code->setFocus();
            QTest::qWait(10);
        }
        ASSERT_TRUE(code->hasFocus());
        QTest::keyClicks(code, QStringLiteral("12"));
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(code->text(), u"000000012");
        name = child<QLineEdit>(window, "EditDestino")->text();
        // Prints March first, then January after index 0 is chosen, so previews[0] is March and
        // previews[1] is January.
        child<QPushButton>(window, "BitImprimir")->click();
        months->setCurrentIndex(0);
        child<QPushButton>(window, "BitImprimir")->click();
        child<QRadioButton>(window, "rbEntidade")->click();
        // isVisibleTo checks against the window itself, so the answer does not depend on whether
        // the window is on screen.
        unitBoxHidden = !child<QGroupBox>(window, "gbUnidade")->isVisibleTo(window);
        child<QPushButton>(window, "BitVoltar")->click();
    });
    selection.lstMunicipaisClick(1);

    EXPECT_EQ(caption, u"Almoxarifado (Consolidado)");
    EXPECT_EQ(month, u"03 - Março");
    EXPECT_EQ(name, u"ESCOLA A");
    EXPECT_TRUE(unitBoxHidden);
    EXPECT_FALSE(selection.GVin()->isVisibleTo(&selection));
    EXPECT_TRUE(run.messages.shown().empty());
    ASSERT_EQ(previews.size(), 2u);
    // March moved rice for another unit only; January's entry was this
    // unit's, while the reference stays the selection's month.
    EXPECT_EQ(linesOf(previews[0]), QStringList{QStringLiteral("Não há dados para emitir o relatório.")});
    // The preview formats values with a decimal comma and two places, unlike Money::toText in the
    // annex tests.
    EXPECT_EQ(linesOf(previews[1]),
              QStringList({QStringLiteral("Entidade: Consolidado | Referência : MARÇO DE 2012"),
                           QStringLiteral("UNIDADE/SETOR: ESCOLA A"),
                           QStringLiteral("ARROZ | KG | 0 | 10 | 0 | 10 | 2,50 | 25,00 | ESCOLA A CC")}));
}

TEST_F(StockFlowWindowTest, UnknownCodeOpensTheSearchWhichRemembersItsOption)
{
    QStringList printed;
    const AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
    // The callback replaces printing, so the test sees exactly what BitImprimir passes on.
    TFAnexo_II_Novo window(run.dm, selection, [&printed](int month, const QString& destination, bool byEntity) {
        printed << QStringLiteral("%1 %2 %3").arg(month).arg(destination).arg(int(byEntity));
    });
    auto* code = child<QLineEdit>(&window, "EditCodDestino");
    auto* name = child<QLineEdit>(&window, "EditDestino");

    QString startOption;
    QString searchedText;
    test::whenModal<TFrmPesqDestino>([&](TFrmPesqDestino* search) {
        startOption = search->option() == SearchOption::ComecaCom ? QStringLiteral("begins") : QStringLiteral("other");
        child<QRadioButton>(search, "rbCodigo")->click();
        auto* text = child<QLineEdit>(search, "edTexto");
        // The letter is dropped and the digits are padded to nine, giving the one matching record.
        QTest::keyClicks(text, QStringLiteral("1a2"));
        QTest::keyClick(text, Qt::Key_Return);
        searchedText = text->text();
        EXPECT_EQ(search->result().recordCount(), 1);
        QTest::keyClick(child<QTableView>(search, "Grid"), Qt::Key_Return);
    });
    code->setText(QStringLiteral("99"));
    window.EditCodDestinoExit();
    EXPECT_EQ(startOption, u"begins");
    EXPECT_EQ(searchedText, u"000000012");
    EXPECT_EQ(code->text(), u"000000012");
    EXPECT_EQ(name->text(), u"ESCOLA A");
    // Choosing the code option is saved as OPC=0 under the search's section.
    EXPECT_EQ(duzevoz(), u"[FrmPesqDestino] OPC=0");

    // The next search starts on the code option; "&Voltar" keeps the unit.
    test::whenModal<TFrmPesqDestino>([&](TFrmPesqDestino* search) {
        startOption = search->option() == SearchOption::Codigo ? QStringLiteral("code") : QStringLiteral("other");
        child<QPushButton>(search, "btnVoltar")->click();
    });
    // F2 in the code field opens the search without a failed lookup.
    QTest::keyClick(code, Qt::Key_F2);
    EXPECT_EQ(startOption, u"code");
    EXPECT_EQ(code->text(), u"000000012");

    code->clear();
    window.EditCodDestinoExit();
    EXPECT_TRUE(name->text().isEmpty());
    child<QPushButton>(&window, "BitImprimir")->click();
    // Month 3, an empty destination and byEntity false give "3  0", with two spaces.
    EXPECT_EQ(printed, QStringList{QStringLiteral("3  0")});
    EXPECT_TRUE(run.messages.shown().empty());
}

} // namespace
