#pragma once

#include <QList>
#include <QString>

namespace kvbzu {

// The CNPJ check-digit rule: digits, spaces and the characters "-", ".", "/"
// and "_" only; exactly 14 digits, not all equal, the last two being the
// check digits of the first twelve. An empty text fails.
bool CnpjValido(const QString& text);

// The CNPJ check digit that follows the digits so far (12 or 13 of them):
// weights 2 to 9 from the right, repeated; 11 minus the remainder, 0 when
// that gives 10 or 11.
int cnpjCheckDigit(const QList<int>& digits);

} // namespace kvbzu
