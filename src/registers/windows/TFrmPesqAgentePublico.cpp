/*
 * Sets up the shared option-search dialog for political agents, using agentSearch and four result
 * columns, and turns its current result row into an AgentSummary.
 */
#include "registers/windows/TFrmPesqAgentePublico.h"

namespace kvbzu {

TFrmPesqAgentePublico::TFrmPesqAgentePublico(Tdm& dm, QWidget* parent)
    : OptionSearchDialog(
        dm, QStringLiteral("Pesquisa de Agentes Políticos"),
        {QStringLiteral("CODIGO"), QStringLiteral("CPF"), QStringLiteral("NOME"), QStringLiteral("TIPO")}, agentSearch,
        parent)
{
    setColumnTitle(QStringLiteral("CODIGO"), QStringLiteral("COD"));
    // Widths are given for three of the four columns; TIPO gets none here.
    setColumnWidths({55, 110, 250});
}

std::optional<AgentSummary> TFrmPesqAgentePublico::chosenRow() const
{
    if (!hasChosenRow())
        return std::nullopt;
    return AgentSummary{result().value(QStringLiteral("CODIGO")).toInt(),
                        result().value(QStringLiteral("CPF")).toString(),
                        result().value(QStringLiteral("NOME")).toString()};
}

} // namespace kvbzu
