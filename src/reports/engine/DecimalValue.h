#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace kvbzu {

// An exact decimal number with six decimals, as report sums add amounts and
// the money format rounds them: integers are taken as they are, decimal texts
// (as exact NUMERIC columns arrive) digit by digit, and doubles by their
// shortest decimal form, so that 0.285 stays 0.285 and rounds to 0.29.
class DecimalValue {
public:
    DecimalValue() = default;

    // Nothing for a null value, an empty text or a text that is no number.
    // Decimals beyond the sixth are rounded half away from zero. Raises
    // kvbzu::Error for a number beyond the range of report amounts
    // (about nine trillion).
    static std::optional<DecimalValue> fromVariant(const QVariant& value);
    // "-1234.5" or "1234,5": an optional sign, digits, and a decimal point or
    // comma; no thousands separators.
    static std::optional<DecimalValue> fromText(const QString& text);

    DecimalValue& operator+=(const DecimalValue& other);
    DecimalValue& operator-=(const DecimalValue& other);

    // Rounded half away from zero to `decimals` places (0 to 6), with a
    // decimal point and no grouping; "-" only in front of a value that stays
    // non-zero after rounding.
    QString toText(int decimals) const;
    double toDouble() const;

private:
    static constexpr int kDecimals = 6;
    static constexpr qint64 kScale = 1000000;

    explicit DecimalValue(qint64 millionths) : millionths_(millionths) {}

    qint64 millionths_ = 0;
};

} // namespace kvbzu
