#include "reports/engine/ReportPdf.h"

#include "reports/engine/ReportPainter.h"
#include "util/Error.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace kvbzu {

void renderToPdf(const ReportDocument& document, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("KVB-ZU"));
    // The pages are laid out on the whole sheet; the margins are in them.
    writer.setPageLayout(QPageLayout(document.pageLayout.pageSize(), document.pageLayout.orientation(),
                                     QMarginsF(), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(
            QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(QDir::toNativeSeparators(path)));
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        paintReportPage(painter, document.pages[i]);
    }
    painter.end();
}

} // namespace kvbzu
