#pragma once

#include "export/ExportObserver.h"

namespace kvbzu {

class JobContext;

// The observer of an export run that runs in a database job: passes what
// the run tells to `target` on the job's asking thread (the window's), in
// the order told. Progress goes on without waiting for the window; the
// windows the run shows (the payment orders with several cheques, the cash
// account's picture) are shown there while the run waits. The run is
// cancelled when the job is.
class ExportObserverRelay : public ExportObserver {
public:
    ExportObserverRelay(const JobContext& context, ExportObserver& target) : context_(context), target_(target) { }

    void inputRefused(ExportInput input) override;
    void statusCleared() override;
    void statusRowChanged(const StatusList& list, int row) override;
    void fileStarted(const ExportFileInfo& file) override;
    void recordProgress(qint64 written) override;
    void fileFinished(qint64 records) override;
    void runProgress(int filesDone, int fileCount) override;
    void findingAdded(const Finding& finding) override;
    void validationLogReset() override;
    bool cancelRequested() override;
    void showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders) override;
    void showCashAccountHelp() override;

private:
    const JobContext& context_;
    ExportObserver& target_;
};

} // namespace kvbzu
