#pragma once

namespace kvbzu {

class ExportRun;

// Gives the run the builder of every file this version writes.
void registerExportFileBuilders(ExportRun& run);

} // namespace kvbzu
