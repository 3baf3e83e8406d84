/*
 * Lays out Annex II on an AnnexFrame. The page heading has the unit line and one boxed heading per
 * column. The detail band's fields follow the same column table, with quantities and costs
 * formatted by formatQuantity. Row shading depends on a SHADED value that layOutAnnexII adds to
 * each detail row before layOut.
 */
#include "annexes/AnnexFrame.h"
#include "annexes/StockFlow.h"
#include "reports/engine/ReportRow.h"
#include "util/Money.h"

#include <QColor>

namespace kvbzu {

namespace {

const QColor kShade(235, 235, 235);

// A number in a format like "#,0.####" (minDecimals 0, maxDecimals 4) or
// "#,0.00#" (2, 3): rounded to maxDecimals, trailing zeros dropped down to
// minDecimals, thousands grouped with "." and "," before the decimals.
QString formatQuantity(const QVariant& value, int minDecimals, int maxDecimals)
{
    // Null values, and values Money cannot parse, print as blank.
    const std::optional<Money> number = Money::parse(value);
    if (value.isNull() || !number)
        return {};
    QString text = number->toText(maxDecimals);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(u'.', 0, 0);
    QString fraction = text.section(u'.', 1);
    // For example, with (2, 3), if toText gives "1234.500", the fraction trims to "50" and the
    // result is "1.234,50". With (0, 4), "7.0000" gives "7".
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Groups from the right: "1234567" gets a dot at 4, then at 1, giving "1.234.567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u'.');
    // A value that rounds to zero loses its sign, so it never prints as "-0".
    const bool zero = whole == u"0" && fraction.count(u'0') == fraction.size();
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole
           + (fraction.isEmpty() ? QString() : u',' + fraction);
}

struct Column {
    double width;
    QString heading;
    QString field;
    // A width of 0 takes whatever is left of the frame width. Here the other columns sum to 170,
    // so Destino gets width - 170.
    int kind; // 0 text, 1 quantity, 2 cost
};

const QList<Column>& columns()
{
    static const QList<Column> list{
        {52, QStringLiteral("Descrição do Material"), QStringLiteral("DISC1"), 0},
        {12, QStringLiteral("Unidade"), QStringLiteral("UNID1"), 0},
        {17, QStringLiteral("Estoque\nAnterior"), QStringLiteral("SALDOANT"), 1},
        {17, QStringLiteral("Entradas"), QStringLiteral("ENTRADAS"), 1},
        {17, QStringLiteral("Saídas"), QStringLiteral("SAIDAS"), 1},
        {17, QStringLiteral("Estoque\nAtual"), QStringLiteral("SALDO"), 1},
        {18, QStringLiteral("Custo Médio"), QStringLiteral("CUSTOMEDIO"), 2},
        {20, QStringLiteral("Custo Total"), QStringLiteral("CUSTOTOTAL"), 2},
        {0, QStringLiteral("Destino"), QStringLiteral("DESTINO"), 0},
    };
    return list;
}

} // namespace

ReportDocument layOutAnnexII(const AnnexData& data)
{
    AnnexFrame frame(data);
    const double width = frame.width();
    ReportBand& header = frame.pageHeader(15);
    const double top = frame.headingTop();
    header.text({0, top, width, 4.5}, data.headerText(QStringLiteral("ppUnidade"))).size(8).bold();
    double left = 0;
    for (const Column& column : columns()) {
        const double w = column.width > 0 ? column.width : width - left;
        header.box({left, top + 5, w, 9});
        header.text({left, top + 5, w, 9}, column.heading).bold().size(6.5).align(Qt::AlignCenter);
        left += w;
    }

    ReportBand& detail = frame.definition().detail(4);
    // Every other row is shaded.
    const auto shaded = [](const ReportRow& row) { return row.value(QStringLiteral("SHADED")).toBool(); };
    // The shaded box shows only on rows whose SHADED value is true.
    detail.box({0, 0, width, 4}).fill(kShade).visibleWhen(shaded);
    left = 0;
    for (const Column& column : columns()) {
        const double w = column.width > 0 ? column.width : width - left;
        ReportText& text = detail.field({left + 0.5, 0, w - 1, 4}, column.field).size(6.5);
        if (column.kind == 1)
            text.format([](const QVariant& v) { return formatQuantity(v, 0, 4); }).align(Qt::AlignRight);
        if (column.kind == 2)
            text.format([](const QVariant& v) { return formatQuantity(v, 2, 3); }).align(Qt::AlignRight);
        left += w;
    }

    frame.summary(0);
    QList<QVariantMap> rows = frame.detailRows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].insert(QStringLiteral("SHADED"), i % 2 == 1);
    return frame.layOut(rows);
}

} // namespace kvbzu
