/*
 * Wraps the data module's save pattern for a register window. The constructor sends the pattern's
 * errors to TrataErro and keeps the first refusal text of any reconciled row that is not a
 * deletion. ok and deleteRecord both pass the pattern's result through settle. settle reports a
 * kept refusal and cancels pending changes unless the pattern committed with no refusal.
 */
#include "registers/RegisterSave.h"

#include "db/SavePattern.h"
#include "db/Tdm.h"

namespace kvbzu {

RegisterSave::RegisterSave(Tdm& dm, RegisterDataset& record, std::function<void()> readOnlyLook)
    : dm_(dm), pattern_(dm.savePattern(record))
{
    pattern_->setReadOnlyLook(std::move(readOnlyLook));
    pattern_->setErrorHandler([this](const QString& error) { dm_.TrataErro(error); });
    pattern_->setReconcileHandler([this](const ReconcileError& error) {
        // Only the first refusal is kept, and refused deletes are never kept. The handler's result
        // is whatever cancelRefusedDeletes returns.
        if (error.kind != UpdateStatus::Deleted && refusal_.isEmpty())
            refusal_ = error.errorText;
        return cancelRefusedDeletes(error);
    });
}

RegisterSave::~RegisterSave() = default;

bool RegisterSave::ok()
{
    return settle(pattern_->ok() == SaveResult::Committed);
}

bool RegisterSave::deleteRecord()
{
    return settle(pattern_->deleteRecord() == SaveResult::Committed);
}

void RegisterSave::cancel()
{
    pattern_->cancel();
}

bool RegisterSave::settle(bool committed)
{
    QString refusal;
    // Swapping empties refusal_, so a refusal from one save never reaches the next call.
    refusal.swap(refusal_);
    if (committed && refusal.isEmpty())
        return true;
    if (!refusal.isEmpty())
        dm_.TrataErro(refusal);
    pattern_->cancel();
    return false;
}

} // namespace kvbzu
