#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli export: one export run for a reference month, printed as it goes.
// Exit status 0 when the files were written without findings, 1 with
// findings, 2 when a check or an error stopped the run, 64 for wrong usage.
int runExportCommand(const QStringList& arguments);

} // namespace kvbzu
