/*
 * Lays out Annex VI on a Letter landscape page. The page header is empty. A CODLO group header
 * names the unit and draws the two-level column headings. The detail band has six classification
 * columns, the first without a field, followed by the ten amount columns. A unit footer sums the
 * amounts and the summary prints the precomputed overall totals. Every horizontal position derives
 * from the classification widths, kClassificationWidth and kAmountWidth, so headings, fields and
 * totals line up column by column.
 */
#include "annexes/AnnexFrame.h"
#include "annexes/ExpenditureExecution.h"
#include "reports/engine/ReportGroup.h"

namespace kvbzu {

namespace {

// The classification columns (width in millimetres), then the amounts.
struct Column {
    double width;
    QStringList heading;
    QString field;
};

// The widths 8+10+10+13+13+20 add up to 74. The FR column has no field, so the detail band leaves
// it empty.
const QList<Column>& classificationColumns()
{
    static const QList<Column> columns{
        {8, {QStringLiteral("FR")}, {}},
        {10, {QStringLiteral("Função")}, QStringLiteral("FUNCAO")},
        {10, {QStringLiteral("Sub-"), QStringLiteral("Função")}, QStringLiteral("SUBFUNCAO")},
        {13, {QStringLiteral("Programa")}, QStringLiteral("PROGRAMA")},
        {13, {QStringLiteral("Projeto/"), QStringLiteral("Atividade")}, QStringLiteral("PROJATIV")},
        {20, {QStringLiteral("Elemento"), QStringLiteral("de Despesa")}, QStringLiteral("CATEC")},
    };
    return columns;
}

// Must equal the sum of the classification widths; otherwise the amount columns shift against the
// classification headings.
constexpr double kClassificationWidth = 74;
constexpr double kAmountWidth = 19;
constexpr double kHeadingHeight = 12;

// Column 3 starts at 74 + 3×19 = 131, and the ten columns end at 74 + 190 = 264.
double amountLeft(int column) { return kClassificationWidth + column * kAmountWidth; }

// Draws a box and centres the lines inside it, one per line, in bold size 6.
void stacked(ReportBand& band, const QRectF& rect, const QStringList& lines)
{
    band.box(rect);
    band.text(rect, lines.join(u'\n')).bold().size(6).align(Qt::AlignCenter);
}

// The headings over the ten amounts; pairs share an upper heading.
void amountHeadings(ReportBand& band, double top)
{
    // A pair spans two columns: the upper heading covers both at half height, and "No Mês" and
    // "Até o Mês" split the lower half.
    const double half = kHeadingHeight / 2;
    const auto single = [&](int column, const QStringList& lines) {
        stacked(band, {amountLeft(column), top, kAmountWidth, kHeadingHeight}, lines);
    };
    const auto pair = [&](int column, const QString& over) {
        stacked(band, {amountLeft(column), top, 2 * kAmountWidth, half}, {over});
        stacked(band, {amountLeft(column), top + half, kAmountWidth, half}, {QStringLiteral("No Mês")});
        stacked(band, {amountLeft(column + 1), top + half, kAmountWidth, half}, {QStringLiteral("Até o Mês")});
    };
    // The indices follow the amount order: 0 DotacaoAtu, 1 Suplementacao, 2–3 EmpMes/EmpAcu, 4–5
    // EmpAnuMes/EmpAnuAcu, 6 SaldoDisponivel, 7–8 SubPagMes/SubPagAcu, 9 RestosPagar.
    single(0, {QStringLiteral("Total de"), QStringLiteral("Créditos"), QStringLiteral("Disponíveis")});
    single(1, {QStringLiteral("Suplemen"), QStringLiteral("-tação ou"), QStringLiteral("Anulação")});
    pair(2, QStringLiteral("Despesa Empenhada"));
    pair(4, QStringLiteral("Despesa Anulada"));
    single(6, {QStringLiteral("Saldo dos"), QStringLiteral("Créditos"), QStringLiteral("Disponíveis")});
    pair(7, QStringLiteral("Despesa Realizada"));
    single(9, {QStringLiteral("Saldo do"), QStringLiteral("Empenho ou"), QStringLiteral("Restos à Pagar")});
}

} // namespace

ReportDocument layOutAnnexVI(const AnnexData& data)
{
    AnnexFrame frame(data, {QPageSize::Letter, QPageLayout::Landscape});
    const double width = frame.width();
    // The page header has height zero because the column headings live in the unit header.
    frame.pageHeader(0);
    const QStringList& amounts = expenditureExecutionAmounts();

    ReportGroup& unit = frame.definition().group(QStringLiteral("CODLO"));
    // The height is 20. The unit line occupies 1 to 6 and the headings occupy 7 to 19.
    ReportBand& header = unit.header(8 + kHeadingHeight);
    header.text({0, 1, 40, 5}, QStringLiteral("Unidade Orçamentária")).bold().size(8);
    header.text({42, 1, 14, 5}, QStringLiteral("Código")).bold().size(8);
    header.field({56, 1, 20, 5}, QStringLiteral("CODLO")).size(8);
    header.field({78, 1, width - 78, 5}, QStringLiteral("NOMEUNIDADE")).size(8);
    double left = 0;
    for (const Column& column : classificationColumns()) {
        stacked(header, {left, 7, column.width, kHeadingHeight}, column.heading);
        left += column.width;
    }
    amountHeadings(header, 7);

    ReportBand& detail = frame.definition().detail(4);
    left = 0;
    for (const Column& column : classificationColumns()) {
        if (!column.field.isEmpty())
            detail.field({left + 0.5, 0, column.width - 0.5, 4}, column.field).size(6.5);
        left += column.width;
    }
    for (int column = 0; column < amounts.size(); ++column)
        detail.field({amountLeft(column), 0, kAmountWidth - 0.5, 4}, amounts.at(column)).money().size(6.5).align(Qt::AlignRight);

    ReportBand& footer = unit.footer(7);
    footer.box({0, 1, width, 5.5});
    footer.text({1, 1, kClassificationWidth - 1, 5.5}, QStringLiteral("TOTAL DA UNIDADE")).bold().size(7).align(Qt::AlignVCenter);
    for (int column = 0; column < amounts.size(); ++column)
        footer.sum({amountLeft(column), 1, kAmountWidth - 0.5, 5.5}, amounts.at(column))
            .money()
            .bold()
            .size(6.5)
            .align(Qt::AlignRight | Qt::AlignVCenter);

    ReportBand& summary = frame.summary(7);
    summary.box({0, 1, width, 5.5});
    summary.text({1, 1, kClassificationWidth - 1, 5.5}, QStringLiteral("TOTAL GERAL")).bold().size(7).align(Qt::AlignVCenter);
    for (int column = 0; column < amounts.size(); ++column)
        summary.text({amountLeft(column), 1, kAmountWidth - 0.5, 5.5}, AnnexFrame::formatTotal(data.totals.value(amounts.at(column))))
            .bold()
            .size(6.5)
            .align(Qt::AlignRight | Qt::AlignVCenter);
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
