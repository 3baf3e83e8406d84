#pragma once

#include "mappings/windows/InsertionDateWindow.h"

namespace kvbzu {

// "Acerta Conta Corrente para Exportar para o  MORVEX": the insertion dates
// of the bank accounts, listed by entity.
class TfrmContaCorrenteZU : public InsertionDateWindow {
    Q_OBJECT
public:
    explicit TfrmContaCorrenteZU(Tdm& dm, QWidget* parent = nullptr)
        : InsertionDateWindow(dm, InsertionDateListKind::BankAccounts, parent)
    {
    }
};

} // namespace kvbzu
