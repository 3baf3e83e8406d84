#pragma once

#include <QString>

#include <optional>

namespace kvbzu {

// What the code searches tell a user who typed something that is no code.
inline const QString kCodigoNumericoMessage = QStringLiteral("Informe um Código numérico para a Pesquisa!");

// The code typed in a search or code field: after trimming, one to nine
// digits. Nothing for any other text (empty, letters, signs, SQL).
std::optional<int> typedCode(const QString& text);

} // namespace kvbzu
