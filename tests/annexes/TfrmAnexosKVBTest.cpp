/*
 * Drives the annex selection window over a filled fixture database by clicking list entries by
 * index, then checks four things: the messages the run recorded, the documents handed to the
 * preview callback, the entry marks, and whether the link-filter group is visible. Each test
 * builds a fresh SelectionWindow. Its constructor fills the data, puts recording callbacks into
 * the services, connects the annex actions to an AnnexMemory and calls FormShow before any click.
 * A month must be chosen in CBMES before a report entry builds anything. Answers to questions are
 * queued ahead with answerNext, and modal option windows are driven by whenModal callbacks.
 */
#include "annexes/FinancialStatementFixture.h"
#include "annexes/windows/AnnexActions.h"
#include "annexes/windows/TFAnexo_IX.h"
#include "annexes/windows/TFrmAnexo_III_Novo.h"
#include "annexes/windows/TFrmAnexo_VII_novo.h"
#include "annexes/windows/TfrmAnexosKVB.h"
#include "app/ModalDriver.h"
#include "reports/ReportPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The selection window on a fixture database, with a recording preview
// and a link search that answers as told.
struct SelectionWindow {
    // db is declared before run, so the initializer list builds the database first and run is
    // built over it. The default year is the one the annex IV heading "MARÇO DE 2012" is checked
    // against.
    explicit SelectionWindow(const QString& year = QStringLiteral("2012")) : db(year), run(db)
    {
        // The fixture rows are written before the window exists, so anything the window reads when
        // it is built or shown already sees them.
        test::fillFinancialStatementData(db);
        AnnexWindowServices services;
        // Each document sent to preview is recorded instead of shown. Both lambdas capture this,
        // so the object must stay where it was built.
        services.preview = [this](QWidget*, const ReportDocument& document) { previews.push_back(document); };
        // The link search answers with whatever link holds at the moment of the call, so a test
        // sets or resets link before clicking. An empty optional is the search left unconfirmed.
        services.pickLink = [this](QWidget*) { return link; };
        window = std::make_unique<TfrmAnexosKVB>(run.dm, services);
        // Connected with memory, which keeps the expenditure basis answered for annex IV between
        // clicks.
        connectAnnexActions(*window, memory);
        // Called once here, as on opening, before any test reads the list or the combos.
        window->FormShow();
    }

    test::TestDatabase db;
    test::AnnexRun run;
    AnnexMemory memory;
    // Every document the window sent to preview, in order. Tests clear it between cases so counts
    // apply to one click.
    std::vector<ReportDocument> previews;
    std::optional<std::pair<QString, QString>> link;
    std::unique_ptr<TfrmAnexosKVB> window;
};

// Entries run from index 0 to 12, with the annex name in column 0 and a description in column 1.
// Index 3 is ANEXO IV and 12 is ANEXO XIII, so index n is annex n+1. The entity index maps to the
// two-digit code before " - ", so index 2 gives CodEmp "02".
TEST(TfrmAnexosKVBTest, ListsTheThirteenEntriesAndTheEntities)
{
    SelectionWindow w;
    QTreeWidget* list = w.window->lstMunicipais();
    ASSERT_EQ(list->topLevelItemCount(), 13);
    EXPECT_EQ(list->topLevelItem(3)->text(0), u"ANEXO IV");
    EXPECT_EQ(list->topLevelItem(3)->text(1), u"Demostrativo Financeiro");
    EXPECT_EQ(list->topLevelItem(12)->text(0), u"ANEXO XIII");
    QComboBox* entities = w.window->cboEnt();
    ASSERT_EQ(entities->count(), 3);
    EXPECT_EQ(entities->itemText(0), u"00 - CONSOLIDADO");
    EXPECT_EQ(entities->itemText(2), u"02 - CAMARA MUNICIPAL");

    entities->setCurrentIndex(2);
    EXPECT_EQ(w.window->selection().CodEmp, u"02");
    entities->setCurrentIndex(0);
    EXPECT_EQ(w.window->selection().CodEmp, u"00");
}

// No month index is set. The click on ANEXO IV stops at one message, with no mark and no preview.
TEST(TfrmAnexosKVBTest, NoMonthRefusesTheEntryAndLeavesItUnmarked)
{
    SelectionWindow w;
    w.window->lstMunicipaisClick(3);
    ASSERT_EQ(w.run.messages.shown().size(), 1u);
    EXPECT_EQ(w.run.messages.shown().front().text, u"Escolha o Mês de Referência !");
    EXPECT_FALSE(w.window->isMarked(3));
    EXPECT_TRUE(w.previews.empty());
}

TEST(TfrmAnexosKVBTest, AnnexIVAsksOncePerRunRemembersTheBasisAndPreviews)
{
    SelectionWindow w;
    // Month index 2 is March, as the heading checked below shows.
    w.window->CBMES()->setCurrentIndex(2);
    // Yes is queued for the basis question, and memory then holds Basis::Paga.
    w.run.messages.answerNext(MessageAnswer::Yes);
    w.window->lstMunicipaisClick(3);
    ASSERT_EQ(w.previews.size(), 1u);
    EXPECT_EQ(w.memory.expenditureBasis, AnnexOptions::Basis::Paga);
    EXPECT_TRUE(w.window->isMarked(3));
    // isVisibleTo is relative to the window, so the group counts as shown even though the window
    // itself is never put on screen.
    EXPECT_TRUE(w.window->GVin()->isVisibleTo(w.window.get()));
    const QStringList lines = test::pageLines(w.previews.front().pages.first());
    EXPECT_TRUE(lines.contains(QStringLiteral("DEMONSTRATIVO FINANCEIRO")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Entidade: Consolidado | Referência : MARÇO DE 2012")));

    // Closing the question keeps the basis of the last answer.
    w.run.messages.answerNext(MessageAnswer::Cancel);
    // Cancel on the same question still previews and does not change the stored basis.
    w.window->lstMunicipaisClick(3);
    EXPECT_EQ(w.memory.expenditureBasis, AnnexOptions::Basis::Paga);
    EXPECT_EQ(w.previews.size(), 2u);
}

TEST(TfrmAnexosKVBTest, MessageOnlyEntriesInformAndHideTheLinkFilter)
{
    SelectionWindow w;
    // Month index 0 is enough to pass the month check for these entries.
    w.window->CBMES()->setCurrentIndex(0);
    // Indexes 10 and 12 are ANEXO XI and ANEXO XIII. Each shows one message and builds no report.
    w.window->lstMunicipaisClick(10);
    w.window->lstMunicipaisClick(12);
    ASSERT_EQ(w.run.messages.shown().size(), 2u);
    EXPECT_EQ(w.run.messages.shown()[0].caption, u"Relatórios");
    EXPECT_EQ(w.run.messages.shown()[0].text,
              u"Emitir Relatório pelo Módulo ::CONTAS::\nMenu Relatórios> Opção> 18. Relação de Adiantamentos");
    EXPECT_TRUE(w.run.messages.shown()[1].text.startsWith(QStringLiteral("EM DESENVOLVIMENTO")));
    // Unlike the entry refused for lack of a month, a message-only entry is still marked.
    EXPECT_TRUE(w.window->isMarked(10));
    EXPECT_FALSE(w.window->GVin()->isVisibleTo(w.window.get()));
    EXPECT_TRUE(w.previews.empty());
}

TEST(TfrmAnexosKVBTest, ReportEntriesAskAndPreviewTheirAnnex)
{
    // The entries that build at once, and those that ask one question first
    // (the answer decides what is listed).
    const struct {
        // List index of the entry clicked for this case.
        int index;
        const char* annex;
        // Exact question text expected, or nullptr when the entry must ask nothing. answer is
        // queued in both cases.
        const char* question;
        MessageAnswer answer;
    } cases[] = {
        {4, "ANEXO V", nullptr, MessageAnswer::No},
        {5, "ANEXO VI", nullptr, MessageAnswer::No},
        {7, "ANEXO VIII", "Deseja ocultar os Empenhos de Cancelamento (-) ?", MessageAnswer::Yes},
        {9, "ANEXO X", nullptr, MessageAnswer::No},
        {11, "ANEXO XII", "Deseja Relacionar Todos os Empenhos Independente do Exercício ?", MessageAnswer::Yes},
    };
    SelectionWindow w;
    w.window->CBMES()->setCurrentIndex(2);
    // One window serves every case. Messages and previews are cleared before each click so the
    // checks see that click alone.
    for (const auto& c : cases) {
        w.run.messages.clear();
        w.previews.clear();
        w.run.messages.answerNext(c.answer);
        w.window->lstMunicipaisClick(c.index);
        ASSERT_EQ(w.previews.size(), 1u) << c.annex;
        EXPECT_EQ(w.previews.front().title, QString::fromUtf8(c.annex));
        EXPECT_TRUE(w.window->isMarked(c.index)) << c.annex;
        EXPECT_TRUE(w.window->GVin()->isVisibleTo(w.window.get())) << c.annex;
        if (c.question) {
            ASSERT_EQ(w.run.messages.shown().size(), 1u) << c.annex;
            EXPECT_EQ(w.run.messages.shown().front().text, QString::fromUtf8(c.question));
            // Each question offers Yes and No buttons.
            EXPECT_EQ(w.run.messages.shown().front().buttons, MessageButtons::YesNo);
        } else {
            EXPECT_TRUE(w.run.messages.shown().empty()) << c.annex;
        }
    }
    // Annex VIII answered Yes hides March's annulments.
    w.db.sql(QStringLiteral("UPDATE DESPES SET TPEM = 'OR'"));
    w.previews.clear();
    w.run.messages.answerNext(MessageAnswer::Yes);
    w.window->lstMunicipaisClick(7);
    ASSERT_EQ(w.previews.size(), 1u);
    EXPECT_EQ(test::findText(w.previews.front().pages.first(), QStringLiteral("-40,00")), nullptr);
    w.previews.clear();
    w.run.messages.answerNext(MessageAnswer::No);
    w.window->lstMunicipaisClick(7);
    ASSERT_EQ(w.previews.size(), 1u);
    EXPECT_NE(test::findText(w.previews.front().pages.first(), QStringLiteral("-40,00")), nullptr);
}

TEST(TfrmAnexosKVBTest, AnnexVIIWindowPrintsTheChosenOptionUntilLeft)
{
    SelectionWindow w;
    w.window->CBMES()->setCurrentIndex(2);
    // Entity index 1 is code 01, the company named in the options window's caption.
    w.window->cboEnt()->setCurrentIndex(1);
    test::ModalWatchdog watchdog;
    QString caption;
    // The callback runs on the options window once it opens modally. It prints with the default
    // option, switches to rbSoCaixas, prints again and leaves with BitSair, so the click below
    // returns with two previews.
    test::whenModal<TFrmAnexo_VII_novo>([&](TFrmAnexo_VII_novo* options) {
        caption = options->windowTitle();
        options->findChild<QPushButton*>(QStringLiteral("BitImprimir"))->click();
        options->findChild<QRadioButton*>(QStringLiteral("rbSoCaixas"))->setChecked(true);
        options->findChild<QPushButton*>(QStringLiteral("BitImprimir"))->click();
        options->findChild<QPushButton*>(QStringLiteral("BitSair"))->click();
    });
    w.window->lstMunicipaisClick(6);
    EXPECT_EQ(caption, u" Impressão de Livro Caixa - (Empresa: 01)");
    EXPECT_TRUE(w.run.messages.shown().empty());
    // Cash and banks, then the cash account only: CX1 has no posting in
    // March, and its balance of 1200 prints before and after the month.
    ASSERT_EQ(w.previews.size(), 2u);
    EXPECT_EQ(w.previews[0].title, u"ANEXO VII");
    // First preview, default option: the 00001 line and the 700,00 amount both appear.
    EXPECT_NE(test::findText(w.previews[0].pages.first(), QStringLiteral("00001")), nullptr);
    EXPECT_NE(test::findText(w.previews[0].pages.first(), QStringLiteral("700,00")), nullptr);
    // Lines of the second preview. The joined text is printed if either balance check fails.
    const QStringList cashOnly = test::pageLines(w.previews[1].pages.first());
    EXPECT_EQ(cashOnly.filter(QStringLiteral("700,00")), QStringList());
    EXPECT_EQ(cashOnly.filter(QStringLiteral("Saldo Anterior | 1.200,00")).size(), 1) << cashOnly.join(u'\n').toStdString();
    EXPECT_EQ(cashOnly.filter(QStringLiteral("Saldo Seguinte | 1.200,00")).size(), 1) << cashOnly.join(u'\n').toStdString();
    EXPECT_TRUE(w.window->isMarked(6));
}

TEST(TfrmAnexosKVBTest, AnnexIIIOpensItsWindowAndPrintsTheChosenOption)
{
    SelectionWindow w;
    w.window->CBMES()->setCurrentIndex(2);
    test::ModalWatchdog watchdog;
    QString caption;
    // Chooses rbInverter, prints once and leaves. The preview title matches the options window
    // caption.
    test::whenModal<TFrmAnexo_III_Novo>([&](TFrmAnexo_III_Novo* options) {
        caption = options->windowTitle();
        options->findChild<QRadioButton*>(QStringLiteral("rbInverter"))->setChecked(true);
        options->findChild<QPushButton*>(QStringLiteral("BitImprimir"))->click();
        options->findChild<QPushButton*>(QStringLiteral("BitSair"))->click();
    });
    w.window->lstMunicipaisClick(2);
    EXPECT_EQ(caption, u"ANEXO III");
    ASSERT_EQ(w.previews.size(), 1u);
    EXPECT_EQ(w.previews.front().title, u"ANEXO III");
    EXPECT_TRUE(w.window->isMarked(2));
}

TEST(TfrmAnexosKVBTest, AnnexIXWindowPointsOutUnapportionedPaymentsAndPrintsTheTypes)
{
    SelectionWindow w;
    // The payment row has NUMSUB left NULL, is for company 1, and is dated inside the month chosen
    // next.
    w.db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                            "VALUES (1, NULL, 'BC1', '000123', '2012-03-05', 1000, 0)"));
    w.window->CBMES()->setCurrentIndex(2);
    test::ModalWatchdog watchdog;
    QString caption;
    test::whenModal<TFAnexo_IX>([&](TFAnexo_IX* options) {
        caption = options->windowTitle();
        // The box must start ticked. Unticking it makes BitOK run with no type chosen.
        EXPECT_TRUE(options->findChild<QCheckBox*>(QStringLiteral("chkOrcamentaria"))->isChecked());
        options->findChild<QCheckBox*>(QStringLiteral("chkOrcamentaria"))->setChecked(false);
        options->findChild<QPushButton*>(QStringLiteral("BitOK"))->click();
    });
    w.window->lstMunicipaisClick(8);
    // Entity stays at index 0, hence "Consolidado" in the caption.
    EXPECT_EQ(caption, u"Pagementos Realizados - (Consolidado)");
    // The parcel paid in March has no apportionment: the message, then the
    // report all the same, under the designed label when no box is ticked.
    ASSERT_EQ(w.run.messages.shown().size(), 1u);
    EXPECT_EQ(w.run.messages.shown().front().caption, u"Atenção");
    EXPECT_TRUE(w.run.messages.shown().front().text.startsWith(
        QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!")));
    ASSERT_EQ(w.previews.size(), 1u);
    EXPECT_EQ(w.previews.front().title, u"ANEXO IX");
    EXPECT_NE(test::findText(w.previews.front().pages.first(), QStringLiteral("Orçamentário")), nullptr);
}

TEST(TfrmAnexosKVBTest, AnnexIIIWarnsOfConsolidationBeforeTwoThousandSeven)
{
    // A fresh window for each year, since the year is fixed when the fixture database is built.
    for (const char* year : {"2006", "2007"}) {
        SelectionWindow w(QString::fromLatin1(year));
        bool opened = false;
        // Entry 2's action is replaced by a flag, so no options window opens and the test only
        // sees whether the action ran.
        w.window->setAction(2, [&opened](TfrmAnexosKVB&) { opened = true; });
        w.window->CBMES()->setCurrentIndex(0);
        // A non-consolidated entity (index 1) is chosen with month index 0.
        w.window->cboEnt()->setCurrentIndex(1);
        w.window->lstMunicipaisClick(2);
        // warned is true only when the first recorded message is exactly the consolidation text.
        // An empty record counts as not warned.
        const bool warned = !w.run.messages.shown().empty()
                            && w.run.messages.shown().front().text == u"Este Anexo será Emitido apenas Consolidado!";
        // Only 2006 is warned, yet opened is checked for both years, so the warning does not stop
        // the action.
        EXPECT_EQ(warned, QByteArray(year) == "2006") << year;
        EXPECT_TRUE(opened) << year;
    }
}

TEST(TfrmAnexosKVBTest, LinkSearchFillsTheFieldsOnlyWhenConfirmed)
{
    SelectionWindow w;
    w.link = std::make_pair(QStringLiteral("002"), QStringLiteral("100"));
    // A confirmed search copies the pair into VGRUPO and VCODIGO.
    w.window->BitBtn2Click();
    EXPECT_EQ(w.window->selection().VGRUPO, u"002");
    EXPECT_EQ(w.window->selection().VCODIGO, u"100");
    w.link.reset();
    // With link reset, a second search leaves the earlier "002" in place.
    w.window->BitBtn2Click();
    EXPECT_EQ(w.window->selection().VGRUPO, u"002");
}

} // namespace
