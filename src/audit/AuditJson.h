#pragma once

#include "audit/AuditReport.h"

#include <QJsonObject>
#include <QString>

namespace kvbzu {

// The report as JSON: month, entity, fiscal year, exit status, and per
// check its id, name, what it compares, the statements it runs, its status
// ("consistent", "differences", "not-run"), the reason it did not run, its
// time, and its differences with exact amounts as decimal texts ("1234.5").
QJsonObject auditJson(const AuditReport& report);
// Writes it whole into `path`; raises kvbzu::Error when it cannot.
void writeAuditJson(const AuditReport& report, const QString& path);

} // namespace kvbzu
