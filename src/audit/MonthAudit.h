#pragma once

#include "audit/AuditReport.h"

#include <QString>

#include <functional>

namespace kvbzu {

class Tdm;

// Runs the checks of the month's audit on the database, read only, one
// after the other. The fiscal year and the annexes' heading come from the
// data module (MEXER, ResolucaoZU), read by the caller.
class MonthAudit {
public:
    // Told before each check: how many are done, how many there are, and
    // the name of the one that starts.
    using Progress = std::function<void(int done, int count, const QString& check)>;

    MonthAudit(Tdm& dm, int month, int entity);

    void setProgress(Progress progress) { progress_ = std::move(progress); }
    // Asked between checks and while rows are read; true stops the audit
    // (AuditCancelled is raised).
    void setCancelRequest(std::function<bool()> cancelled) { cancelled_ = std::move(cancelled); }
    // Only the checks with these ids; all when empty.
    void restrictTo(const QStringList& ids) { only_ = ids; }

    // Raises kvbzu::Error when the audit cannot start (an unknown entity),
    // DatabaseError when the connection is lost, AuditCancelled when the
    // user stopped it. A check that fails otherwise is reported as not run.
    AuditReport run();

private:
    Tdm& dm_;
    int month_;
    int entity_;
    Progress progress_;
    std::function<bool()> cancelled_;
    QStringList only_;
};

} // namespace kvbzu
