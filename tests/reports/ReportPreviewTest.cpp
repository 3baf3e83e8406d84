/*
 * Lays out a three-page report built from 60 numbered rows and opens it in the report preview,
 * handing the preview a message service that records messages instead of showing them. Each test
 * then drives the window through its named tool buttons and its page spin box. The tests check the
 * current page, the view's scroll bars and the page count of the saved PDF. A failed save must
 * reach the user as one recorded message.
 */
#include "reports/PdfInfo.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"
#include "reports/windows/ReportPreview.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"

#include <QApplication>
#include <QGraphicsView>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

class ReportPreviewTest : public ::testing::Test {
protected:
    // Three pages of 25 rows.
    static ReportDocument threePages()
    {
        ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
        report.setTitle(QStringLiteral("Relatório de teste"));
        report.pageHeader(10).pageNumber({0, 0, 60, 5});
        report.detail(10.5).field({0, 0, 50, 5}, QStringLiteral("N"));
        QList<QVariantMap> rows;
        // At 25 rows a page, the 60 rows fall as 25, 25 and 10, which gives the three pages the
        // tests expect.
        for (int n = 1; n <= 60; ++n)
            rows << QVariantMap{{QStringLiteral("N"), n}};
        RowListDataSource data(rows);
        return layOutReport(report, data);
    }

    // findChild returns null when no child has that object name, so every name passed here must be
    // one the preview gives its buttons.
    void click(const char* button)
    {
        preview.findChild<QToolButton*>(QString::fromLatin1(button))->click();
    }

    // Declared before preview because members are built in declaration order, and the preview
    // receives this service when it is constructed.
    test::RecordingMessageService messages;
    ReportPreview preview{threePages(), messages};
};

TEST_F(ReportPreviewTest, OpensMaximisedOnTheFirstPageAndNavigatesPageByPage)
{
    preview.show();
    EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Relatório de teste"));
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.currentPage(), 1);

    click("btnProxima");
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_EQ(preview.findChild<QSpinBox*>(QStringLiteral("edPagina"))->value(), 2);
    click("btnUltima");
    EXPECT_EQ(preview.currentPage(), 3);
    EXPECT_FALSE(preview.findChild<QToolButton*>(QStringLiteral("btnProxima"))->isEnabled());
    // Setting the spin box by itself moves the preview, so the box drives navigation as well as
    // showing the page.
    preview.findChild<QSpinBox*>(QStringLiteral("edPagina"))->setValue(1);
    EXPECT_EQ(preview.currentPage(), 1);
}

TEST_F(ReportPreviewTest, OpensAtTheTopOfTheFirstPageFittingItsWidth)
{
    preview.show();
    // The window manager may size the window after it is shown: each new
    // width fits the page again, and the top of the page stays in sight.
    for (const QSize size : {QSize(1024, 700), QSize(1280, 800)}) {
        preview.resize(size);
        // Several passes of the event loop let the resize and layout events settle before the
        // scroll bars are read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const auto* view = preview.findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum()) << size.width();
        // A horizontal maximum equal to the minimum means there is nothing to scroll sideways, so
        // the page's width fits the view.
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), view->horizontalScrollBar()->minimum()) << size.width();
    }
    // Once the reader moves, the preview follows the reader.
    click("btnProxima");
    EXPECT_GT(preview.findChild<QGraphicsView*>()->verticalScrollBar()->value(), 0);
}

TEST_F(ReportPreviewTest, SavesThePdfOrShowsWhyItCouldNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
    preview.saveAsPdf(path);
    EXPECT_EQ(test::pdfInfo(path).pages, 3);
    // A successful save shows no message at all.
    EXPECT_TRUE(messages.shown().empty());

    // The file sits in a folder that does not exist, so the save cannot succeed and must produce
    // exactly one message captioned Erro.
    preview.saveAsPdf(dir.filePath(QStringLiteral("sem-pasta/relatorio.pdf")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro"));
}

} // namespace
