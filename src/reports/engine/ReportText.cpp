/*
 * Holds a band text's settings, set through chained setters, and turns them into the font and the
 * string that print. font() applies to the report's font only the settings that were given, and
 * display() uses the text's own format when one is set, else plainText's defaults.
 */
#include "reports/engine/ReportText.h"

#include "reports/engine/MoneyFormat.h"
#include "util/Money.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace kvbzu {

namespace {

// A value without a format of its own, as the program shows it.
QString plainText(const QVariant& value)
{
    // A null value prints empty, whatever its type.
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that give the value back, without exponent or thousands separators
        // and with a comma for the point: 1234.5 prints as 1234,5.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
    default:
        // Money is not a built-in type id, so it is matched outside the switch.
        if (value.metaType() == QMetaType::fromType<Money>())
            return value.value<Money>().toText().replace(u'.', u',');
        return value.toString();
    }
}

} // namespace

ReportText::ReportText(const QRectF& rect, Content content, ReportExpression value, QString pattern)
    : rect_(rect), content_(content), value_(std::move(value)), pattern_(std::move(pattern))
{
}

ReportText& ReportText::size(double points)
{
    points_ = points;
    return *this;
}

ReportText& ReportText::bold(bool on)
{
    bold_ = on;
    return *this;
}

ReportText& ReportText::italic(bool on)
{
    italic_ = on;
    return *this;
}

ReportText& ReportText::family(const QString& family)
{
    family_ = family;
    return *this;
}

// A missing direction is filled in: AlignHCenter alone becomes AlignHCenter | AlignTop,
// AlignBottom alone becomes AlignLeft | AlignBottom.
ReportText& ReportText::align(Qt::Alignment alignment)
{
    alignment_ = alignment;
    if (!(alignment_ & Qt::AlignHorizontal_Mask))
        alignment_ |= Qt::AlignLeft;
    if (!(alignment_ & Qt::AlignVertical_Mask))
        alignment_ |= Qt::AlignTop;
    return *this;
}

ReportText& ReportText::frame(bool on)
{
    frame_ = on;
    return *this;
}

ReportText& ReportText::wordWrap(bool on)
{
    wordWrap_ = on;
    return *this;
}

ReportText& ReportText::stretch(bool on)
{
    stretch_ = on;
    return *this;
}

ReportText& ReportText::format(ReportFormat format)
{
    format_ = std::move(format);
    return *this;
}

ReportText& ReportText::money()
{
    return format([](const QVariant& value) { return formatMoney(value); });
}

ReportText& ReportText::visibleWhen(ReportCondition condition)
{
    visible_ = std::move(condition);
    return *this;
}

ReportText& ReportText::onlyRows(ReportCondition condition)
{
    onlyRows_ = std::move(condition);
    return *this;
}

QFont ReportText::font(const QFont& reportFont) const
{
    QFont font = reportFont;
    if (!family_.isEmpty())
        font.setFamily(family_);
    // An unset size keeps the report font's size. Bold and italic can only be switched on here, so
    // false keeps what the report font has.
    if (points_)
        font.setPointSizeF(*points_);
    if (bold_)
        font.setBold(true);
    if (italic_)
        font.setItalic(true);
    return font;
}

QString ReportText::display(const QVariant& value) const
{
    return format_ ? format_(value) : plainText(value);
}

} // namespace kvbzu
