#pragma once

#include "registers/windows/AgentUnitRegisterWindow.h"

namespace kvbzu {

// The expense authorizers per budget unit and period (KVBZU_ORDENADOR).
class TFrmAgPoliticoOrdenador : public AgentUnitRegisterWindow {
    Q_OBJECT
public:
    explicit TFrmAgPoliticoOrdenador(Tdm& dm, QWidget* parent = nullptr)
        : AgentUnitRegisterWindow(dm, AgentUnitKind::Ordenador, parent)
    {
    }
};

} // namespace kvbzu
