/*
 * Lays out Annex VIII on a Letter landscape page in the annex frame. The column list drives both
 * the headings in the page header and the fields of the detail band, which is 4 high. The summary
 * prints the VADEM, VAPAG and APAGAR totals under their own columns. The detail rows are taken
 * from frame.detailRows(), so the field names here must match those computeAnnexVIII sets.
 */
#include "annexes/AnnexColumns.h"
#include "annexes/AnnexFrame.h"
#include "annexes/CommitmentsIssued.h"

namespace kvbzu {

ReportDocument layOutAnnexVIII(const AnnexData& data)
{
    using Kind = AnnexColumn::Kind;
    const QList<AnnexColumn> columns{
        {{QStringLiteral("Nº do"), QStringLiteral("Empenho")}, QStringLiteral("NEMPG"), 16},
        {{QStringLiteral("Data do"), QStringLiteral("Empenho")}, QStringLiteral("DATAE"), 18, Kind::Date},
        {{QStringLiteral("Unid. Orç.")}, QStringLiteral("UND"), 20},
        {{QStringLiteral("Função")}, QStringLiteral("FUNCAO"), 12},
        {{QStringLiteral("Proj./Ativ.")}, QStringLiteral("PROJATIV"), 16},
        {{QStringLiteral("Elem. de"), QStringLiteral("Despesa")}, QStringLiteral("CATEC"), 22},
        {{QStringLiteral("Valor"), QStringLiteral("Empenhado")}, QStringLiteral("VADEM"), 26, Kind::Money},
        {{QStringLiteral("Valor Pago")}, QStringLiteral("VAPAG"), 26, Kind::Money},
        {{QStringLiteral("Valor a Pagar")}, QStringLiteral("APAGAR"), 26, Kind::Money},
        {{QStringLiteral("Nome do Credor")}, QStringLiteral("NOME"), 84, Kind::Name},
    };
    AnnexFrame frame(data, {QPageSize::Letter, QPageLayout::Landscape});
    ReportBand& header = frame.pageHeader(9);
    drawColumnHeadings(header, columns, frame.headingTop(), 8);
    drawColumnFields(frame.definition().detail(4), columns, 4);

    ReportBand& summary = frame.summary(7);
    summary.line({0, 0.5}, {frame.width(), 0.5}).width(0.2);
    summary.text({0, 1.5, 60, 4.5}, QStringLiteral("Total Geral")).bold().size(7);
    // Each total is positioned from its column's left edge and width, less 0.5, and right-aligned.
    // The three fields must therefore stay in the column list.
    for (const QString& field : {QStringLiteral("VADEM"), QStringLiteral("VAPAG"), QStringLiteral("APAGAR")})
        summary.text({columnLeft(columns, field), 1.5, columnWidth(columns, field) - 0.5, 4.5},
                     AnnexFrame::formatTotal(data.totals.value(field)))
            .bold()
            .size(7)
            .align(Qt::AlignRight);
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
