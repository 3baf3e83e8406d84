#pragma once

#include "db/ListQuery.h"

#include <QString>

namespace kvbzu {

// The options of the agent and unit search dialogs.
enum class SearchOption {
    Codigo, // "&1- Código"
    ComecaCom, // "&2- Começa com": the first ";"-separated word starts the name, the others stand anywhere
    Contem, // "&3- Contém": every word may stand anywhere in the name
};

// The agents found for the typed text: code, CPF, name and kind as text, by
// code. A blank text finds every agent. Raises kvbzu::Error with
// kCodigoNumericoMessage when the code option is given a text that is no code.
ListQuery agentSearch(SearchOption option, const QString& text);

// The budget units found for the typed text (code and name), by code. The
// code option matches the beginning of the whole CODLO column.
ListQuery unitSearch(SearchOption option, const QString& text);

// The accounting entities of the entity search dialog.
inline const QString kEntitySearchStatement
    = QStringLiteral("select EMPRESA, NOME, CODAUDESP from TABEMPRESA order by EMPRESA");

} // namespace kvbzu
