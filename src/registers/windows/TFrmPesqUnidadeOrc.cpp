/*
 * Sets up the shared option-search dialog for budget units, using unitSearch with the CODLO and
 * NOME columns, and turns its current result row into a BudgetUnit.
 */
#include "registers/windows/TFrmPesqUnidadeOrc.h"

namespace kvbzu {

TFrmPesqUnidadeOrc::TFrmPesqUnidadeOrc(Tdm& dm, QWidget* parent)
    : OptionSearchDialog(dm, QStringLiteral("Pesquisa Unidade Orçamentária"),
                         {QStringLiteral("CODLO"), QStringLiteral("NOME")}, unitSearch, parent)
{
    setColumnTitle(QStringLiteral("CODLO"), QStringLiteral("UNIDADE"));
    setColumnTitle(QStringLiteral("NOME"), QStringLiteral("DESCRIÇÃO DA UNIDADE"));
    setColumnWidths({80});
    setFocusTextOnShow(true);
}

std::optional<BudgetUnit> TFrmPesqUnidadeOrc::chosenRow() const
{
    if (!hasChosenRow())
        return std::nullopt;
    // Both values are trimmed, so any padding stored with the code or name does not reach the
    // caller.
    return BudgetUnit{result().value(QStringLiteral("CODLO")).toString().trimmed(),
                      result().value(QStringLiteral("NOME")).toString().trimmed()};
}

} // namespace kvbzu
