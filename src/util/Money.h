#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <optional>

namespace kvbzu {

// The program's one money type: an exact fixed-point amount with four
// decimals, the finest scale the database keeps. Database amounts arrive as
// exact decimal texts and are taken digit by digit; no amount passes through
// floating point on its way to a file or a page.
//
// Rounding, the one rule everywhere: a value with more than four decimals is
// rounded half away from zero when it is read, and an amount printed with
// fewer decimals (two, on every page and in every file) is rounded half away
// from zero as well, so an amount falling on half a cent goes to the cent
// farther from zero: 0.0050 prints 0.01 and -1.2350 prints -1.24.
class Money {
public:
    static constexpr int kDecimals = 4;

    Money() = default;

    // Zero for a null value or an empty text; raises kvbzu::Error for a
    // value that is no number or lies beyond the range of amounts (about
    // 922 trillion).
    static Money fromVariant(const QVariant& value);
    static Money fromText(const QString& text) { return fromVariant(QVariant(text)); }
    // Nothing for a null value, an empty text or a value that is no number;
    // raises kvbzu::Error for a number beyond the range of amounts. Accepts
    // integers, doubles (by their shortest decimal form, so that 0.285 stays
    // 0.285), Money itself, and texts "-1234.5", "1234,5" or "7.54e+08".
    static std::optional<Money> parse(const QVariant& value);
    static Money fromTenThousandths(qint64 tenThousandths) { return Money(tenThousandths); }

    Money& operator+=(const Money& other);
    Money& operator-=(const Money& other);
    friend Money operator+(Money a, const Money& b) { return a += b; }
    friend Money operator-(Money a, const Money& b) { return a -= b; }
    Money operator-() const { return Money() - *this; }
    bool operator==(const Money&) const = default;
    auto operator<=>(const Money&) const = default;

    bool isZero() const { return tenThousandths_ == 0; }
    bool isNegative() const { return tenThousandths_ < 0; }
    qint64 tenThousandths() const { return tenThousandths_; }

    // The amount with a decimal point and no trailing zeros ("1234.5", "0",
    // "-0.25"): the exact form the annex JSON prints, and the text of a
    // Money held in a QVariant.
    QString toText() const;
    // Rounded (see above) to `decimals` places (0 to 4), with exactly that
    // many digits after `separator` and no grouping; "-" only in front of a
    // value that stays non-zero after rounding.
    QString toText(int decimals, QChar separator = u'.') const;
    // The amount rounded to `decimals` places (0 to 4), as a Money.
    Money rounded(int decimals) const;

private:
    explicit Money(qint64 tenThousandths) : tenThousandths_(tenThousandths) {}

    qint64 tenThousandths_ = 0;
};

} // namespace kvbzu

Q_DECLARE_METATYPE(kvbzu::Money)
