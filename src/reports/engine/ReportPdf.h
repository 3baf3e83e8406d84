#pragma once

#include "reports/engine/ReportDocument.h"

#include <QString>

namespace kvbzu {

// Writes the laid-out report to a PDF file, one PDF page per page, replacing
// the file only when the new one is complete. Raises kvbzu::Error, and
// leaves an earlier file as it was, when the file cannot be written whole.
void renderToPdf(const ReportDocument& document, const QString& path);

} // namespace kvbzu
