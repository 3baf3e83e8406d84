#include "annexes/windows/AnnexActions.h"

#include "annexes/AnnexRegistry.h"
#include "annexes/AnnexStopped.h"
#include "annexes/FinancialStatement.h"
#include "annexes/CommitmentsIssued.h"
#include "annexes/RemainsToPay.h"
#include "annexes/windows/TFrmAnexo_III_Novo.h"
#include "annexes/windows/TfrmAnexosKVB.h"
#include "app/windows/MostraComFundo.h"
#include "app/windows/DialogMessageService.h"
#include "app/windows/TFrmPrincipalZU2010.h"
#include "app/windows/Tfrmaguarde.h"
#include "db/Tdm.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "reports/windows/ReportPreview.h"

#include <memory>

namespace kvbzu {

void previewAnnex(TfrmAnexosKVB& window, const AnnexEntry& entry, const AnnexOptions& options, bool withWaitWindow)
{
    std::optional<ReportDocument> document;
    {
        std::unique_ptr<Tfrmaguarde> wait;
        if (withWaitWindow) {
            wait = std::make_unique<Tfrmaguarde>();
            wait->showAndPaint();
        }
        const AnnexSelection selection = window.selection();
        const AnnexContext context{window.dm(), selection, options, window.dm().ResolucaoZU};
        const AnnexData data = computeAnnex(entry, context);
        document = entry.layOut(data);
    }
    window.services().preview(&window, *document);
}

void connectAnnexActions(TfrmAnexosKVB& window, AnnexMemory& memory)
{
    // Each annex with a question or a window of its own sets its entry here.
    window.setAction(2, [](TfrmAnexosKVB& w) {
        // Annex III asks for its printing option in a window of its own.
        TFrmAnexo_III_Novo options([&w](int option) {
            AnnexOptions chosen;
            chosen.option = option;
            try {
                previewAnnex(w, *findAnnex(QStringLiteral("III")), chosen, true);
            } catch (const AnnexStopped& stopped) {
                w.dm().messages().show(stopped.userMessage());
            } catch (const Error& error) {
                w.dm().messages().error(error.message());
            }
        }, &w);
        MostraComFundo(options);
    });
    window.setAction(3, [&memory](TfrmAnexosKVB& w) {
        // Annex IV asks for the expenditure basis, remembered for the next runs.
        const MessageAnswer answer =
            askWithButtons(w.dm().messages(), expenditureBasisQuestion(), kPagaButton, kEmpenhadaButton);
        memory.expenditureBasis = answeredBasis(answer, memory.expenditureBasis);
        AnnexOptions options;
        options.basis = memory.expenditureBasis;
        previewAnnex(w, *findAnnex(QStringLiteral("IV")), options, true);
    });
    window.setAction(7, [](TfrmAnexosKVB& w) {
        // Annex VIII asks whether the annulment commitments are hidden.
        AnnexOptions options;
        options.hideCancellations = w.dm().messages().show(hideCancellationsQuestion()) == MessageAnswer::Yes;
        previewAnnex(w, *findAnnex(QStringLiteral("VIII")), options, false);
    });
    window.setAction(11, [](TfrmAnexosKVB& w) {
        // Annex XII asks whether the extra-budget remains of account 3211 join.
        AnnexOptions options;
        options.allYears = w.dm().messages().show(allYearsQuestion()) == MessageAnswer::Yes;
        previewAnnex(w, *findAnnex(QStringLiteral("XII")), options, true);
    });
}

void connectAnnexWindow(TFrmPrincipalZU2010& mainWindow, Tdm& dm)
{
    auto memory = std::make_shared<AnnexMemory>();
    mainWindow.connectChildWindow(MainChildWindow::Anexos, [&dm, memory]() -> QWidget* {
        AnnexWindowServices services;
        services.pickLink = [&dm](QWidget* parent) { return chooseApplicationLink(dm, parent); };
        services.preview = [&dm](QWidget* parent, const ReportDocument& document) {
            ReportPreview preview(document, dm.messages(), parent);
            preview.openAtActualSize();
            preview.exec();
        };
        auto* window = new TfrmAnexosKVB(dm, services);
        connectAnnexActions(*window, *memory);
        return window;
    });
}

} // namespace kvbzu
