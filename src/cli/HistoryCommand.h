#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli history [--month MM]: lists the export runs of the fiscal year,
// one line per run. Exit status 0, 2 when the history cannot be read, 64
// for wrong usage.
int runHistoryCommand(const QStringList& arguments);

// kvbzu-cli diff RUN1 RUN2: compares two runs of the same month, file by
// file and record by record. Exit status 0 when the runs wrote the same
// files, 1 when they differ, 2 when they cannot be compared (a run not
// found, runs of different months, an unreadable history), 64 for wrong
// usage.
int runDiffCommand(const QStringList& arguments);

} // namespace kvbzu
