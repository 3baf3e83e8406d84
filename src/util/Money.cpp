/*
 * Holds an amount as a signed 64-bit count of ten-thousandths and converts it to and from
 * QVariants and decimal texts. Every reading path ends either in an integer multiply or in
 * parseTenThousandths, so a double is first written as its shortest decimal text and then read
 * digit by digit like any other text. rounded() rounds the magnitude and puts the sign back, and
 * toText() rounds through it before writing digits, so printing and rounding follow one rule.
 * Sums, differences and readings that exceed the 64-bit count raise Error.
 */
#include "util/Money.h"

#include "util/Error.h"

#include <QLocale>
#include <QtNumeric>

#include <array>
#include <cmath>
#include <limits>

namespace kvbzu {

namespace {

constexpr qint64 kMaxMagnitude = std::numeric_limits<qint64>::max();

QString outOfRange(const QString& text)
{
    return QStringLiteral("Valor fora da faixa aceita para quantias: %1").arg(text);
}

// A Money held in a QVariant reads as its exact text (QVariant::toString).
const bool kConvertsToText =
    QMetaType::registerConverter<Money, QString>([](const Money& amount) { return amount.toText(); });

// Multiplies by ten `exponent` times with no overflow check. Callers pass only 0 to 4, so the
// largest result is 10000, and 0 gives 1.
qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The ten-thousandths of a decimal text: an optional sign, digits with an
// optional point or comma, an optional exponent ("7.54e+08", as the database
// driver writes large sums). Nothing when the text is no such number.
std::optional<qint64> parseTenThousandths(const QString& original)
{
    const QString text = original.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    // Only one leading sign is taken; the exponent reads its own sign further down.
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        negative = text[pos++] == u'-';

    QString digits;
    qsizetype wholeDigits = 0;
    for (; pos < text.size() && text[pos].isDigit(); ++pos, ++wholeDigits)
        digits += text[pos];
    // A point or a comma separates the decimals, and only one is taken. Grouped text such as
    // "1.234,56" stops at the comma with text left over, and so gives nothing.
    if (pos < text.size() && (text[pos] == u'.' || text[pos] == u','))
        for (++pos; pos < text.size() && text[pos].isDigit(); ++pos)
            digits += text[pos];
    // With no digit at all ("", "-", ".") the text is not a number.
    if (digits.isEmpty())
        return std::nullopt;

    qint64 exponent = 0;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
            negativeExponent = text[pos++] == u'-';
        const qsizetype first = pos;
        for (; pos < text.size() && text[pos].isDigit(); ++pos)
            if (exponent < 1000)
                exponent = exponent * 10 + text[pos].digitValue();
        if (pos == first)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    // Leading zeros say nothing; the point then stands `point` digits in.
    qint64 point = wholeDigits + exponent;
    // Stripping stops at one digit, so a zero stays "0", which the range check exempts. For
    // example, "0.00005" becomes digits "5" with point -4.
    while (digits.size() > 1 && digits.front() == u'0') {
        digits.remove(0, 1);
        --point;
    }
    // Example "7.54e+08": digits "754", point 1 + 8 = 9, unitsEnd 13. The loop reads 7, 5, 4 and
    // then ten padding zeros into 7540000000000, which is 754000000.0000.
    const qint64 unitsEnd = point + Money::kDecimals;  // digits making whole ten-thousandths
    // A qint64 holds at most 19 digits, so more unit digits are out of range before any
    // arithmetic. Zero is exempt, so "0e5000" reads as zero.
    if (unitsEnd > 19 && digits != u"0")
        throw Error(outOfRange(original.trimmed()));

    qint64 units = 0;
    // Digits past the end of the text count as zeros. A 19-digit value above the qint64 maximum is
    // caught by the overflow checks.
    for (qint64 i = 0; i < unitsEnd; ++i) {
        const int digit = i < digits.size() ? digits[i].digitValue() : 0;
        if (qMulOverflow(units, qint64(10), &units) || qAddOverflow(units, qint64(digit), &units))
            throw Error(outOfRange(original.trimmed()));
    }
    // Only the first dropped digit decides, and it rounds the magnitude, so halves go away from
    // zero. "0.00005" has unitsEnd 0 and digit 5, so units becomes 1 (0.0001). "-1.23456" gives
    // 12345, then 12346, then -12346.
    const bool roundsUp = unitsEnd >= 0 && unitsEnd < digits.size() && digits[unitsEnd].digitValue() >= 5;
    if (roundsUp && qAddOverflow(units, qint64(1), &units))
        throw Error(outOfRange(original.trimmed()));
    return negative ? -units : units;
}

} // namespace

std::optional<Money> Money::parse(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    // Integer types are scaled by 10000 with an overflow check. ULongLong is not listed and goes
    // through its text in the default branch.
    case QMetaType::UShort: {
        qint64 units = 0;
        if (qMulOverflow(value.toLongLong(), powerOfTen(kDecimals), &units))
            throw Error(outOfRange(value.toString()));
        return Money(units);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN and the infinities give nothing rather than raising.
        if (!std::isfinite(number))
            return std::nullopt;
        const std::optional<qint64> units =
            parseTenThousandths(QString::number(number, 'f', QLocale::FloatingPointShortest));
        return units ? std::optional<Money>(Money(*units)) : std::nullopt;
    }
    default: {
        // Texts and every other type go through toString(). A type whose text is not a number
        // gives nothing.
        const std::optional<qint64> units = parseTenThousandths(value.toString());
        return units ? std::optional<Money>(Money(*units)) : std::nullopt;
    }
    }
}

Money Money::fromVariant(const QVariant& value)
{
    // A blank QString reads as zero here, where parse() would give nothing and the call would
    // raise. Only the QString type is checked this way.
    if (value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty()))
        return {};
    const std::optional<Money> money = parse(value);
    if (!money)
        throw Error(QStringLiteral("Valor não numérico: %1").arg(value.toString()));
    return *money;
}

Money& Money::operator+=(const Money& other)
{
    if (qAddOverflow(tenThousandths_, other.tenThousandths_, &tenThousandths_))
        throw Error(outOfRange(toText() + QStringLiteral(" + ") + other.toText()));
    return *this;
}

Money& Money::operator-=(const Money& other)
{
    if (qSubOverflow(tenThousandths_, other.tenThousandths_, &tenThousandths_))
        throw Error(outOfRange(toText() + QStringLiteral(" - ") + other.toText()));
    return *this;
}

Money Money::rounded(int decimals) const
{
    // The step is the size of the last kept place, so 2 decimals gives 100. A count of decimals
    // outside 0 to 4 is clamped.
    const qint64 step = powerOfTen(kDecimals - qBound(0, decimals, kDecimals));
    const qint64 magnitude = tenThousandths_ < 0 ? -tenThousandths_ : tenThousandths_;
    qint64 steps = magnitude / step;
    // Example: -12350 at 2 decimals has magnitude 12350 and remainder 50. Since 2*50 >= 100, it
    // takes 124 steps, giving -12400 (-1.24).
    if ((magnitude % step) * 2 >= step)
        ++steps;
    const qint64 roundedMagnitude = steps * step;
    return Money(tenThousandths_ < 0 ? -roundedMagnitude : roundedMagnitude);
}

QString Money::toText(int decimals, QChar separator) const
{
    decimals = qBound(0, decimals, kDecimals);
    // Rounding first means the sign is decided on the rounded value. -0.0040 at 2 decimals rounds
    // to 0 and prints "0.00".
    const qint64 units = rounded(decimals).tenThousandths_;
    const quint64 magnitude = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    const quint64 scale = quint64(powerOfTen(kDecimals));
    // Written from the right in one buffer: the decimals kept, the
    // separator, the whole part, the sign.
    std::array<QChar, 32> buffer;
    QChar* const end = buffer.data() + buffer.size();
    QChar* first = end;
    // The kept decimals as one integer: 12400 at 2 decimals gives 2400 / 100 = 24, written right
    // to left as 4 and then 2.
    quint64 fraction = (magnitude % scale) / quint64(powerOfTen(kDecimals - decimals));
    for (int i = 0; i < decimals; ++i, fraction /= 10)
        *--first = QChar(u'0' + static_cast<char16_t>(fraction % 10));
    if (decimals > 0)
        *--first = separator;
    quint64 whole = magnitude / scale;
    // The do/while writes at least one digit, so a whole part of zero prints "0".
    do {
        *--first = QChar(u'0' + static_cast<char16_t>(whole % 10));
        whole /= 10;
    } while (whole > 0);
    if (units < 0)
        *--first = QChar(u'-');
    return QString(first, end - first);
}

QString Money::toText() const
{
    QString text = toText(kDecimals);
    // Stripping stops at the point, so only fractional zeros go. "1234.5000" becomes "1234.5", and
    // "0.0000" becomes "0.", then "0".
    while (text.endsWith(u'0') && text.contains(u'.'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace kvbzu
