#pragma once

#include "config/SearchOptionMemory.h"
#include "registers/windows/OptionSearchDialog.h"

#include <optional>

namespace kvbzu {

// A unit/sector (destination) of the stores: its nine-digit code and name.
struct Destination {
    QString codigo;
    QString descricao;
};

// Search of the stores' units/sectors ("Pesquisa Unidade / Setor"): by the
// beginning of the nine-digit code (typed with fewer digits, the code is
// padded with zeros) or by name words. The option is read from
// "Duzevoz.ini" when the dialog is shown and written back when it is
// destroyed.
class TFrmPesqDestino : public OptionSearchDialog {
    Q_OBJECT
public:
    explicit TFrmPesqDestino(Tdm& dm, QWidget* parent = nullptr);
    ~TFrmPesqDestino() override;

    // CODIGO and DESCRICAO of the current row; nothing before a search that
    // found rows.
    std::optional<Destination> chosenRow() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SearchOptionMemory memory_;
};

} // namespace kvbzu
