#pragma once

#include "export/ExportFileBuilder.h"

namespace kvbzu {

class ExportRun;

// The builder of export file `number` (1 to 41).
ExportFileBuilderFactory exportFileBuilder(int number);

// Gives the run the builder of every file this version writes.
void registerExportFileBuilders(ExportRun& run);

} // namespace kvbzu
