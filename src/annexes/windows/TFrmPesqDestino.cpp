/*
 * Unit/sector search built on OptionSearchDialog: the constructor sets the columns, the nine-digit
 * code padding and the text rule. The chosen search option is restored from the installation's
 * settings on show and saved on destruction.
 */
#include "annexes/windows/TFrmPesqDestino.h"

#include "annexes/DestinationSearch.h"
#include "db/Tdm.h"

namespace kvbzu {

TFrmPesqDestino::TFrmPesqDestino(Tdm& dm, QWidget* parent)
    : OptionSearchDialog(dm, QStringLiteral("Pesquisa Unidade / Setor"),
                         {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")}, destinationSearch, parent),
      memory_(dm.installation())
{
    setColumnWidths({90});
    setCodeDigits(9);
    setTextRule(destinationSearchText);
    setFocusTextOnShow(true);
}

TFrmPesqDestino::~TFrmPesqDestino()
{
    // Whatever option is in effect when the dialog is destroyed is written back.
    memory_.setDestinationOption(static_cast<int>(option()));
}

void TFrmPesqDestino::showEvent(QShowEvent* event)
{
    // The saved option is applied before the base showEvent runs, so the dialog opens with it
    // already set.
    setOption(static_cast<SearchOption>(memory_.destinationOption()));
    OptionSearchDialog::showEvent(event);
}

std::optional<Destination> TFrmPesqDestino::chosenRow() const
{
    if (!hasChosenRow())
        return std::nullopt;
    // The columns are read by name from result(), and both values are trimmed.
    return Destination{result().value(QStringLiteral("CODIGO")).toString().trimmed(),
                       result().value(QStringLiteral("DESCRICAO")).toString().trimmed()};
}

} // namespace kvbzu
