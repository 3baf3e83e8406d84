/*
 * Builds the report's definition once, in the constructor: a page header with the title, a rule, a
 * grey strip with the column headings, a detail band with one field per column, and a footer with
 * a caption and the page number. layOut turns each order into a row keyed by the detail fields'
 * names and lays the rows out with that definition.
 */
#include "export/MultipleChequeOrdersReport.h"

#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"

#include <QColor>

namespace kvbzu {

namespace {

// The list's columns, filling the 190 mm between the margins.
struct Column {
    const char* heading;
    const char* field;
    double width;
};

// The widths add up to 25+35+20+40+30+40 = 190, the width of A4 (210) less the two 10 mm margins.
const Column kColumns[] = {
    {"Entidade", "EMPRESA", 25}, {"Ordem Pag.", "ORDPG", 35}, {"Ano", "ANO", 20},
    {"Empenho", "NEMPG", 40},    {"Parcela", "NUMSUB", 30},   {"Qtd. de Cheques", "COUNT", 40},
};

} // namespace

MultipleChequeOrdersReport::MultipleChequeOrdersReport()
    : definition_(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10))
{
    definition_.setTitle(kTitle);
    const double width = definition_.bodyWidth();

    ReportBand& header = definition_.pageHeader(22);
    header.text({0, 0, width, 7}, kTitle).bold().size(12).align(Qt::AlignHCenter);
    header.line({0, 9}, {width, 9}).width(0.4);
    // The grey box spans the same band, y 12 with height 8, as the heading texts placed over it in
    // the loop.
    header.box({0, 12, width, 8}).fill(QColor(225, 225, 225));
    ReportBand& detail = definition_.detail(6);
    double left = 0;
    for (const Column& column : kColumns) {
        // Each heading and its detail field share left and width, so columns line up; left then
        // moves on by the column's width.
        header.text({left, 12, column.width, 8}, QString::fromUtf8(column.heading))
            .bold()
            .align(Qt::AlignCenter);
        detail.field({left, 0, column.width, 6}, QString::fromLatin1(column.field)).align(Qt::AlignCenter);
        left += column.width;
    }
    detail.line({0, 6}, {width, 6}).width(0.1);

    ReportBand& footer = definition_.pageFooter(8);
    footer.line({0, 1}, {width, 1}).width(0.4);
    // The caption's 140 plus the page number's 50 fill the 190 of the body.
    footer.text({0, 2.5, 140, 5}, QStringLiteral("Inconsistencias para Exportação de Arquivos para o MORVEX"))
        .italic()
        .size(8);
    footer.pageNumber({140, 2.5, 50, 5}).size(8).align(Qt::AlignRight);
}

ReportDocument MultipleChequeOrdersReport::layOut(const QList<MultipleChequeOrder>& orders) const
{
    QList<QVariantMap> rows;
    for (const MultipleChequeOrder& order : orders)
        rows << QVariantMap{{QStringLiteral("EMPRESA"), order.entity}, {QStringLiteral("ORDPG"), order.order},
                            {QStringLiteral("ANO"), order.year},       {QStringLiteral("NEMPG"), order.commitment},
                            {QStringLiteral("NUMSUB"), order.parcel},  {QStringLiteral("COUNT"), order.chequeCount}};
    RowListDataSource data(rows);
    return layOutReport(definition_, data);
}

} // namespace kvbzu
