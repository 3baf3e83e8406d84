#include "annexes/AnnexRegistry.h"
#include "annexes/windows/AnnexActions.h"
#include "annexes/windows/TfrmAnexosKVB.h"
#include "annexes/ResolutionHeading.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "reports/windows/ReportPreview.h"
#include "support/RecordingMessageService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// The demo installation, connected as the program connects at start-up.
struct DemoConnection {
    DemoConnection()
    {
        DemoInstallation(DemoOptions{dir.path()}).install();
        dm = std::make_unique<Tdm>(Installation(dir.path()), messages, [] {});
        dm->MEXER = dm->readClientRecord().fiscalYear;
        dm->ResolucaoZU = resolutionHeadingFor(dm->MEXER).annexes;
    }

    // The annex's report of March, consolidated, with the options the
    // annexes start with.
    ReportDocument marchReport(const char* roman)
    {
        const AnnexEntry& entry = *findAnnex(QString::fromLatin1(roman));
        const AnnexSelection selection = AnnexSelection::forMonth(3, dm->MEXER);
        return entry.layOut(computeAnnex(entry, AnnexContext{*dm, selection, AnnexOptions(), dm->ResolucaoZU}));
    }

    QTemporaryDir dir;
    test::RecordingMessageService messages;
    std::unique_ptr<Tdm> dm;
};

// Shows a report in the preview at actual size, `size` pixels large, and
// saves what the preview shows.
bool savePreview(const ReportDocument& document, MessageService& messages, const QSize& size, const QString& path)
{
    ReportPreview preview(document, messages);
    preview.openAtActualSize();
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(size);
    preview.show();
    settle();
    return preview.grab().save(path);
}

// KVBZU_SCREENSHOT_DIR=<folder> saves the selection window after Annex IV
// of March was run on the demo installation, and the preview it showed.
TEST(AnnexScreenshotTest, SelectionWindowAndAnnexIVPreview)
{
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    DemoConnection demo;
    Tdm& dm = *demo.dm;

    std::optional<ReportDocument> shown;
    AnnexWindowServices services;
    services.preview = [&shown](QWidget*, const ReportDocument& document) { shown = document; };
    AnnexMemory memory;
    TfrmAnexosKVB window(dm, services);
    connectAnnexActions(window, memory);
    window.resize(1000, 560);
    window.show();
    window.CBMES()->setCurrentIndex(2);
    window.lstMunicipaisClick(3);
    settle();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("annex-selection.png"))));

    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(savePreview(*shown, demo.messages, {1000, 1100},
                            QDir(folder).filePath(QStringLiteral("annex-iv-preview.png"))));
}

// KVBZU_SCREENSHOT_DIR=<folder> saves the previews of the bank
// reconciliation, the stock flow, the budget execution, the month listings
// and the additional credits (demo installation, March, consolidated, the
// options their windows and questions start with).
TEST(AnnexScreenshotTest, ListingAnnexPreviews)
{
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    DemoConnection demo;
    const struct {
        const char* roman;
        const char* file;
        QSize size;
    } previews[] = {
        {"I", "annex-i-preview.png", {1000, 1100}},
        {"II", "annex-ii-preview.png", {1000, 1100}},
        {"V", "annex-v-preview.png", {1000, 1100}},
        {"VI", "annex-vi-preview.png", {1300, 950}},
        {"VII", "annex-vii-preview.png", {1000, 1100}},
        {"VIII", "annex-viii-preview.png", {1300, 950}},
        {"IX", "annex-ix-preview.png", {1300, 950}},
        {"X", "annex-x-preview.png", {1350, 950}},
        {"XII", "annex-xii-preview.png", {1350, 950}},
    };
    for (const auto& annex : previews) {
        EXPECT_TRUE(savePreview(demo.marchReport(annex.roman), demo.messages, annex.size,
                                QDir(folder).filePath(QString::fromLatin1(annex.file))))
            << annex.roman;
    }
}

// KVBZU_SCREENSHOT_DIR=<folder> saves the preview windows of Annexes I, II,
// III, IV, VII, IX and X as they open on a 1024 x 700 screen (demo
// installation, March, consolidated, the options the annexes start with).
TEST(AnnexScreenshotTest, PreviewWindowsOnASmallScreen)
{
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    DemoConnection demo;
    for (const char* roman : {"I", "II", "III", "IV", "VII", "IX", "X"}) {
        SCOPED_TRACE(roman);
        ReportPreview preview(demo.marchReport(roman), demo.messages);
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(1024, 700);
        preview.show();
        settle();
        EXPECT_TRUE(preview.grab().save(
            QDir(folder).filePath(QStringLiteral("preview-anexo-%1.png").arg(QString::fromLatin1(roman).toLower()))));
    }
}

} // namespace
