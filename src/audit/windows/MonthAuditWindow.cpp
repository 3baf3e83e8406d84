/*
 * Connects the month audit to the program's windows. The opener validates the month and runs
 * MonthAudit on a DatabaseJob behind the wait window. When a report comes back, it is shown in
 * TfrmConferenciaMes, whose print callback lays the report out under the client's heading and
 * opens the preview. Errors are shown through the data module's messages, and nothing is shown
 * after them.
 */
#include "audit/windows/MonthAuditWindow.h"

#include "audit/AuditReportLayout.h"
#include "audit/AuditScope.h"
#include "audit/MonthAudit.h"
#include "audit/windows/TfrmConferenciaMes.h"
#include "db/DatabaseError.h"
#include "db/DatabaseJob.h"
#include "db/Tdm.h"
#include "reports/windows/ReportPreview.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/Tfrmaguarde.h"
#include "util/Error.h"

#include <algorithm>
#include <optional>

namespace kvbzu {

namespace {

void printReport(Tdm& dm, QWidget* parent, const AuditReport& report)
{
    try {
        // A kvbzu::Error while reading the client or laying out the report becomes an error
        // message, and the result window stays open.
        const ClientRecord client = dm.readClientRecord();
        ReportPreview preview(
            layOutAuditReport(report, ClientHeader{client.name, client.address, client.taxNumber, dm.MEXER}),
            dm.messages(), parent);
        preview.exec();
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
}

// Runs the checks on a database job behind the wait window, one step per
// check, with "Cancelar". Nothing when the user cancelled or an error was
// shown.
std::optional<AuditReport> checkBehindWaitWindow(Tdm& dm, int month, int entity)
{
    std::optional<AuditReport> report;
    DatabaseJob job(dm, [&report, month, entity](JobContext& context) {
        MonthAudit audit(context.dm(), month, entity);
        audit.setProgress([&context](int done, int count, const QString& check) {
            // Progress comes before each check with the count already done; done + 1 numbers the
            // step that is starting, capped at count so the final call with done == count and an
            // empty text stays on the last step: with 4 checks the steps are 1, 2, 3, 4, then 4.
            context.report(check.isEmpty() ? QString() : QStringLiteral("Conferindo: ") + check,
                           std::min(done + 1, count), count);
        });
        audit.setCancelRequest([&context] { return context.cancelRequested(); });
        report = audit.run();
    });
    try {
        // When runBehindWaitWindow returns false, or on a cancellation or a shown error, the
        // function falls through and gives nothing.
        if (runBehindWaitWindow(job, QStringLiteral("Conferência do Mês")))
            return report;
    } catch (const AuditCancelled&) {
    } catch (const DatabaseError& e) {
        dm.messages().error(e.explained());
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
    return std::nullopt;
}

} // namespace

MonthAuditOpener monthAuditOpener(Tdm& dm)
{
    return [&dm](QWidget* parent, int month, int entity) {
        // A month of 0 or any number outside 1 to 12 means none was chosen, so the user is warned
        // and no database work starts.
        if (month < 1 || month > 12) {
            dm.messages().warning(QStringLiteral("Atenção"), QStringLiteral("Escolha o mês de referência."));
            return;
        }
        const std::optional<AuditReport> report = checkBehindWaitWindow(dm, month, entity);
        if (!report)
            return;
        TfrmConferenciaMes window(*report, [&dm](QWidget* owner, const AuditReport& shown) {
            printReport(dm, owner, shown);
        }, parent);
        MostraComFundo(window);
    };
}

} // namespace kvbzu
