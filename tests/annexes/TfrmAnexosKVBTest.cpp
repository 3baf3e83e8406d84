#include "annexes/FinancialStatementFixture.h"
#include "annexes/windows/AnnexActions.h"
#include "annexes/windows/TfrmAnexosKVB.h"
#include "reports/ReportPages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The selection window on a fixture database, with a recording preview
// and a link search that answers as told.
struct SelectionWindow {
    explicit SelectionWindow(const QString& year = QStringLiteral("2012")) : db(year), run(db)
    {
        test::fillFinancialStatementData(db);
        AnnexWindowServices services;
        services.preview = [this](QWidget*, const ReportDocument& document) { previews.push_back(document); };
        services.pickLink = [this](QWidget*) { return link; };
        window = std::make_unique<TfrmAnexosKVB>(run.dm, services);
        connectAnnexActions(*window, memory);
        window->FormShow();
    }

    test::TestDatabase db;
    test::AnnexRun run;
    AnnexMemory memory;
    std::vector<ReportDocument> previews;
    std::optional<std::pair<QString, QString>> link;
    std::unique_ptr<TfrmAnexosKVB> window;
};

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
    w.window->CBMES()->setCurrentIndex(2);
    w.run.messages.answerNext(MessageAnswer::Yes);
    w.window->lstMunicipaisClick(3);
    ASSERT_EQ(w.previews.size(), 1u);
    EXPECT_EQ(w.memory.expenditureBasis, AnnexOptions::Basis::Paga);
    EXPECT_TRUE(w.window->isMarked(3));
    EXPECT_TRUE(w.window->GVin()->isVisibleTo(w.window.get()));
    const QStringList lines = test::pageLines(w.previews.front().pages.first());
    EXPECT_TRUE(lines.contains(QStringLiteral("DEMONSTRATIVO FINANCEIRO")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Entidade: Consolidado | Referência : MARÇO DE 2012")));

    // Closing the question keeps the basis of the last answer.
    w.run.messages.answerNext(MessageAnswer::Cancel);
    w.window->lstMunicipaisClick(3);
    EXPECT_EQ(w.memory.expenditureBasis, AnnexOptions::Basis::Paga);
    EXPECT_EQ(w.previews.size(), 2u);
}

TEST(TfrmAnexosKVBTest, MessageOnlyEntriesInformAndHideTheLinkFilter)
{
    SelectionWindow w;
    w.window->CBMES()->setCurrentIndex(0);
    w.window->lstMunicipaisClick(10);
    w.window->lstMunicipaisClick(12);
    ASSERT_EQ(w.run.messages.shown().size(), 2u);
    EXPECT_EQ(w.run.messages.shown()[0].caption, u"Relatórios");
    EXPECT_EQ(w.run.messages.shown()[0].text,
              u"Emitir Relatório pelo Módulo ::CONTAS::\nMenu Relatórios> Opção> 18. Relação de Adiantamentos");
    EXPECT_TRUE(w.run.messages.shown()[1].text.startsWith(QStringLiteral("EM DESENVOLVIMENTO")));
    EXPECT_TRUE(w.window->isMarked(10));
    EXPECT_FALSE(w.window->GVin()->isVisibleTo(w.window.get()));
    EXPECT_TRUE(w.previews.empty());
}

TEST(TfrmAnexosKVBTest, AnnexIIIWarnsOfConsolidationBeforeTwoThousandSeven)
{
    for (const char* year : {"2006", "2007"}) {
        SelectionWindow w(QString::fromLatin1(year));
        bool opened = false;
        w.window->setAction(2, [&opened](TfrmAnexosKVB&) { opened = true; });
        w.window->CBMES()->setCurrentIndex(0);
        w.window->cboEnt()->setCurrentIndex(1);
        w.window->lstMunicipaisClick(2);
        const bool warned = !w.run.messages.shown().empty()
                            && w.run.messages.shown().front().text == u"Este Anexo será Emitido apenas Consolidado!";
        EXPECT_EQ(warned, QByteArray(year) == "2006") << year;
        EXPECT_TRUE(opened) << year;
    }
}

TEST(TfrmAnexosKVBTest, LinkSearchFillsTheFieldsOnlyWhenConfirmed)
{
    SelectionWindow w;
    w.link = std::make_pair(QStringLiteral("002"), QStringLiteral("100"));
    w.window->BitBtn2Click();
    EXPECT_EQ(w.window->selection().VGRUPO, u"002");
    EXPECT_EQ(w.window->selection().VCODIGO, u"100");
    w.link.reset();
    w.window->BitBtn2Click();
    EXPECT_EQ(w.window->selection().VGRUPO, u"002");
}

} // namespace
