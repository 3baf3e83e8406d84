#pragma once

#include "audit/AuditCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvbzu {

// What one check gave: consistent, the differences it found, or why it
// could not run (never taken for consistent).
struct AuditCheckResult {
    enum class Status { Consistent, Differences, NotRun };

    const AuditCheck* check = nullptr;
    Status status = Status::NotRun;
    QString reason; // why it did not run
    QList<AuditDifference> differences;
    qint64 milliseconds = 0;

    // The sum of the differences found.
    Money total() const;
    // "Consistente", "2 diferença(s)" or "Não executada".
    QString summary() const;
};

// The month's audit: the month, the entity (0 for all together) and each
// check's result in the table's order.
struct AuditReport {
    // Exit status of the command line: 0 consistent, 1 differences found,
    // 2 a check could not run (and none found differences).
    static constexpr int kConsistent = 0;
    static constexpr int kDifferences = 1;
    static constexpr int kNotRun = 2;

    int month = 0;
    int entity = 0;
    QString fiscalYear;
    QList<AuditCheckResult> results;

    int differenceCount() const;
    bool anyNotRun() const;
    int exitStatus() const;
    // "03/2011 - Consolidado" or "03/2011 - Entidade 01".
    QString heading() const;
    // The report as the command line prints it, line by line.
    QStringList textLines() const;
};

// An amount as the reports print it ("1.234,50").
QString auditMoney(const Money& amount);

} // namespace kvbzu
