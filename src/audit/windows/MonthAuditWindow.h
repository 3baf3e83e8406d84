#pragma once

#include "shell/windows/MonthAuditOpener.h"

namespace kvbzu {

class Tdm;

// "Conferência do Mês" of the running program: checks the month off the
// window's thread behind the wait window (one step per check, "Cancelar"),
// then shows the result's window, whose "Imprimir" opens the printed report
// in the preview.
MonthAuditOpener monthAuditOpener(Tdm& dm);

} // namespace kvbzu
