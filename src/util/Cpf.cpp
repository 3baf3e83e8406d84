#include "util/Cpf.h"

#include <QList>

namespace kvbzu {

bool CpfValido(const QString& text)
{
    QList<int> digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c.digitValue());
        else if (c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_')
            return false;
    }
    if (digits.size() != 11 || digits.count(digits.first()) == 11)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (i + 1) * digits[i];
    const int first = sum % 11 % 10;
    sum = 0;
    for (int i = 1; i < 9; ++i)
        sum += i * digits[i];
    sum += 9 * first;
    const int second = sum % 11 % 10;
    return digits[9] == first && digits[10] == second;
}

} // namespace kvbzu
