#pragma once

namespace kvbzu {

class MainWindowEntries;
class Tdm;

// Connects the export window to the main window's "Gerar Arquivos".
void connectExportWindow(MainWindowEntries& mainWindow, Tdm& dm);

} // namespace kvbzu
