#include "export/windows/ExportWindowEntry.h"

#include "app/windows/TFrmPrincipalZU2010.h"
#include "export/windows/TfrmGeraArquivoTXT.h"

namespace kvbzu {

void connectExportWindow(TFrmPrincipalZU2010& mainWindow, Tdm& dm)
{
    mainWindow.connectChildWindow(MainChildWindow::GeraArquivos, [&dm]() -> QWidget* {
        return new TfrmGeraArquivoTXT(dm, ExportWindowServices{});
    });
}

} // namespace kvbzu
