/*
 * Passes each observer call of a run that works in a database job to the target observer on the
 * job's asking thread. Notifications are posted and the run goes on at once; the two windows go
 * through callOnAskingThread; cancellation is read from the job context instead of the target.
 */
#include "export/ExportObserverRelay.h"

#include "db/DatabaseJob.h"

namespace kvbzu {

void ExportObserverRelay::inputRefused(ExportInput input)
{
    // The target is held by reference and the arguments by value, so the target must outlive every
    // posted call.
    context_.postToAskingThread([&target = target_, input] { target.inputRefused(input); });
}

void ExportObserverRelay::statusCleared()
{
    context_.postToAskingThread([&target = target_] { target.statusCleared(); });
}

void ExportObserverRelay::statusRowChanged(const StatusList& list, int row)
{
    // The list as it is now: the run goes on changing its own.
    context_.postToAskingThread([&target = target_, list, row] { target.statusRowChanged(list, row); });
}

void ExportObserverRelay::fileStarted(const ExportFileInfo& file)
{
    context_.postToAskingThread([&target = target_, file] { target.fileStarted(file); });
}

void ExportObserverRelay::recordProgress(qint64 written)
{
    context_.postToAskingThread([&target = target_, written] { target.recordProgress(written); });
}

void ExportObserverRelay::fileFinished(qint64 records)
{
    context_.postToAskingThread([&target = target_, records] { target.fileFinished(records); });
}

void ExportObserverRelay::runProgress(int filesDone, int fileCount)
{
    context_.postToAskingThread(
        [&target = target_, filesDone, fileCount] { target.runProgress(filesDone, fileCount); });
}

void ExportObserverRelay::findingAdded(const Finding& finding)
{
    // The finding is captured by copy, so the posted call does not refer to the log's own entry.
    context_.postToAskingThread([&target = target_, finding] { target.findingAdded(finding); });
}

void ExportObserverRelay::validationLogReset()
{
    context_.postToAskingThread([&target = target_] { target.validationLogReset(); });
}

bool ExportObserverRelay::cancelRequested()
{
    // Answered on the run's thread from the job context, without going through the target.
    return context_.cancelRequested();
}

void ExportObserverRelay::showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders)
{
    // Unlike the posts above, this call is made on the asking thread while the run waits, so the
    // list is seen before the run asks whether to stop.
    context_.callOnAskingThread([&target = target_, orders] { target.showMultipleChequeOrders(orders); });
}

void ExportObserverRelay::showCashAccountHelp()
{
    context_.callOnAskingThread([&target = target_] { target.showCashAccountHelp(); });
}

} // namespace kvbzu
