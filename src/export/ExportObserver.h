#pragma once

#include "export/ExportFiles.h"
#include "export/StatusList.h"
#include "export/ValidationLog.h"

#include <QList>
#include <QString>

namespace kvbzu {

// A payment order of the month paid with more than one cheque or account.
struct MultipleChequeOrder {
    QString entity;      // EMPRESA
    QString order;       // ORDPG
    QString year;        // year of the payment
    QString commitment;  // NEMPG
    QString parcel;      // NUMSUB
    QString chequeCount; // COUNT
};

// The choices of the user that the first checks of a run refuse.
enum class ExportInput { Month, Entity, Unit, OutputFolder };

// What an export run tells the window or the command line while it goes.
// Every method has a do-nothing default.
class ExportObserver {
public:
    virtual ~ExportObserver() = default;

    // A check refused this choice; the window puts the focus on its control.
    virtual void inputRefused(ExportInput input) { (void)input; }
    virtual void statusCleared() {}
    // A row was added (code "2") or reached its final code.
    virtual void statusRowChanged(const StatusList& list, int row) { (void)list; (void)row; }
    virtual void fileStarted(const ExportFileInfo& file) { (void)file; }
    // Records written so far in the current file.
    virtual void recordProgress(qint64 written) { (void)written; }
    // The current file is complete with `records` records.
    virtual void fileFinished(qint64 records) { (void)records; }
    virtual void runProgress(int filesDone, int fileCount) { (void)filesDone; (void)fileCount; }
    virtual void findingAdded(const Finding& finding) { (void)finding; }
    virtual void validationLogReset() {}

    // Asked between two files; true when the run is to stop there ("Cancelar"
    // in the window, a termination signal on the command line).
    virtual bool cancelRequested() { return false; }

    // Shows the list of payment orders with several cheques before the
    // question whether to stop.
    virtual void showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders) { (void)orders; }
    // The picture that shows how to relate the cash account (January runs).
    virtual void showCashAccountHelp() {}
};

} // namespace kvbzu
