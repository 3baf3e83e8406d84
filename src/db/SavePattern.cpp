/*
 * Saves a client dataset's pending changes inside a database transaction and reports how the save
 * ended as a SaveResult. deleteRecord marks the current row deleted and then goes through ok.
 * cancel discards edits and pending changes and rolls back. ok and cancel both end by calling the
 * optional read-only-look callback, except when deleteRecord returns early on an empty dataset.
 */
#include "db/SavePattern.h"

#include "db/ClientDataset.h"
#include "db/DatabaseConnection.h"
#include "util/Error.h"

#include <optional>

namespace kvbzu {

ReconcileAction cancelRefusedDeletes(const ReconcileError& error)
{
    return error.kind == UpdateStatus::Deleted ? ReconcileAction::Cancel : ReconcileAction::Skip;
}

SavePattern::SavePattern(DatabaseConnection& connection, ClientDataset& dataset, UpdateTarget target)
    : connection_(connection), dataset_(dataset), target_(std::move(target))
{
}

SaveResult SavePattern::ok()
{
    // The snapshot is taken only when there are changes to apply. So the catch block restores the
    // dataset only when the failure came while or after those changes were applied.
    std::optional<ClientDataset::Snapshot> beforeApply;
    try {
        dataset_.post();
        // A transaction that is already open on the connection is reused, and this save then
        // commits or rolls it back too.
        if (!connection_.inTransaction())
            connection_.beginTransaction();
        if (dataset_.changeCount() > 0) {
            beforeApply = dataset_.snapshot();
            QSqlDatabase database = connection_.database();
            refusedRows_ = dataset_.applyUpdates(database, target_, reconcile_);
            if (refusedRows_ > 0 && rollBackWhenRowsRefused_) {
                connection_.rollback();
                dataset_.restore(*beforeApply);
                showReadOnlyLook();
                return SaveResult::RolledBack;
            }
        }
        connection_.commit();
    } catch (const std::exception& error) {
        if (connection_.inTransaction())
            connection_.rollback();
        if (beforeApply)
            dataset_.restore(*beforeApply);
        // kvbzu::Error carries its own user text. Any other exception falls back to what(),
        // decoded as local 8-bit.
        const auto* userError = dynamic_cast<const Error*>(&error);
        return fail(userError ? userError->message() : QString::fromLocal8Bit(error.what()));
    }
    showReadOnlyLook();
    return SaveResult::Committed;
}

SaveResult SavePattern::fail(const QString& errorText)
{
    if (onError_)
        onError_(errorText);
    showReadOnlyLook();
    return SaveResult::Failed;
}

void SavePattern::cancel()
{
    dataset_.cancel();
    dataset_.cancelUpdates();
    if (connection_.inTransaction())
        connection_.rollback();
    showReadOnlyLook();
}

SaveResult SavePattern::deleteRecord()
{
    if (!dataset_.isActive() || dataset_.isEmpty())
        return SaveResult::Committed;
    dataset_.edit();
    dataset_.deleteRecord();
    return ok();
}

void SavePattern::showReadOnlyLook()
{
    if (readOnlyLook_)
        readOnlyLook_();
}

} // namespace kvbzu
