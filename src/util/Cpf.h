#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace kvbzu {

// The digits of a CPF or CNPJ as typed: digits, spaces and the characters
// "-", ".", "/" and "_" only; nothing when any other character appears.
std::optional<QList<int>> documentDigits(const QString& text);

// The CPF check-digit rule: digits, spaces and the characters "-", ".", "/"
// and "_" only; exactly 11 digits, not all equal, the last two being the
// check digits of the first nine. An empty text fails.
bool CpfValido(const QString& text);

// The two check digits that follow the first nine digits of a CPF.
std::pair<int, int> cpfCheckDigits(const QList<int>& firstNine);

} // namespace kvbzu
