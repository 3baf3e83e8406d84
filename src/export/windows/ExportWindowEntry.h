#pragma once

namespace kvbzu {

class TFrmPrincipalZU2010;
class Tdm;

// Connects the export window to the main window's "Gerar Arquivos".
void connectExportWindow(TFrmPrincipalZU2010& mainWindow, Tdm& dm);

} // namespace kvbzu
