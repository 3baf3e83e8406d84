/*
 * Runs the month's checks one by one on a single AuditScope and gathers each one's result into an
 * AuditReport. run builds the scope and picks the checks (all of them, or only those named through
 * restrictTo). It calls the progress callback before each check and once more at the end, and
 * hands each check to runCheck. runCheck turns what stops a check into a result carrying a reason.
 * Only a cancellation or a lost connection escapes runCheck, and either one ends the whole audit.
 */
#include "audit/MonthAudit.h"

#include "annexes/AnnexStopped.h"
#include "audit/AuditChecks.h"
#include "audit/AuditDataNeeds.h"
#include "audit/AuditScope.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "export/ExportFileContext.h"

#include <QElapsedTimer>

namespace kvbzu {

namespace {

// Builds a result with only the check and the reason set; its status and differences keep the
// defaults AuditCheckResult gives them.
AuditCheckResult notRun(const AuditCheck& check, const QString& reason)
{
    AuditCheckResult result;
    result.check = &check;
    result.reason = reason;
    return result;
}

// Runs one check; what keeps it from running becomes its reason.
AuditCheckResult runCheck(const AuditCheck& check, AuditScope& scope, AuditDataNeeds& needs)
{
    QElapsedTimer timer;
    timer.start();
    AuditCheckResult result;
    try {
        // Data the check needs but the database lacks is reported before the check is run, so the
        // check never runs on a partial database.
        const QString missing = needs.missing(scope, check.needs);
        if (!missing.isEmpty())
            return notRun(check, QStringLiteral("O banco de dados não tem os dados desta conferência: %1.").arg(missing));
        result.check = &check;
        result.differences = check.run(scope);
        result.status = result.differences.isEmpty() ? AuditCheckResult::Status::Consistent
                                                     : AuditCheckResult::Status::Differences;
    } catch (const AnnexStopped& stopped) {
        result = notRun(check, stopped.userMessage().text);
    } catch (const ExportRunStopped& stopped) {
        result = notRun(check, stopped.message);
    } catch (const DatabaseError& error) {
        // A statement the user's "Cancelar" stopped ends the audit, not the
        // check alone.
        scope.throwIfCancelled();
        // A lost connection is rethrown and ends the whole audit; any other database error only
        // marks this check as not run.
        if (error.connectionLost())
            throw;
        result = notRun(check, error.explained());
    } catch (const Error& error) {
        scope.throwIfCancelled();
        result = notRun(check, error.message());
    }
    // The time is recorded both for a check that ran and for one that a caught error stopped.
    result.milliseconds = timer.elapsed();
    return result;
}

} // namespace

MonthAudit::MonthAudit(Tdm& dm, int month, int entity) : dm_(dm), month_(month), entity_(entity)
{
}

AuditReport MonthAudit::run()
{
    // One scope and one AuditDataNeeds serve every check in turn.
    AuditScope scope(dm_, month_, entity_, dm_.MEXER, dm_.ResolucaoZU);
    scope.setCancelRequest(cancelled_);
    AuditDataNeeds needs;

    QList<const AuditCheck*> checks;
    for (const AuditCheck& check : auditChecks())
        if (only_.isEmpty() || only_.contains(check.id))
            checks << &check;

    AuditReport report;
    report.month = month_;
    report.entity = entity_;
    report.fiscalYear = dm_.MEXER;
    for (const AuditCheck* check : checks) {
        // Tested before each check, so a cancel that comes between checks raises AuditCancelled
        // here, outside runCheck's try.
        scope.throwIfCancelled();
        // done is the number of results so far: with 5 checks the calls pass 0, 1, 2, 3, 4, each
        // with the name of the check that starts.
        if (progress_)
            progress_(int(report.results.size()), int(checks.size()), check->name);
        report.results << runCheck(*check, scope, needs);
    }
    // A final call with done equal to count and an empty name marks the end; with 5 checks it is
    // (5, 5, "").
    if (progress_)
        progress_(int(checks.size()), int(checks.size()), QString());
    return report;
}

} // namespace kvbzu
