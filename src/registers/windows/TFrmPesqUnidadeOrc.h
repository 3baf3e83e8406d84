#pragma once

#include "registers/RegisterLookups.h"
#include "registers/windows/OptionSearchDialog.h"

#include <optional>

namespace kvbzu {

// Search of budget units ("Pesquisa Unidade Orçamentária"): by the beginning
// of the unit code, or by name words.
class TFrmPesqUnidadeOrc : public OptionSearchDialog {
    Q_OBJECT
public:
    explicit TFrmPesqUnidadeOrc(Tdm& dm, QWidget* parent = nullptr);

    // CODLO (the five-character unit code) and NOME of the current row;
    // nothing before a search that found rows.
    std::optional<BudgetUnit> chosenRow() const;
};

} // namespace kvbzu
