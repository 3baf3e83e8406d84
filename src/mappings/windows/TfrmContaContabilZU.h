#pragma once

#include "mappings/windows/InsertionDateWindow.h"

namespace kvbzu {

// "Acerta Elenco Contábil para Exportar para o  MORVEX": the insertion dates
// of the chart of accounts per entity; a title or nature typed in the grid is
// saved with them.
class TfrmContaContabilZU : public InsertionDateWindow {
    Q_OBJECT
public:
    explicit TfrmContaContabilZU(Tdm& dm, QWidget* parent = nullptr)
        : InsertionDateWindow(dm, InsertionDateListKind::Chart, parent)
    {
    }
};

} // namespace kvbzu
