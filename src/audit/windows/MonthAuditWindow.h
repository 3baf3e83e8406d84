#pragma once

#include "shell/windows/MonthAuditOpener.h"

namespace kvbzu {

class Tdm;

// "Conferência do Mês" of the running program: checks the month behind a
// progress window with "Cancelar", then shows the result's window, whose
// "Imprimir" opens the printed report in the preview.
MonthAuditOpener monthAuditOpener(Tdm& dm);

} // namespace kvbzu
