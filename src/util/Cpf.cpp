/*
 * Extracts the digits of a typed CPF or CNPJ and checks a CPF by recomputing its two check digits
 * from the first nine.
 */
#include "util/Cpf.h"

namespace kvbzu {

std::optional<QList<int>> documentDigits(const QString& text)
{
    QList<int> digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c.digitValue());
        else if (c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_')
            return std::nullopt;
    }
    return digits;
}

bool CpfValido(const QString& text)
{
    const std::optional<QList<int>> digits = documentDigits(text);
    // The length test runs before first(), so an empty text fails without touching the list.
    if (!digits || digits->size() != 11 || digits->count(digits->first()) == 11)
        return false;
    const auto [first, second] = cpfCheckDigits(digits->first(9));
    return digits->at(9) == first && digits->at(10) == second;
}

std::pair<int, int> cpfCheckDigits(const QList<int>& firstNine)
{
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (i + 1) * firstNine[i];
    // For 123456789 the sum is 285. 285 mod 11 is 10, and mod 10 that gives a first digit of 0.
    const int first = sum % 11 % 10;
    sum = 0;
    // The second digit weights the digits 2 to 9 by 1 to 8 and the first check digit by 9. For
    // 123456789 that is 240 + 0, 240 mod 11 is 9, so the CPF is 123.456.789-09.
    for (int i = 1; i < 9; ++i)
        sum += i * firstNine[i];
    sum += 9 * first;
    return {first, sum % 11 % 10};
}

} // namespace kvbzu
