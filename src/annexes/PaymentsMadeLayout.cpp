/*
 * Lays out Annex IX on landscape Letter paper. The page header holds the TIPO label centred above
 * the two-line column headings. The detail band is drawn from the same column list, and the
 * summary band prints the stored totals under VAPAG and DESCO.
 */
#include "annexes/AnnexColumns.h"
#include "annexes/AnnexFrame.h"
#include "annexes/PaymentsMade.h"

namespace kvbzu {

ReportDocument layOutAnnexIX(const AnnexData& data)
{
    using Kind = AnnexColumn::Kind;
    // The list order and widths give each column's position, and columnLeft and columnWidth look
    // fields up here, so the totals follow their columns.
    const QList<AnnexColumn> columns{
        {{QStringLiteral("Nº do"), QStringLiteral("Empenho")}, QStringLiteral("NEMPG"), 18},
        {{QStringLiteral("Data do"), QStringLiteral("Empenho")}, QStringLiteral("DATAE"), 20, Kind::Date},
        {{QStringLiteral("Valor Pago")}, QStringLiteral("VAPAG"), 28, Kind::Money},
        {{QStringLiteral("Descontos")}, QStringLiteral("DESCO"), 26, Kind::Money},
        {{QStringLiteral("Data do"), QStringLiteral("Pagamento")}, QStringLiteral("DTPAG"), 20, Kind::Date},
        {{QStringLiteral("Conta"), QStringLiteral("Pagadora")}, QStringLiteral("CONTA"), 24},
        {{QStringLiteral("Nº do"), QStringLiteral("Documento")}, QStringLiteral("NROCHEQUE"), 26},
        {{QStringLiteral("Credor")}, QStringLiteral("NOME"), 104, Kind::Name},
    };
    AnnexFrame frame(data, {QPageSize::Letter, QPageLayout::Landscape});
    ReportBand& header = frame.pageHeader(14);
    // When both payment kinds are listed, TIPO is empty and this line stays blank.
    header.text({0, frame.headingTop(), frame.width(), 5}, data.headerText(QStringLiteral("TIPO")))
        .bold()
        .size(8)
        .align(Qt::AlignHCenter);
    // The headings start 5.5 below the heading top, just under the 5-high TIPO line.
    drawColumnHeadings(header, columns, frame.headingTop() + 5.5, 8);
    drawColumnFields(frame.definition().detail(4), columns, 4);

    ReportBand& summary = frame.summary(7);
    summary.line({0, 0.5}, {frame.width(), 0.5}).width(0.2);
    summary.text({0, 1.5, 38, 4.5}, QStringLiteral("Total Geral")).bold().size(7);
    for (const QString& field : {QStringLiteral("VAPAG"), QStringLiteral("DESCO")})
        summary.text({columnLeft(columns, field), 1.5, columnWidth(columns, field) - 0.5, 4.5},
                     AnnexFrame::formatTotal(data.totals.value(field)))
            .bold()
            .size(7)
            .align(Qt::AlignRight);
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
