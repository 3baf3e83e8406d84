#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli annex: computes one municipal annex for a month and writes its
// report as PDF (exactly as the preview shows it) and/or its data as JSON.
// The annex's questions and window choices are options with the defaults
// its window starts with. Exit status 0 when the report was written, 2 when
// the annex stopped (a check, an entry that only informs, an error), 64 for wrong usage (also an option the annex does not
// take). Needs a GUI application object (fonts for the PDF).
int runAnnexCommand(const QStringList& arguments);

} // namespace kvbzu
