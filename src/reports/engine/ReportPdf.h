#pragma once

#include "reports/engine/ReportDocument.h"

#include <QString>

namespace kvbzu {

// Writes the laid-out report to a PDF file, one PDF page per page, replacing
// the file. Raises kvbzu::Error when the file cannot be written.
void renderToPdf(const ReportDocument& document, const QString& path);

} // namespace kvbzu
