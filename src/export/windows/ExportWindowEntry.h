#pragma once

#include "shell/windows/MonthAuditOpener.h"

#include <QString>

namespace kvbzu {

class MainWindowEntries;
class Tdm;

// Connects the export window to the main window's "Gerar Arquivos".
// `programVersion` goes into the manifest of the month's package;
// `userName`, the user the program was started for, names who ran each
// export in the run history; `checkMonth` opens "Conferência do Mês".
void connectExportWindow(MainWindowEntries& mainWindow, Tdm& dm, const QString& programVersion,
                         const QString& userName, MonthAuditOpener checkMonth = {});

} // namespace kvbzu
