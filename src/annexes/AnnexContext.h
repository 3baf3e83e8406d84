#pragma once

#include "annexes/AnnexOptions.h"
#include "annexes/AnnexSelection.h"

#include <QString>

namespace kvbzu {

class Tdm;

// What an annex computation reads: the database, the selection, its own
// options, and the resolution caption of the fiscal year.
struct AnnexContext {
    Tdm& dm;
    const AnnexSelection& selection;
    const AnnexOptions& options;
    QString resolutionCaption;
};

} // namespace kvbzu
