#pragma once

#include "registers/windows/AgentUnitRegisterWindow.h"

namespace kvbzu {

// The managers per budget unit and period (KVBZU_GESTOR).
class TFrmAgPoliticoGestorUnidade : public AgentUnitRegisterWindow {
    Q_OBJECT
public:
    explicit TFrmAgPoliticoGestorUnidade(Tdm& dm, QWidget* parent = nullptr)
        : AgentUnitRegisterWindow(dm, AgentUnitKind::Gestor, parent)
    {
    }
};

} // namespace kvbzu
