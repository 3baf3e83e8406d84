/*
 * Checks a CNPJ by extracting its digits, rejecting wrong lengths and repeated digits, and
 * recomputing both check digits.
 */
#include "util/Cnpj.h"

#include "util/Cpf.h"

namespace kvbzu {

bool CnpjValido(const QString& text)
{
    const std::optional<QList<int>> digits = documentDigits(text);
    // The size test comes first, so first() is never called on an empty list.
    if (!digits || digits->size() != 14 || digits->count(digits->first()) == 14)
        return false;
    // The second check digit is computed over thirteen digits, which include the first check
    // digit.
    return digits->at(12) == cnpjCheckDigit(digits->first(12)) && digits->at(13) == cnpjCheckDigit(digits->first(13));
}

int cnpjCheckDigit(const QList<int>& digits)
{
    int sum = 0;
    int weight = 2;
    // The rightmost digit gets weight 2. Over twelve digits the weights run 2 to 9 and then 2 to
    // 5.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digits.at(i) * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    // A remainder of 0 or 1 gives 0, and 5 gives 6.
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace kvbzu
