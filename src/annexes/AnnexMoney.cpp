/*
 * Implements a fixed-point amount stored as a count of ten-thousandths. fromVariant reads an exact
 * decimal from the database value. The arithmetic operators raise kvbzu::Error on 64-bit overflow
 * instead of wrapping, and toText prints the value back without trailing zeros.
 */
#include "annexes/AnnexMoney.h"

#include "reports/engine/DecimalValue.h"
#include "util/Error.h"

#include <QtNumeric>

namespace kvbzu {

namespace {

QString outOfRange(const QString& text)
{
    return QStringLiteral("Valor fora da faixa aceita nos relatórios: %1").arg(text);
}

} // namespace

AnnexMoney AnnexMoney::fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<AnnexMoney>())
        return value.value<AnnexMoney>();
    if (value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty()))
        return {};
    std::optional<DecimalValue> exact = DecimalValue::fromVariant(value);
    // Only text values get this second reading; other types that DecimalValue rejects raise an
    // error at once.
    if (!exact && value.metaType().id() == QMetaType::QString) {
        // The database driver writes large sums in exponent notation
        // ("7.54e+08"); read them as a number and take its shortest exact form.
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok)
            exact = DecimalValue::fromVariant(QVariant(number));
    }
    if (!exact)
        throw Error(QStringLiteral("Valor não numérico: %1").arg(value.toString()));
    // Four decimals, rounded half away from zero, read back digit by digit.
    const QString text = exact->toText(4);
    const bool negative = text.startsWith(u'-');
    // Removing the sign and the point reads the four-decimal text as a whole count. For example,
    // "-12.3456" gives the digits "123456" and the amount -123456.
    const QString digits = QString(text).remove(u'-').remove(u'.');
    bool ok = false;
    // Digits too many for a qint64 fail to convert here and are reported as out of range.
    const qint64 magnitude = digits.toLongLong(&ok);
    if (!ok)
        throw Error(outOfRange(text));
    return AnnexMoney(negative ? -magnitude : magnitude);
}

AnnexMoney& AnnexMoney::operator+=(const AnnexMoney& other)
{
    if (qAddOverflow(tenThousandths_, other.tenThousandths_, &tenThousandths_))
        throw Error(outOfRange(toText() + QStringLiteral(" + ") + other.toText()));
    return *this;
}

AnnexMoney& AnnexMoney::operator-=(const AnnexMoney& other)
{
    if (qSubOverflow(tenThousandths_, other.tenThousandths_, &tenThousandths_))
        throw Error(outOfRange(toText() + QStringLiteral(" - ") + other.toText()));
    return *this;
}

QString AnnexMoney::toText() const
{
    const qint64 magnitude = tenThousandths_ < 0 ? -tenThousandths_ : tenThousandths_;
    // Integer division splits the value into whole part and fraction. -123450 gives "12" and
    // "3450", which trims to "-12.345". 5 gives "0.0005". Zero gives "0", because its fraction
    // trims to nothing.
    QString text = QString::number(magnitude / 10000);
    QString fraction = QString::number(magnitude % 10000).rightJustified(4, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return tenThousandths_ < 0 ? u'-' + text : text;
}

} // namespace kvbzu
