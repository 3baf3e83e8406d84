#include "annexes/windows/AnnexActions.h"

#include "annexes/AnnexRegistry.h"
#include "annexes/AnnexStopped.h"
#include "annexes/FinancialStatement.h"
#include "annexes/CommitmentsIssued.h"
#include "annexes/RemainsToPay.h"
#include "annexes/PaymentsMade.h"
#include "annexes/windows/TFAnexo_II_Novo.h"
#include "annexes/windows/TFAnexo_IX.h"
#include "annexes/windows/TFrmAnexo_III_Novo.h"
#include "annexes/windows/TFrmAnexo_VII_novo.h"
#include "annexes/windows/TfrmAnexo_I_Novo.h"
#include "annexes/windows/TfrmAnexosKVB.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/DialogMessageService.h"
#include "shell/windows/MainWindowEntries.h"
#include "shell/windows/Tfrmaguarde.h"
#include "db/DatabaseJob.h"
#include "db/Tdm.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "reports/windows/ReportPreview.h"

#include <memory>

namespace kvbzu {

void previewAnnex(TfrmAnexosKVB& window, const AnnexEntry& entry, const AnnexOptions& options)
{
    const AnnexSelection selection = window.selection();
    std::optional<AnnexData> data;
    DatabaseJob job(window.dm(), [&](JobContext& context) {
        const AnnexContext annex{context.dm(), selection, options, context.dm().ResolucaoZU};
        data = computeAnnex(entry, annex);
    });
    if (!runBehindWaitWindow(job, entry.caption + QStringLiteral(" - ") + entry.description))
        return;
    window.services().preview(&window, entry.layOut(*data));
}

namespace {

// Builds and previews behind the wait window; a stopped annex or a database
// error is told to the user and the window stays open.
void previewReportingErrors(TfrmAnexosKVB& window, const QString& roman, const AnnexOptions& options)
{
    try {
        previewAnnex(window, *findAnnex(roman), options);
    } catch (const AnnexStopped& stopped) {
        window.dm().messages().show(stopped.userMessage());
    } catch (const Error& error) {
        window.dm().messages().error(error.message());
    }
}

} // namespace

void connectAnnexActions(TfrmAnexosKVB& window, AnnexMemory& memory)
{
    // An annex without question builds and previews at once.
    const auto& entries = annexEntries();
    for (int index = 0; index < int(entries.size()); ++index) {
        window.setAction(index, [&entry = entries.at(index)](TfrmAnexosKVB& w) {
            previewAnnex(w, entry, AnnexOptions{});
        });
    }
    // Each annex with a question or a window of its own sets its entry here.
    window.setAction(0, [&memory](TfrmAnexosKVB& w) {
        // Annex I asks for one bank account (blank for all) in a window of its own.
        TfrmAnexo_I_Novo options(w.dm(), w.selection().CodEmp, memory.lastBankAccount, [&w](const QString& account) {
            AnnexOptions chosen;
            chosen.account = account;
            previewReportingErrors(w, QStringLiteral("I"), chosen);
        }, &w);
        MostraComFundo(options);
    });
    window.setAction(1, [](TfrmAnexosKVB& w) {
        // Annex II asks for its month and unit/sector in a window of its own.
        TFAnexo_II_Novo options(w.dm(), w.selection(), [&w](int month, const QString& destination, bool byEntity) {
            AnnexOptions chosen;
            chosen.stockMonth = month;
            chosen.destination = destination;
            chosen.byEntity = byEntity;
            previewReportingErrors(w, QStringLiteral("II"), chosen);
        }, &w);
        MostraComFundo(options);
    });
    window.setAction(2, [](TfrmAnexosKVB& w) {
        // Annex III asks for its printing option in a window of its own.
        TFrmAnexo_III_Novo options([&w](int option) {
            AnnexOptions chosen;
            chosen.option = option;
            previewReportingErrors(w, QStringLiteral("III"), chosen);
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
        previewAnnex(w, *findAnnex(QStringLiteral("IV")), options);
    });
    window.setAction(6, [](TfrmAnexosKVB& w) {
        // Annex VII asks for cash and banks or cash only in a window of its own.
        TFrmAnexo_VII_novo options(w.selection().CodEmp, [&w](int option) {
            AnnexOptions chosen;
            chosen.option = option;
            previewReportingErrors(w, QStringLiteral("VII"), chosen);
        }, &w);
        MostraComFundo(options);
    });
    window.setAction(8, [](TfrmAnexosKVB& w) {
        // Annex IX asks which payments it lists; payments not apportioned to
        // their commitments are pointed out first, and the report follows.
        TFAnexo_IX options(w.selection().CodEmp, [&w](bool budget, bool extra) {
            if (hasUnapportionedPayments(w.dm(), w.selection()))
                w.dm().messages().show(unapportionedPaymentsMessage());
            AnnexOptions chosen;
            chosen.budgetPayments = budget;
            chosen.extraPayments = extra;
            previewReportingErrors(w, QStringLiteral("IX"), chosen);
        }, &w);
        MostraComFundo(options);
    });
    window.setAction(7, [](TfrmAnexosKVB& w) {
        // Annex VIII asks whether the annulment commitments are hidden.
        AnnexOptions options;
        options.hideCancellations = w.dm().messages().show(hideCancellationsQuestion()) == MessageAnswer::Yes;
        previewAnnex(w, *findAnnex(QStringLiteral("VIII")), options);
    });
    window.setAction(11, [](TfrmAnexosKVB& w) {
        // Annex XII asks whether the extra-budget remains of account 3211 join.
        AnnexOptions options;
        options.allYears = w.dm().messages().show(allYearsQuestion()) == MessageAnswer::Yes;
        previewAnnex(w, *findAnnex(QStringLiteral("XII")), options);
    });
}

void connectAnnexWindow(MainWindowEntries& mainWindow, Tdm& dm, MonthAuditOpener checkMonth)
{
    auto memory = std::make_shared<AnnexMemory>();
    mainWindow.connectChildWindow(MainChildWindow::Anexos, [&dm, memory, checkMonth]() -> QWidget* {
        AnnexWindowServices services;
        services.pickLink = [&dm](QWidget* parent) { return chooseApplicationLink(dm, parent); };
        services.preview = [&dm](QWidget* parent, const ReportDocument& document) {
            ReportPreview preview(document, dm.messages(), parent);
            preview.openAtActualSize();
            preview.exec();
        };
        services.checkMonth = checkMonth;
        auto* window = new TfrmAnexosKVB(dm, services);
        connectAnnexActions(*window, *memory);
        return window;
    });
}

} // namespace kvbzu
