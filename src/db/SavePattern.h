#pragma once

#include "db/UpdateTarget.h"

#include <QString>

#include <functional>

namespace kvbzu {

class ClientDataset;
class DatabaseConnection;

// The reconcile rule of the register datasets: a delete the server refused
// is cancelled (the row comes back), a refused insert or change stays
// pending. Nothing is shown.
ReconcileAction cancelRefusedDeletes(const ReconcileError& error);

// How a save ended.
enum class SaveResult {
    Committed, // the transaction was committed (refused rows may stay pending)
    RolledBack, // rows were refused and the window rolls back in that case
    Failed, // an error stopped the save; the transaction was rolled back
};

// How the register and mapping windows save one client dataset on the
// program's connection. Ok posts a pending edit, begins a transaction unless
// one is active, applies every pending change (refused rows go to the
// reconcile handler), and commits. Any error rolls the transaction back,
// puts the dataset's changes back as they were before the save, and is
// reported to the error handler. Both Ok and Cancel end by asking the window
// for its read-only look.
class SavePattern {
public:
    SavePattern(DatabaseConnection& connection, ClientDataset& dataset, UpdateTarget target);

    // Refused rows; cancelRefusedDeletes unless set.
    void setReconcileHandler(ReconcileHandler handler) { reconcile_ = std::move(handler); }
    // Receives the text of an error that stopped a save (the register
    // windows hand it to TrataErro).
    void setErrorHandler(std::function<void(const QString&)> handler) { onError_ = std::move(handler); }
    // Puts the window in its read-only look; called at the end of Ok and
    // Cancel, whatever happened.
    void setReadOnlyLook(std::function<void()> look) { readOnlyLook_ = std::move(look); }
    // The relationship and adjustment grids roll the whole save back when
    // the server refused any row; the registers commit what was written.
    void setRollBackWhenRowsRefused(bool rollBack) { rollBackWhenRowsRefused_ = rollBack; }

    SaveResult ok();
    // Cancels the edit or insert and every pending change, and rolls back an
    // active transaction.
    void cancel();
    // When the dataset holds a row: edit it, delete it, then Ok. Without a
    // row nothing happens and the result is Committed.
    SaveResult deleteRecord();

    // Rows the server refused in the last save that applied changes.
    int refusedRows() const { return refusedRows_; }

private:
    SaveResult fail(const QString& errorText);
    void showReadOnlyLook();

    DatabaseConnection& connection_;
    ClientDataset& dataset_;
    UpdateTarget target_;
    ReconcileHandler reconcile_ = cancelRefusedDeletes;
    std::function<void(const QString&)> onError_;
    std::function<void()> readOnlyLook_;
    bool rollBackWhenRowsRefused_ = false;
    int refusedRows_ = 0;
};

} // namespace kvbzu
