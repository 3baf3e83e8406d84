/*
 * Registers the factory for the "Gerar Arquivos" child window: each time it is asked, it builds an
 * ExportWindowServices set of callbacks and creates a TfrmGeraArquivoTXT with it. The callbacks
 * open the entity search, report previews, the field viewer, finding corrections and run history,
 * all on the same Tdm. Errors raised while laying out or previewing a report become messages
 * through preview(), so they do not escape the callback.
 */
#include "export/windows/ExportWindowEntry.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/MainWindowEntries.h"
#include "db/Tdm.h"
#include "export/MultipleChequeOrdersReport.h"
#include "export/ValidationLogReport.h"
#include "export/windows/FindingWindows.h"
#include "export/windows/RunHistoryWindows.h"
#include "export/windows/TfrmGeraArquivoTXT.h"
#include "registers/windows/TFrmPesquisaEmpresa.h"
#include "reports/windows/ReportPreview.h"
#include "util/Error.h"

namespace kvbzu {

namespace {

// layOut runs inside the try, so an Error raised while building the document or opening the modal
// preview becomes an error message.
void preview(Tdm& dm, QWidget* parent, const std::function<ReportDocument()>& layOut)
{
    try {
        ReportPreview window(layOut(), dm.messages(), parent);
        window.exec();
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
}

} // namespace

void connectExportWindow(MainWindowEntries& mainWindow, Tdm& dm, const QString& programVersion,
                         const QString& userName, MonthAuditOpener checkMonth)
{
    // dm is captured by reference and must outlive the main window's entry; the version, user name
    // and checkMonth are copied into the factory.
    mainWindow.connectChildWindow(MainChildWindow::GeraArquivos, [&dm, programVersion, userName,
                                                                  checkMonth]() -> QWidget* {
        ExportWindowServices services;
        services.pickEntity = [&dm](QWidget* parent) -> std::optional<EntityChoice> {
            TFrmPesquisaEmpresa search(dm, parent);
            // Any result other than kModalOk, such as a cancelled search, means no entity was
            // chosen.
            if (MostraComFundo(search) != kModalOk)
                return std::nullopt;
            return search.chosenRow();
        };
        services.printValidationLog = [&dm](QWidget* parent, const ValidationLog& log) {
            preview(dm, parent, [&dm, &log] {
                // The client record is read at each print, so the report header reflects the data
                // at print time.
                const ClientRecord client = dm.readClientRecord();
                return ValidationLogReport(ClientHeader{client.name, client.address, client.taxNumber, dm.MEXER})
                    .layOut(log);
            });
        };
        services.previewMultipleChequeOrders = [&dm](QWidget* parent, const QList<MultipleChequeOrder>& orders) {
            // orders is captured by reference; this is valid because preview() runs the layout
            // synchronously inside this call.
            preview(dm, parent, [&orders] { return MultipleChequeOrdersReport().layOut(orders); });
        };
        services.showFields = [&dm](QWidget* parent, const QString& path) { showFileFields(dm, parent, path); };
        services.correctFinding = [&dm](QWidget* parent, const FindingFix& fix) { openFindingFix(dm, parent, fix); };
        services.showRunHistory = [&dm](QWidget* parent) { showRunHistory(dm, parent); };
        services.checkMonth = checkMonth;
        services.programVersion = programVersion;
        services.userName = userName;
        return new TfrmGeraArquivoTXT(dm, services);
    });
}

} // namespace kvbzu
