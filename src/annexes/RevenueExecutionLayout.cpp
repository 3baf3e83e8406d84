/*
 * Lays out Annex V on an AnnexFrame. It builds a page heading of boxed, stacked labels, a detail
 * band with the code, title and five amount fields, and a summary band with the totals. Every
 * amount column's left edge comes from amountLeft, so the heading, detail and summary stay
 * aligned.
 */
#include "annexes/AnnexFrame.h"
#include "annexes/RevenueExecution.h"

namespace kvbzu {

namespace {

constexpr double kCodeWidth = 37;
constexpr double kTitleWidth = 56;
constexpr double kAmountWidth = 22;
constexpr double kHeadingHeight = 12;

// Column 0 starts at 37 + 56 = 93. Column 4 starts at 93 + 4 × 22 = 181 and ends at 203.
double amountLeft(int column) { return kCodeWidth + kTitleWidth + column * kAmountWidth; }

// A heading of stacked labels centred in its box.
void stacked(ReportBand& band, const QRectF& rect, const QStringList& lines)
{
    band.box(rect);
    band.text(rect, lines.join(u'\n')).bold().size(6.5).align(Qt::AlignCenter);
}

} // namespace

ReportDocument layOutAnnexV(const AnnexData& data)
{
    AnnexFrame frame(data);
    const double width = frame.width();
    ReportBand& header = frame.pageHeader(kHeadingHeight);
    const double top = frame.headingTop();
    // "Arrecadação" and "Diferença" each span two amount columns in the upper half. Each sits over
    // two half-height boxes, one per column.
    const double half = kHeadingHeight / 2;
    stacked(header, {0, top, kCodeWidth, kHeadingHeight}, {QStringLiteral("Classificação Orçamentária"), QStringLiteral("Código")});
    stacked(header, {kCodeWidth, top, kTitleWidth, kHeadingHeight}, {QStringLiteral("Título")});
    stacked(header, {amountLeft(0), top, kAmountWidth, kHeadingHeight},
            {QStringLiteral("Receita"), QStringLiteral("Prevista e"), QStringLiteral("Atualizada")});
    stacked(header, {amountLeft(1), top, 2 * kAmountWidth, half}, {QStringLiteral("Arrecadação")});
    stacked(header, {amountLeft(1), top + half, kAmountWidth, half}, {QStringLiteral("No Mês")});
    stacked(header, {amountLeft(2), top + half, kAmountWidth, half}, {QStringLiteral("Até o Mês")});
    stacked(header, {amountLeft(3), top, 2 * kAmountWidth, half}, {QStringLiteral("Diferença")});
    stacked(header, {amountLeft(3), top + half, kAmountWidth, half}, {QStringLiteral("Para"), QStringLiteral("Mais ( + )")});
    stacked(header, {amountLeft(4), top + half, kAmountWidth, half}, {QStringLiteral("Para "), QStringLiteral("Menos ( - )")});

    // These are the same keys computeAnnexV sets, in the same order, and the summary reads
    // data.totals by them.
    const QStringList amounts{QStringLiteral("PREVISTO"), QStringLiteral("MES"), QStringLiteral("ATUAL"),
                              QStringLiteral("DIF_MAIS"), QStringLiteral("DIF_MENOS")};
    ReportBand& detail = frame.definition().detail(4);
    // Code and title fields start one unit inside their column and are one unit narrower, keeping
    // text off the heading box lines.
    detail.field({1, 0, kCodeWidth - 1, 4}, QStringLiteral("NIVEL")).size(7);
    detail.field({kCodeWidth + 1, 0, kTitleWidth - 1, 4}, QStringLiteral("NOME")).size(7).stretch();
    for (int column = 0; column < amounts.size(); ++column)
        detail.field({amountLeft(column), 0, kAmountWidth - 1, 4}, amounts.at(column)).money().size(7).align(Qt::AlignRight);

    ReportBand& summary = frame.summary(7);
    // The totals box spans the whole frame width, while the amount texts follow the detail
    // columns.
    summary.box({0, 1, width, 5.5});
    summary.text({1, 1, kCodeWidth + kTitleWidth - 1, 5.5}, QStringLiteral("Totais")).bold().size(8).align(Qt::AlignVCenter);
    for (int column = 0; column < amounts.size(); ++column)
        summary.text({amountLeft(column), 1, kAmountWidth - 1, 5.5}, AnnexFrame::formatTotal(data.totals.value(amounts.at(column))))
            .bold()
            .size(7)
            .align(Qt::AlignRight | Qt::AlignVCenter);
    // The detail rows come from the frame's own data.
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
