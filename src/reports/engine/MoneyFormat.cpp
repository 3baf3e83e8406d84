/*
 * Rounds to two decimals with toText and regroups the whole part; a value Money::parse rejects
 * prints empty.
 */
#include "reports/engine/MoneyFormat.h"

namespace kvbzu {

QString formatMoney(const Money& amount)
{
    const QString plain = amount.toText(2);
    const bool negative = plain.startsWith(u'-');
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = plain.mid(negative ? 1 : 0, point - (negative ? 1 : 0));

    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A dot goes before each digit with a multiple of three digits after it: "1234567" becomes
        // "1.234.567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += whole[i];
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped + u',' + plain.mid(point + 1);
}

QString formatMoney(const QVariant& amount)
{
    const std::optional<Money> value = Money::parse(amount);
    return value ? formatMoney(*value) : QString();
}

} // namespace kvbzu
