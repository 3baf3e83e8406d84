#pragma once

#include "audit/AuditReport.h"
#include "reports/ClientHeader.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// The printed "Conferência do Mês", A4 portrait like the validation log:
// the client, the fiscal year, the title and the month at the top of every
// page with "Página N de M"; per check a framed heading with its name and
// result and what it compares, its differences (where to look, the two
// amounts, the difference), and after them the total and where to correct.
ReportDocument layOutAuditReport(const AuditReport& report, const ClientHeader& client);

} // namespace kvbzu
