/*
 * Builds the frame that every annex is drawn in, on a ReportDefinition. The constructor fixes the
 * page size, margins and title. pageHeader() and summary() add the bands, taking their labels from
 * the AnnexData header. layOut() feeds the detail rows through a RowListDataSource to the layout
 * engine. The frame holds a reference to the data, so the AnnexData must outlive it, and
 * pageHeader() must run before headingTop() is read.
 */
#include "annexes/AnnexFrame.h"

#include "annexes/AnnexFrameTexts.h"
#include "reports/engine/MoneyFormat.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"
#include "util/Money.h"

namespace kvbzu {

namespace {

constexpr double kMargin = 6.35;
constexpr double kSignatureGap = 14;

} // namespace

AnnexFrame::AnnexFrame(const AnnexData& data, AnnexPageSetup setup)
    : data_(data), linkLabel_(setup.linkLabel), definition_(setup.size, setup.orientation, QMarginsF(kMargin, kMargin, kMargin, kMargin))
{
    // The title is empty when the annex label is hidden, because headerText turns a null value
    // into an empty string.
    definition_.setTitle(data.headerText(FrameLabel::Anexo));
    definition_.setNoDataMessage(QStringLiteral("Não há dados para emitir o relatório."));
}

ReportBand& AnnexFrame::pageHeader(double columnHeadingHeight)
{
    const double w = width();
    const bool hasLinkLine = data_.header.contains(linkLabel_);
    // The link line takes 5 mm. It moves the column headings from 30 to 35 mm and the entity line
    // from 22 to 27 mm, so with 8 mm of headings the band is 43 mm high with a link line and 38 mm
    // without. A link label held as null still counts as present here.
    headingTop_ = hasLinkLine ? 35 : 30;
    ReportBand& header = definition_.pageHeader(headingTop_ + columnHeadingHeight);

    const auto label = [&](const QString& name, const QRectF& rect) -> ReportText* {
        const QVariant text = data_.header.value(name);
        // Null means hidden: no text item is made, and each caller skips its styling because the
        // pointer is null.
        if (text.isNull())
            return nullptr;
        return &header.text(rect, text.toString());
    };
    header.pageNumber({0, 0, 50, 4}, QStringLiteral("Página %1 de %2")).size(7);
    if (ReportText* t = label(FrameLabel::Resolucao, {w - 110, 0, 110, 4}))
        t->size(7).italic().align(Qt::AlignRight);
    header.line({0, 4.5}, {w, 4.5}).width(0.3);
    if (ReportText* t = label(FrameLabel::Municipio, {0, 5.5, w, 6}))
        t->size(12).bold().align(Qt::AlignHCenter);
    if (ReportText* t = label(FrameLabel::Anexo, {0, 11.5, w, 5}))
        t->size(10).bold().align(Qt::AlignHCenter);
    if (ReportText* t = label(FrameLabel::Periodo, {0, 16.5, w, 5}))
        t->size(10).bold().align(Qt::AlignHCenter);
    const double entityTop = hasLinkLine ? 27 : 22;
    if (hasLinkLine) {
        if (ReportText* t = label(linkLabel_, {0, 22, w, 4.5}))
            t->size(8).align(Qt::AlignHCenter);
    }
    if (ReportText* t = label(FrameLabel::Entidade, {0, entityTop, w * 0.6, 5}))
        t->size(8).bold();
    if (ReportText* t = label(FrameLabel::Referencia, {w * 0.6, entityTop, w * 0.4, 5}))
        t->size(8).bold().align(Qt::AlignRight);
    return header;
}

ReportBand& AnnexFrame::summary(double contentHeight)
{
    const double w = width();
    // With a body 200 mm wide and 7 mm of totals, the lines sit at 21 mm and the band is 31 mm
    // high. Each line is min(80, 90) = 80 mm long, starting at x = 10 and x = 110, so the two
    // lines are centred on the quarter points.
    const double lineTop = contentHeight + kSignatureGap;
    ReportBand& band = definition_.summary(lineTop + 10);
    const double lineWidth = std::min(80.0, w / 2 - 10);
    const double leftX = w / 4 - lineWidth / 2;
    const double rightX = 3 * w / 4 - lineWidth / 2;
    band.line({leftX, lineTop}, {leftX + lineWidth, lineTop}).width(0.2);
    band.line({rightX, lineTop}, {rightX + lineWidth, lineTop}).width(0.2);
    const auto signature = [&](const QString& name, double x, double top) {
        const QVariant text = data_.header.value(name);
        if (!text.isNull())
            band.text({x, top, lineWidth, 4}, text.toString()).size(8).align(Qt::AlignHCenter);
    };
    signature(FrameLabel::Gestor, leftX, lineTop + 0.5);
    signature(FrameLabel::CargoGestor, leftX, lineTop + 4.5);
    signature(FrameLabel::Contabilista, rightX, lineTop + 0.5);
    signature(FrameLabel::Crc, rightX, lineTop + 4.5);
    return band;
}

QVariantMap AnnexFrame::reportRow(const AnnexRow& row)
{
    QVariantMap map;
    for (const AnnexField& field : row.fields.list()) {
        // Money amounts become their exact decimal text, so the engine never reads them as
        // doubles; every other value passes through unchanged.
        if (field.value.metaType() == QMetaType::fromType<Money>())
            map.insert(field.name, field.value.value<Money>().toText());
        else
            map.insert(field.name, field.value);
    }
    return map;
}

QString AnnexFrame::formatTotal(const QVariant& amount)
{
    return formatMoney(amount);
}

QList<QVariantMap> AnnexFrame::detailRows() const
{
    QList<QVariantMap> rows;
    for (const AnnexRow& row : data_.rows)
        if (row.band == AnnexRow::Band::Detail)
            rows << reportRow(row);
    return rows;
}

ReportDocument AnnexFrame::layOut(const QList<QVariantMap>& rows) const
{
    RowListDataSource source(rows);
    return layOutReport(definition_, source);
}

} // namespace kvbzu
