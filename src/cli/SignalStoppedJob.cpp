/*
 * Runs a database job so that termination signals cancel it, with progress printed on a terminal.
 * The signal descriptor, when there is one, is watched by a QSocketNotifier whose handler drains a
 * byte and cancels the job. A signal already received is honoured before start. After the job
 * ends, a received signal decides the status before any failure is rethrown.
 */
#include "cli/SignalStoppedJob.h"

#include "app/TerminationRequests.h"

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace kvbzu {

namespace {

// One line on the terminal, rewritten in place.
void printProgressLine(const QString& activity, const JobProgress& progress)
{
    QString line = activity;
    if (progress.stepCount > 0)
        line += QStringLiteral(": etapa %1 de %2").arg(progress.step).arg(progress.stepCount);
    if (progress.statements > 0)
        line += QStringLiteral(" (%1 consultas)").arg(progress.statements);
    // "\r" returns to the line start and ESC[K clears it, so each progress line overwrites the
    // previous one.
    std::fprintf(stderr, "\r\033[K%s", qPrintable(line));
    std::fflush(stderr);
}

} // namespace

std::optional<int> signalExitStatus()
{
    if (const int number = terminationSignal())
        return exitStatusForSignal(number);
    return std::nullopt;
}

std::optional<int> runStoppableBySignal(DatabaseJob& job, const QString& activity)
{
    std::optional<QSocketNotifier> stopRequests;
    if (const int descriptor = terminationSignalDescriptor(); descriptor >= 0) {
        stopRequests.emplace(descriptor, QSocketNotifier::Read);
        QObject::connect(&*stopRequests, &QSocketNotifier::activated, &job, [&job, descriptor] {
            char byte = 0;
            // Reading the byte empties the descriptor, which would otherwise stay readable and
            // keep the notifier firing.
            [[maybe_unused]] const ssize_t read = ::read(descriptor, &byte, 1);
            job.cancel();
        });
    }
    const bool onTerminal = ::isatty(STDERR_FILENO) == 1;
    if (onTerminal)
        QObject::connect(&job, &DatabaseJob::progressed, &job,
                         [&activity](const JobProgress& progress) { printProgressLine(activity, progress); });
    // Covers a signal received before this call set up the notifier.
    if (terminationSignal())
        job.cancel();
    job.start();
    job.waitForEnd();
    if (onTerminal)
        std::fprintf(stderr, "\r\033[K");
    // A signal wins over a failure, so a cancelled job's error is not raised.
    if (const std::optional<int> status = signalExitStatus())
        return status;
    job.rethrowFailure();
    return std::nullopt;
}

} // namespace kvbzu
