#include "reports/engine/ReportPdf.h"

#include "reports/engine/ReportPainter.h"
#include "util/Error.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace kvbzu {

void renderToPdf(const ReportDocument& document, const QString& path)
{
    const auto failure = [&path](const QString& reason) {
        return Error(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), reason));
    };
    // The PDF is written beside its name and put in place only when every
    // byte reached the disk: a failed write leaves the earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failure(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("KVB-ZU"));
        // The pages are laid out on the whole sheet; the margins are in them.
        writer.setPageLayout(QPageLayout(document.pageLayout.pageSize(), document.pageLayout.orientation(),
                                         QMarginsF(), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            throw failure(QStringLiteral("o documento não pôde ser iniciado"));
        for (qsizetype i = 0; i < document.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paintReportPage(painter, document.pages[i]);
        }
        painter.end();
    }
    if (!file.commit())
        throw failure(file.errorString());
}

} // namespace kvbzu
