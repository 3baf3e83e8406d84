/*
 * Tests the small shell windows. The help window must leave with kModalCancel through its back
 * button. The wait window must show as a frameless box of fixed size with its label. Each of the
 * eight image lists in DMImg must have the expected name, size and glyph count, and must draw the
 * Salvar glyph with a transparent corner and an opaque centre.
 */
#include "app/ModalDriver.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "shell/windows/TFrmHelp.h"
#include "shell/windows/Tfrmaguarde.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(SecondaryWindowsTest, HelpPictureLeavesWithCancel)
{
    test::ModalWatchdog watchdog;
    TFrmHelp help;
    EXPECT_EQ(help.windowTitle(), QStringLiteral("HELP"));
    // Registered before MostraComFundo, since that call blocks until the window closes.
    test::whenModal<TFrmHelp>([](TFrmHelp* window) {
        window->findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click();
    });
    EXPECT_EQ(MostraComFundo(help), kModalCancel);
}

TEST(SecondaryWindowsTest, WaitWindowIsABorderlessBox)
{
    Tfrmaguarde wait;
    wait.showAndPaint();
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(wait.size(), QSize(402, 103));
    EXPECT_TRUE(wait.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(wait.findChild<QLabel*>(QStringLiteral("pST"))->text(), QStringLiteral("Aguarde..."));
}

TEST(SecondaryWindowsTest, ImageListsDrawEveryGlyphAtTheirSize)
{
    const struct {
        const char* name;
        int size;
    } expected[] = {{"Img16x16", 16},         {"ImgImpressao", 24},  {"ImgCadastro32x32", 32}, {"Img24x24", 24},
                    {"ImgCadastro26x26", 24}, {"ImgGeral32x32", 32}, {"ImgGeral26x26", 24},    {"ImgGeral48x48", 48}};
    // Lists are matched to expected by index, so the order of both must agree.
    const QList<const ImageList*> lists = DMImg().lists();
    ASSERT_EQ(lists.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(lists[i]->name(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(lists[i]->size(), expected[i].size);
        EXPECT_EQ(lists[i]->count(), kGlyphCount);
        const QImage picture = lists[i]->pixmap(Glyph::Salvar).toImage();
        EXPECT_EQ(picture.size(), QSize(expected[i].size, expected[i].size));
        // For a 16-pixel list the corner is (0,0) and the centre checked next is (8,8).
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);                                      // transparent corner
        EXPECT_EQ(picture.pixelColor(expected[i].size / 2, expected[i].size / 2).alpha(), 255); // drawn middle
    }
}

} // namespace
