/*
 * Reads what the pdfinfo command-line tool reports about a PDF file: its page count and first page
 * size in points, plus whether the file starts with the PDF signature. A file the tool rejects, or
 * a run that fails, leaves pages at 0.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace kvbzu::test {

// What poppler's pdfinfo says about a PDF file; pages 0 when it is no valid PDF.
struct PdfInfo {
    bool startsAsPdf = false;
    int pages = 0;
    QSizeF pageSizePoints;
};

inline PdfInfo pdfInfo(const QString& path)
{
    PdfInfo info;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        info.startsAsPdf = file.read(5) == "%PDF-";
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    // Gives up after 20 seconds or on a non-zero exit; startsAsPdf is still set from the file's
    // first bytes.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return info;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral(R"(^Pages:\s+(\d+))"),
                                                             QRegularExpression::MultilineOption)
                                              .match(output);
    info.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    // A line such as "Page size: 841.89 x 595.28 pts" gives a size of 841.89 by 595.28; without a
    // match the size stays empty.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)"),
                                                            QRegularExpression::MultilineOption)
                                             .match(output);
    if (size.hasMatch())
        info.pageSizePoints = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

} // namespace kvbzu::test
