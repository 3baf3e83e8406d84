#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace kvbzu {

// The money type of the annex tables: an exact fixed-point amount with four
// decimals. Database amounts arrive as exact decimal texts and are taken digit
// by digit; anything beyond the fourth decimal is rounded half away from zero.
class AnnexMoney {
public:
    AnnexMoney() = default;

    // Zero for a null or empty value; raises kvbzu::Error for a value that
    // is no number or lies beyond the range of report amounts.
    static AnnexMoney fromVariant(const QVariant& value);
    static AnnexMoney fromText(const QString& text) { return fromVariant(QVariant(text)); }

    AnnexMoney& operator+=(const AnnexMoney& other);
    AnnexMoney& operator-=(const AnnexMoney& other);
    friend AnnexMoney operator+(AnnexMoney a, const AnnexMoney& b) { return a += b; }
    friend AnnexMoney operator-(AnnexMoney a, const AnnexMoney& b) { return a -= b; }
    bool operator==(const AnnexMoney&) const = default;

    bool isZero() const { return tenThousandths_ == 0; }
    // The amount with a decimal point and no trailing zeros ("1234.5", "0",
    // "-0.25"): the exact form the JSON writer prints and the report reads.
    QString toText() const;
    qint64 tenThousandths() const { return tenThousandths_; }

private:
    explicit AnnexMoney(qint64 tenThousandths) : tenThousandths_(tenThousandths) {}

    qint64 tenThousandths_ = 0;
};

} // namespace kvbzu

Q_DECLARE_METATYPE(kvbzu::AnnexMoney)
