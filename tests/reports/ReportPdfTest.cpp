/*
 * Renders laid-out reports to PDF files and checks the output with pdfinfo. Further tests cover a
 * path whose file cannot be created and a disk that fills up midway. numberedReport uses each
 * element kind the PDF writer draws: image, bold sized text with accents, page number, line,
 * framed and money fields, and a filled box.
 */
#include "reports/PdfInfo.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPdf.h"
#include "reports/engine/RowListDataSource.h"
#include "support/Printers.h"
#include "support/SmallDisk.h"
#include "util/Error.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// A landscape report of `rows` rows of 10 mm: 17 rows per page.
ReportDocument numberedReport(int rows)
{
    // Landscape A4 is 210 mm tall; minus 20 mm of margins and the 20 mm header, 170 mm remain for
    // rows.
    ReportDefinition report(QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    report.setTitle(QStringLiteral("Relatório de teste"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ReportBand& header = report.pageHeader(20);
    header.image({0, 0, 30, 15}, logo);
    header.text({40, 0, 150, 6}, QStringLiteral("Relação com acentuação: ÇÃO çã é")).bold().size(12);
    header.pageNumber({217, 0, 60, 5}).align(Qt::AlignRight);
    header.line({0, 18}, {277, 18}).width(0.4);
    ReportBand& detail = report.detail(10);
    detail.field({0, 0, 30, 8}, QStringLiteral("N")).frame().align(Qt::AlignRight | Qt::AlignVCenter);
    detail.field({40, 0, 40, 8}, QStringLiteral("VALOR")).money().align(Qt::AlignRight);
    detail.box({100, 0, 50, 8}).fill(QColor(220, 220, 220));

    QList<QVariantMap> data;
    for (int n = 1; n <= rows; ++n)
        data << QVariantMap{{QStringLiteral("N"), n}, {QStringLiteral("VALOR"), n * 1000.5}};
    RowListDataSource source(data);
    return layOutReport(report, source);
}

TEST(ReportPdfTest, WritesAValidPdfWithOnePagePerLaidOutPage)
{
    const ReportDocument document = numberedReport(40);
    // 40 rows at 17 per page split as 17, 17 and 6.
    ASSERT_EQ(document.pages.size(), 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
    renderToPdf(document, path);

    const test::PdfInfo info = test::pdfInfo(path);
    EXPECT_TRUE(info.startsAsPdf);
    EXPECT_EQ(info.pages, 3);
    // A4 landscape is 297 by 210 mm, which is about 841.89 by 595.28 points.
    EXPECT_NEAR(info.pageSizePoints.width(), 841.89, 0.5); // A4 landscape
    EXPECT_NEAR(info.pageSizePoints.height(), 595.28, 0.5);
}

TEST(ReportPdfTest, AFileThatCannotBeWrittenIsAnError)
{
    QTemporaryDir dir;
    // The sem-pasta directory is never created, so the file cannot be opened.
    const QString path = dir.filePath(QStringLiteral("sem-pasta/relatorio.pdf"));
    EXPECT_THROW(renderToPdf(numberedReport(1), path), Error);
}

TEST(ReportPdfTest, AFullDiskIsAnErrorAndKeepsTheEarlierFile)
{
    // A 48 KiB file system: room for a one-row report but not for 2000 rows.
    test::SmallDisk disk(48 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the administrator's rights";
    const QString path = disk.filePath(QStringLiteral("relatorio.pdf"));
    renderToPdf(numberedReport(1), path);
    const QByteArray earlier = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_TRUE(earlier.startsWith("%PDF"));

    // Failing partway must leave the earlier file byte for byte and no other entry on the disk.
    EXPECT_THROW(renderToPdf(numberedReport(2000), path), Error);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("relatorio.pdf")});
}

} // namespace
