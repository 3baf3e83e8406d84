#include "registers/AgentRegister.h"

#include "util/Cpf.h"

namespace kvbzu {

namespace {

const QString kOrderByCode = QStringLiteral("ORDER BY CODIGO");

} // namespace

const QList<AgentType>& agentTypes()
{
    static const QList<AgentType> types = {
        {QStringLiteral("1"), QStringLiteral("PREFEITO")},
        {QStringLiteral("2"), QStringLiteral("VICE-PREFEITO")},
        {QStringLiteral("3"), QStringLiteral("VEREADOR")},
        {QStringLiteral("4"), QStringLiteral("VEREADOR-PRESIDENTE")},
        {QStringLiteral("5"), QStringLiteral("SECRETÁRIO MUNICIPAL")},
    };
    return types;
}

ListQuery agentListOrdered()
{
    return {kAgentListStatement + kOrderByCode, {}};
}

ListQuery agentListByName(const QString& text)
{
    // The pattern is a value of its own length, so a long search text is no
    // string-truncation error against the 60 characters of NOME.
    return {kAgentListStatement + QStringLiteral(" WHERE NOME LIKE CAST(? AS VARCHAR(254)) ") + kOrderByCode,
            {u'%' + text + u'%'}};
}

ListQuery agentListByCode(int code)
{
    return {kAgentListStatement + QStringLiteral(" WHERE CODIGO = ? ") + kOrderByCode, {code}};
}

bool cpfDoAgenteAceito(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || CpfValido(trimmed);
}

} // namespace kvbzu
