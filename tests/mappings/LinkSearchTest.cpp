/*
 * Tests reading application links, grouping them into a tree and the TFrmPesquisaVinculo dialog
 * that shows the tree and returns the chosen link, all on the LinkFixture data. keys and nodes
 * flatten a list of links or a tree widget into strings, so whole results can be compared in one
 * expectation. Modal runs are driven by whenModal, whose callback acts on the dialog once it is
 * shown, so MostraComFundo and chooseApplicationLink return.
 */
#include "app/ModalDriver.h"
#include "shell/windows/MostraComFundo.h"
#include "mappings/LinkFixture.h"
#include "mappings/LinkSearch.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "support/Printers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace kvbzu;

namespace {

// Writes each link as group/code, e.g. "002/010".
QStringList keys(const QList<ApplicationLink>& links)
{
    QStringList k;
    for (const ApplicationLink& link : links)
        k << link.group + u'/' + link.code;
    return k;
}

// Every node of the tree, a link node indented under its group.
QStringList nodes(const QTreeWidget& tree)
{
    QStringList n;
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree.topLevelItem(g);
        n << group->text(0);
        for (int l = 0; l < group->childCount(); ++l) {
            // Each group that has links must be shown expanded.
            EXPECT_TRUE(group->isExpanded());
            n << QStringLiteral("  ") + group->child(l)->text(0);
        }
    }
    return n;
}

class LinkSearchTest : public test::LinkFixture {
protected:
    test::ModalWatchdog watchdog;
};

// Passing true leaves out 001/002, which no account uses, and 003/001, whose group VINGRUPO lacks;
// false returns all five links.
TEST_F(LinkSearchTest, UsedLinksOnlyUnlessAskedForAll)
{
    EXPECT_EQ(keys(readApplicationLinks(dm, true)), QStringList({"001/001", "002/010", "002/011"}));
    EXPECT_EQ(keys(readApplicationLinks(dm, false)),
              QStringList({"001/001", "001/002", "002/010", "002/011", "003/001"}));
    const QList<LinkGroupNode> tree = linkTree(readApplicationLinks(dm, false));
    ASSERT_EQ(tree.size(), 3);
    // The tree still holds three groups, although VINGRUPO names only two.
    EXPECT_EQ(tree.at(2).text, QStringLiteral("003   ")) << "a group missing from VINGRUPO has no name";
    // A link node reads group, code, three spaces and the link name.
    EXPECT_EQ(linkNodeText(tree.at(1).links.at(0)), QStringLiteral("002 010   FUNDEB 60"));
}

TEST_F(LinkSearchTest, DialogListsTheTreeAndReturnsTheChosenLink)
{
    TFrmPesquisaVinculo dialog(dm);
    dialog.show();
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("tvVinculos"));
    auto* onlyUsed = dialog.findChild<QCheckBox*>(QStringLiteral("chkComFicha"));
    ASSERT_TRUE(tree && onlyUsed);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pesquisa de Vínculos"));
    EXPECT_TRUE(onlyUsed->isChecked());
    // 003/001 is used, but its group has no row: only the list of every link shows it.
    EXPECT_EQ(nodes(*tree), QStringList({"001   RECURSOS PROPRIOS", "  001 001   GERAL", "002   EDUCACAO",
                                         "  002 010   FUNDEB 60", "  002 011   FUNDEB 40"}));
    // Group nodes are bold on a coloured background.
    EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(tree->topLevelItem(0)->background(0).color(), QColor(51, 98, 115));

    // Unchecking the box reloads the tree with every link.
    onlyUsed->click();
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_TRUE(nodes(*tree).contains(QStringLiteral("  001 002   SEM USO")));
    EXPECT_TRUE(nodes(*tree).contains(QStringLiteral("  003 001   CONVENIO")));

    // A click on a group chooses its first link.
    const QRect groupRect = tree->visualItemRect(tree->topLevelItem(1));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, groupRect.center());
    ASSERT_TRUE(dialog.chosenLink().has_value());
    EXPECT_EQ(*dialog.chosenLink(), (ApplicationLink{"002", "010", "EDUCACAO", "FUNDEB 60"}));

    // Selecting by group and code returns true when that link is in the tree.
    ASSERT_TRUE(dialog.selectLink(QStringLiteral("001"), QStringLiteral("002")));
    dialog.hide();
    test::whenModal<TFrmPesquisaVinculo>([](TFrmPesquisaVinculo* shown) {
        // Showing reads the list again; the choice is made once it is shown.
        shown->selectLink(QStringLiteral("002"), QStringLiteral("011"));
        QTest::keyClick(shown->findChild<QTreeWidget*>(QStringLiteral("tvVinculos")), Qt::Key_Return);
    });
    // Return on the tree accepts the dialog, so the backdrop call returns kModalOk.
    EXPECT_EQ(MostraComFundo(dialog), kModalOk);
    EXPECT_EQ(*dialog.chosenLink(), (ApplicationLink{"002", "011", "EDUCACAO", "FUNDEB 40"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LinkSearchTest, OkWithoutAChoiceExplainsAndStaysOpen)
{
    // With no current item, OK warns and keeps the dialog open; Voltar then cancels it.
    test::whenModal<TFrmPesquisaVinculo>([](TFrmPesquisaVinculo* shown) {
        shown->findChild<QTreeWidget*>(QStringLiteral("tvVinculos"))->setCurrentItem(nullptr);
        shown->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        EXPECT_TRUE(shown->isVisible());
        shown->findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click();
    });
    // A cancelled dialog yields no link.
    EXPECT_EQ(chooseApplicationLink(dm, nullptr), std::nullopt);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().caption, QStringLiteral("Atenção"));
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"));

    test::whenModal<TFrmPesquisaVinculo>([](TFrmPesquisaVinculo* shown) {
        shown->selectLink(QStringLiteral("002"), QStringLiteral("010"));
        shown->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    // An accepted choice comes back as the pair of group and code.
    EXPECT_EQ(chooseApplicationLink(dm, nullptr), std::make_pair(QStringLiteral("002"), QStringLiteral("010")));
}

} // namespace
