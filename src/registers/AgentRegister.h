#pragma once

#include "db/ListQuery.h"

#include <QList>
#include <QString>

namespace kvbzu {

// The kinds of political agent: the code stored in TIPO and the name the
// register's drop-down shows.
struct AgentType {
    QString code;
    QString name;
};
const QList<AgentType>& agentTypes();

// The agents as the lists show them: code, CPF, name and the kind as text.
// The kind is read as variable text, so that it comes back without padding.
inline const QString kAgentListStatement = QStringLiteral(
    "SELECT   CODIGO, CPF, NOME,   CAST(CASE TIPO     WHEN '1' THEN 'PREFEITO'     WHEN '2' THEN 'VICE-PREFEITO'     "
    "WHEN '3' THEN 'VEREADOR'     WHEN '4' THEN 'VEREADOR-PRESIDENTE'     WHEN '5' THEN 'SECRETARIO MUNICIPAL'   "
    "END AS VARCHAR(20)) AS TIPO FROM KVBZU_AGENTEPOLITICO ");

// The whole list ordered by code (navigation).
ListQuery agentListOrdered();
// Agents whose name contains the text as typed (compared as the database
// compares, letter case included), ordered by code.
ListQuery agentListByName(const QString& text);
// The agent with this code.
ListQuery agentListByCode(int code);

// The register's CPF check: an empty (or blank) text passes; any other text
// must be a valid CPF, punctuated or not.
bool cpfDoAgenteAceito(const QString& text);

} // namespace kvbzu
