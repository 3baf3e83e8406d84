#pragma once

#include "audit/AuditCheck.h"

#include <QList>

namespace kvbzu {

// The checks of the month's audit, in the order they run and print.
const QList<AuditCheck>& auditChecks();

} // namespace kvbzu
