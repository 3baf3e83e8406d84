/*
 * Draws the columns of a listing annex left to right from x = 0, each starting where the previous
 * one ends. Headings, fields and the position helpers agree as long as they are given the same
 * column list.
 */
#include "annexes/AnnexColumns.h"

namespace kvbzu {

// Text and Date columns fall through to the centred default.
Qt::Alignment AnnexColumn::alignment() const
{
    switch (kind) {
    case Kind::Money: return Qt::AlignRight;
    case Kind::Name: return Qt::AlignLeft;
    case Kind::Text:
    case Kind::Date: break;
    }
    return Qt::AlignHCenter;
}

void drawColumnHeading(ReportBand& band, const AnnexColumn& column, double left, double top, double height)
{
    band.box({left, top, column.width, height});
    // The label sits 0.5 mm inside its box on each side. Stacked labels are joined with line
    // breaks and wrapped when still too wide.
    band.text({left + 0.5, top + 0.5, column.width - 1, height - 1}, column.heading.join(u'\n'))
        .bold()
        .size(7)
        .wordWrap()
        .align(column.alignment() | Qt::AlignVCenter);
}

void drawColumnHeadings(ReportBand& band, const QList<AnnexColumn>& columns, double top, double height)
{
    double left = 0;
    for (const AnnexColumn& column : columns) {
        drawColumnHeading(band, column, left, top, height);
        left += column.width;
    }
}

void drawColumnFields(ReportBand& band, const QList<AnnexColumn>& columns, double height)
{
    double left = 0;
    for (const AnnexColumn& column : columns) {
        ReportText& text =
            band.field({left + 0.5, 0, column.width - 1, height}, column.field).size(7).align(column.alignment());
        // The kind sets the default format, money or dd/MM/yyyy; a column's own format is applied
        // after it.
        if (column.kind == AnnexColumn::Kind::Money)
            text.money();
        else if (column.kind == AnnexColumn::Kind::Date)
            text.format(formatDateField);
        if (column.format)
            text.format(column.format);
        left += column.width;
    }
}

double columnLeft(const QList<AnnexColumn>& columns, const QString& field)
{
    double left = 0;
    for (const AnnexColumn& column : columns) {
        if (column.field == field)
            return left;
        left += column.width;
    }
    // Example: with columns 20 and 30 mm wide, the second starts at 20. An unknown field gives -1
    // here and 0 from columnWidth.
    return -1;
}

double columnWidth(const QList<AnnexColumn>& columns, const QString& field)
{
    for (const AnnexColumn& column : columns)
        if (column.field == field)
            return column.width;
    return 0;
}

double columnsWidth(const QList<AnnexColumn>& columns)
{
    double width = 0;
    for (const AnnexColumn& column : columns)
        width += column.width;
    return width;
}

} // namespace kvbzu
