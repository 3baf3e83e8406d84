#include "util/Cnpj.h"

namespace kvbzu {

bool CnpjValido(const QString& text)
{
    QList<int> digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c.digitValue());
        else if (c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_')
            return false;
    }
    if (digits.size() != 14 || digits.count(digits.first()) == 14)
        return false;
    return digits[12] == cnpjCheckDigit(digits.first(12)) && digits[13] == cnpjCheckDigit(digits.first(13));
}

int cnpjCheckDigit(const QList<int>& digits)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digits.at(i) * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace kvbzu
