#pragma once

#include "db/DatabaseJob.h"

#include <optional>

namespace kvbzu {

// Runs `job` to its end for a command: SIGINT or SIGTERM (taken with
// takeTerminationSignals()) cancels it, stopping the statement that runs.
// While it runs, its progress is printed on the error stream when that is a
// terminal (never into a file or a pipe). Returns the exit status of the
// signal (130, 143) when one came, before or during the work, whatever
// the work did; otherwise nothing, after raising the error of failed work.
std::optional<int> runStoppableBySignal(DatabaseJob& job, const QString& activity);

// The exit status of the termination signal received so far, if any: a
// command asks before it writes what the work produced.
std::optional<int> signalExitStatus();

} // namespace kvbzu
