#include "annexes/AnnexColumns.h"

namespace kvbzu {

void drawColumnHeadings(ReportBand& band, const QList<AnnexColumn>& columns, double top, double height)
{
    double left = 0;
    for (const AnnexColumn& column : columns) {
        band.box({left, top, column.width, height});
        const Qt::Alignment align = column.kind == AnnexColumn::Kind::Money ? Qt::AlignRight : Qt::AlignHCenter;
        band.text({left + 0.5, top + 0.5, column.width - 1, height - 1}, column.heading.join(u'\n'))
            .bold()
            .size(7)
            .wordWrap()
            .align(align | Qt::AlignVCenter);
        left += column.width;
    }
}

void drawColumnFields(ReportBand& band, const QList<AnnexColumn>& columns, double height)
{
    double left = 0;
    for (const AnnexColumn& column : columns) {
        ReportText& text = band.field({left + 0.5, 0, column.width - 1, height}, column.field).size(7);
        if (column.kind == AnnexColumn::Kind::Money)
            text.money().align(Qt::AlignRight);
        else if (column.kind == AnnexColumn::Kind::Date)
            text.format(formatDateField).align(Qt::AlignHCenter);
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
    return -1;
}

double columnWidth(const QList<AnnexColumn>& columns, const QString& field)
{
    for (const AnnexColumn& column : columns)
        if (column.field == field)
            return column.width;
    return 0;
}

} // namespace kvbzu
