#pragma once

#include <QString>

namespace kvbzu {

class MainWindowEntries;
class Tdm;

// Connects the export window to the main window's "Gerar Arquivos".
// `programVersion` goes into the manifest of the month's package.
void connectExportWindow(MainWindowEntries& mainWindow, Tdm& dm, const QString& programVersion);

} // namespace kvbzu
