#pragma once

#include "reports/engine/ReportBand.h"

#include <QDate>
#include <QStringList>

namespace kvbzu {

// "dd/MM/yyyy" for a date field; other values as they are.
inline QString formatDateField(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString();
}

// One column of a listing annex: its stacked heading labels, its field, its
// width in millimetres, and what it holds: a code or number (centred), an
// amount (right), a date (centred) or a name or history (left). The heading
// is aligned as its values are, so that every value prints under it.
struct AnnexColumn {
    QStringList heading;
    QString field;
    double width = 0;
    enum class Kind { Text, Money, Date, Name } kind = Kind::Text;
    // How a value prints when not as its kind prints it.
    ReportFormat format = {};

    Qt::Alignment alignment() const;
};

// Draws the boxed heading of one column at `left`, from `top`, `height` mm high.
void drawColumnHeading(ReportBand& band, const AnnexColumn& column, double left, double top, double height);
// Draws the boxed headings of the columns from `top`, `height` mm high.
void drawColumnHeadings(ReportBand& band, const QList<AnnexColumn>& columns, double top, double height);
// Draws the detail fields of the columns, `height` mm high.
void drawColumnFields(ReportBand& band, const QList<AnnexColumn>& columns, double height);
// The left edge of a column by field name; -1 when not a column.
double columnLeft(const QList<AnnexColumn>& columns, const QString& field);
double columnWidth(const QList<AnnexColumn>& columns, const QString& field);
// The width of all the columns together.
double columnsWidth(const QList<AnnexColumn>& columns);

} // namespace kvbzu
