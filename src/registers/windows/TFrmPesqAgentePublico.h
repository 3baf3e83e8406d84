#pragma once

#include "registers/RegisterLookups.h"
#include "registers/windows/OptionSearchDialog.h"

#include <optional>

namespace kvbzu {

// Search of political agents ("Pesquisa de Agentes Políticos"): by code, or
// by name words, listing code, CPF, name and kind.
class TFrmPesqAgentePublico : public OptionSearchDialog {
    Q_OBJECT
public:
    explicit TFrmPesqAgentePublico(Tdm& dm, QWidget* parent = nullptr);

    // CODIGO, CPF and NOME of the current row; nothing before a search that
    // found rows.
    std::optional<AgentSummary> chosenRow() const;
};

} // namespace kvbzu
