#pragma once

#include "reports/engine/ReportDataSource.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportDocument.h"

#include <QDateTime>

namespace kvbzu {

// Lays a report out into pages: reads every row of the data source, then
// prints for each row the headers of the groups that begin there, the detail
// band and the footers of the groups that end there, and after the last row
// the summary, page after page. A report without rows is one page holding
// only the no-data message (a blank page when there is none). `printedAt` is
// the date the print-date texts show.
ReportDocument layOutReport(const ReportDefinition& report, ReportDataSource& data,
                            const QDateTime& printedAt = QDateTime::currentDateTime());

} // namespace kvbzu
