#pragma once

#include "reports/engine/ReportDocument.h"

class QPainter;

namespace kvbzu {

// Draws one laid-out page on a painter whose device spans the whole sheet of
// paper (a PDF writer without margins, a printer in full-page mode, the
// preview), converting millimetres at the device's resolution.
void paintReportPage(QPainter& painter, const ReportPage& page);

} // namespace kvbzu
