#include "export/windows/ExportWindowEntry.h"

#include "app/windows/MostraComFundo.h"
#include "app/windows/TFrmPrincipalZU2010.h"
#include "export/windows/TfrmGeraArquivoTXT.h"
#include "registers/windows/TFrmPesquisaEmpresa.h"

namespace kvbzu {

void connectExportWindow(TFrmPrincipalZU2010& mainWindow, Tdm& dm)
{
    mainWindow.connectChildWindow(MainChildWindow::GeraArquivos, [&dm]() -> QWidget* {
        ExportWindowServices services;
        services.pickEntity = [&dm](QWidget* parent) -> std::optional<EntityChoice> {
            TFrmPesquisaEmpresa search(dm, parent);
            if (MostraComFundo(search) != kModalOk)
                return std::nullopt;
            return search.chosenRow();
        };
        return new TfrmGeraArquivoTXT(dm, services);
    });
}

} // namespace kvbzu
