#pragma once

#include <QString>

namespace kvbzu {

// The resolution of the state audit court that the fiscal year falls under:
// the heading shown in the main window and the one printed on the annexes.
struct ResolutionHeading {
    QString label;   // lblResolucao of the main window
    QString annexes; // ResolucaoZU of the data module
};

// Fiscal year "2010" follows resolution 905/2009; every other year 1.605/2007.
ResolutionHeading resolutionHeadingFor(const QString& fiscalYear);

} // namespace kvbzu
