#include "audit/windows/MonthAuditWindow.h"

#include "audit/AuditReportLayout.h"
#include "audit/AuditScope.h"
#include "audit/MonthAudit.h"
#include "audit/windows/TfrmConferenciaMes.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "reports/windows/ReportPreview.h"
#include "shell/windows/MostraComFundo.h"
#include "util/Error.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <optional>

namespace kvbzu {

namespace {

void printReport(Tdm& dm, QWidget* parent, const AuditReport& report)
{
    try {
        const ClientRecord client = dm.readClientRecord();
        ReportPreview preview(
            layOutAuditReport(report, ClientHeader{client.name, client.address, client.taxNumber, dm.MEXER}),
            dm.messages(), parent);
        preview.exec();
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
}

// Runs the checks while a progress window names the one running; its
// "Cancelar" takes effect between checks and while rows are read. Nothing
// when the user cancelled or an error was shown.
std::optional<AuditReport> runWithProgress(Tdm& dm, QWidget* parent, int month, int entity)
{
    QProgressDialog progress(QStringLiteral("Conferindo o mês..."), QStringLiteral("Cancelar"), 0, 1, parent);
    progress.setWindowTitle(QStringLiteral("Conferência do Mês"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();

    MonthAudit audit(dm, month, entity);
    audit.setProgress([&progress](int done, int count, const QString& check) {
        progress.setMaximum(count);
        progress.setValue(done);
        if (!check.isEmpty())
            progress.setLabelText(QStringLiteral("Conferindo: ") + check);
        QCoreApplication::processEvents();
    });
    audit.setCancelRequest([&progress] {
        QCoreApplication::processEvents();
        return progress.wasCanceled();
    });
    try {
        return audit.run();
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
        if (month < 1 || month > 12) {
            dm.messages().warning(QStringLiteral("Atenção"), QStringLiteral("Escolha o mês de referência."));
            return;
        }
        const std::optional<AuditReport> report = runWithProgress(dm, parent, month, entity);
        if (!report)
            return;
        TfrmConferenciaMes window(*report, [&dm](QWidget* owner, const AuditReport& shown) {
            printReport(dm, owner, shown);
        }, parent);
        MostraComFundo(window);
    };
}

} // namespace kvbzu
