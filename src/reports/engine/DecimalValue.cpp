/*
 * Holds report amounts as a 64-bit count of millionths and adds, subtracts and prints them.
 * Integers are scaled exactly, doubles go through their shortest decimal text, and every other
 * value is parsed by fromText. A value beyond the range raises Error with the text that caused it.
 */
#include "reports/engine/DecimalValue.h"

#include "util/Error.h"

#include <QLocale>
#include <QtNumeric>

#include <cmath>
#include <limits>

namespace kvbzu {

namespace {

QString outOfRange(const QString& text)
{
    return QStringLiteral("Valor fora da faixa aceita nos relatórios: %1").arg(text);
}

} // namespace

std::optional<DecimalValue> DecimalValue::fromVariant(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort: {
        const qint64 whole = value.toLongLong();
        // whole * kScale overflows qint64 beyond max / kScale, which is 9223372036854.
        if (std::abs(whole) > std::numeric_limits<qint64>::max() / kScale)
            throw Error(outOfRange(value.toString()));
        return DecimalValue(whole * kScale);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN and infinities count as no number rather than raising.
        if (!std::isfinite(number))
            return std::nullopt;
        // The shortest text that reads back as the same double keeps 0.285 as "0.285" rather than
        // its binary expansion.
        return fromText(QString::number(number, 'f', QLocale::FloatingPointShortest));
    }
    default:
        return fromText(value.toString());
    }
}

std::optional<DecimalValue> DecimalValue::fromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed[pos] == u'-' || trimmed[pos] == u'+'))
        negative = trimmed[pos++] == u'-';

    qint64 whole = 0;
    int wholeDigits = 0;
    for (; pos < trimmed.size() && trimmed[pos].isDigit(); ++pos, ++wholeDigits) {
        whole = whole * 10 + trimmed[pos].digitValue();
        if (whole > std::numeric_limits<qint64>::max() / kScale)
            throw Error(outOfRange(trimmed));
    }
    QString decimals;
    if (pos < trimmed.size() && (trimmed[pos] == u'.' || trimmed[pos] == u','))
        for (++pos; pos < trimmed.size() && trimmed[pos].isDigit(); ++pos)
            decimals += trimmed[pos];
    // Rejects trailing characters, as in "1.2.3" or "1e5", and texts with no digit at all, such as
    // "-" or ".".
    if (pos != trimmed.size() || wholeDigits + decimals.size() == 0)
        return std::nullopt;

    qint64 fraction = 0;
    // Takes the first six decimals and pads with zeros: "1234,5" gives whole 1234 and fraction
    // 500000.
    for (int i = 0; i < kDecimals; ++i)
        fraction = fraction * 10 + (i < decimals.size() ? decimals[i].digitValue() : 0);
    qint64 millionths = whole * kScale + fraction;
    // Only the seventh decimal decides rounding, on the magnitude since the sign comes after:
    // "0.0000005" gives 1 millionth.
    if (decimals.size() > kDecimals && decimals[kDecimals].digitValue() >= 5)
        ++millionths;
    return DecimalValue(negative ? -millionths : millionths);
}

DecimalValue& DecimalValue::operator+=(const DecimalValue& other)
{
    if (qAddOverflow(millionths_, other.millionths_, &millionths_))
        throw Error(outOfRange(QStringLiteral("%1 + %2").arg(toText(kDecimals), other.toText(kDecimals))));
    return *this;
}

DecimalValue& DecimalValue::operator-=(const DecimalValue& other)
{
    if (qSubOverflow(millionths_, other.millionths_, &millionths_))
        throw Error(outOfRange(QStringLiteral("%1 - %2").arg(toText(kDecimals), other.toText(kDecimals))));
    return *this;
}

QString DecimalValue::toText(int decimals) const
{
    // step is 10^(6 - decimals): at 2 decimals each printed unit is 10000 millionths.
    qint64 step = 1;
    for (int i = decimals; i < kDecimals; ++i)
        step *= 10;
    const qint64 magnitude = millionths_ < 0 ? -millionths_ : millionths_;
    qint64 units = magnitude / step;
    // Half away from zero on the magnitude: 285000 millionths at 2 decimals gives 28 units,
    // remainder 5000, doubled to 10000 >= step, so 29, printed "0.29".
    if ((magnitude % step) * 2 >= step)
        ++units;

    qint64 unitsPerWhole = 1;
    for (int i = 0; i < decimals; ++i)
        unitsPerWhole *= 10;
    QString text = QString::number(units / unitsPerWhole);
    if (decimals > 0)
        text += u'.' + QString::number(units % unitsPerWhole).rightJustified(decimals, u'0');
    // -0.004 at 2 decimals gives 0 units and prints "0.00" without sign.
    return millionths_ < 0 && units != 0 ? u'-' + text : text;
}

double DecimalValue::toDouble() const
{
    return toText(kDecimals).toDouble();
}

} // namespace kvbzu
