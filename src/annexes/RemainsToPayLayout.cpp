/*
 * Lays out Annex XII on A4 landscape paper. It uses two column lists. The heading list puts the
 * link group and link code under one 20-wide heading. The field list splits them into two 10-wide
 * fields, so every later column has the same left edge in both lists. Detail rows are grouped by
 * VINGRUPO and then VINCODIGO. The VINCODIGO footer prints band sums, while the summary prints the
 * totals that computeAnnexXII stored.
 */
#include "annexes/AnnexColumns.h"
#include "annexes/AnnexFrame.h"
#include "annexes/RemainsToPay.h"

namespace kvbzu {

namespace {

using Kind = AnnexColumn::Kind;

// The link group and code print side by side under one heading.
QList<AnnexColumn> columns(bool forHeadings)
{
    QList<AnnexColumn> list;
    // A width of 20 equals the two 10-wide fields, which keeps every later column aligned between
    // headings and fields.
    if (forHeadings)
        list << AnnexColumn{{QStringLiteral("Fonte de "), QStringLiteral("Recurso")}, QStringLiteral("VINGRUPO"), 20};
    else
        list << AnnexColumn{{}, QStringLiteral("VINGRUPO"), 10} << AnnexColumn{{}, QStringLiteral("VINCODIGO"), 10};
    list << AnnexColumn{{QStringLiteral("Nº do"), QStringLiteral("Empenho")}, QStringLiteral("NEMPG"), 18}
         << AnnexColumn{{QStringLiteral("Data do"), QStringLiteral("Empenho")}, QStringLiteral("DATAE"), 20, Kind::Date}
         << AnnexColumn{{QStringLiteral("Nome do Credor")}, QStringLiteral("NOME"), 86, Kind::Name}
         << AnnexColumn{{QStringLiteral("Unid."), QStringLiteral("Orç.")}, QStringLiteral("CODLO"), 18}
         << AnnexColumn{{QStringLiteral("Função")}, QStringLiteral("FUNCAO"), 14}
         << AnnexColumn{{QStringLiteral("Proj./"), QStringLiteral("Ativ.")}, QStringLiteral("PROJATIV"), 14}
         << AnnexColumn{{QStringLiteral("Elem. de"), QStringLiteral("Despesa")}, QStringLiteral("CATEC"), 26}
         << AnnexColumn{{QStringLiteral("Valor"), QStringLiteral("Empenhado")}, QStringLiteral("VADEM"), 32, Kind::Money}
         << AnnexColumn{{QStringLiteral("Valor a Pagar")}, QStringLiteral("APAGAR"), 32, Kind::Money};
    return list;
}

// The caption starts at the NOME column and is 80 wide, inside NOME's 86.
void amountsLine(ReportBand& band, const QList<AnnexColumn>& list, const QString& caption, double top)
{
    band.text({columnLeft(list, QStringLiteral("NOME")), top, 80, 4.5}, caption).bold().size(7);
}

} // namespace

ReportDocument layOutAnnexXII(const AnnexData& data)
{
    AnnexFrame frame(data, {QPageSize::A4, QPageLayout::Landscape});
    const QList<AnnexColumn> headings = columns(true);
    const QList<AnnexColumn> fields = columns(false);

    ReportBand& header = frame.pageHeader(9);
    drawColumnHeadings(header, headings, frame.headingTop(), 8);
    drawColumnFields(frame.definition().detail(4), fields, 4);

    // The outer group has no band of its own. The footer belongs to VINCODIGO, matching the footer
    // rows computeAnnexXII emits.
    frame.definition().group(QStringLiteral("VINGRUPO"));
    ReportBand& footer = frame.definition().group(QStringLiteral("VINCODIGO")).footer(6);
    amountsLine(footer, fields, QStringLiteral("Sub Total Geral"), 0.5);
    // footer.sum prints the field's sum for the group, not the stored totals that the summary
    // prints below.
    for (const QString& field : {QStringLiteral("VADEM"), QStringLiteral("APAGAR")})
        footer.sum({columnLeft(fields, field), 0.5, columnWidth(fields, field) - 0.5, 4.5}, field)
            .money()
            .bold()
            .size(7)
            .align(Qt::AlignRight);

    ReportBand& summary = frame.summary(7);
    summary.line({0, 0.5}, {frame.width(), 0.5}).width(0.2);
    amountsLine(summary, fields, QStringLiteral("Total Geral"), 1.5);
    for (const QString& field : {QStringLiteral("VADEM"), QStringLiteral("APAGAR")})
        summary.text({columnLeft(fields, field), 1.5, columnWidth(fields, field) - 0.5, 4.5},
                     AnnexFrame::formatTotal(data.totals.value(field)))
            .bold()
            .size(7)
            .align(Qt::AlignRight);
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
