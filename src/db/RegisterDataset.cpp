/*
 * Keeps a one-row register statement, its client dataset and its update target together. It
 * reloads the row by key and makes save patterns bound to that dataset.
 */
#include "db/RegisterDataset.h"

#include "db/DatabaseConnection.h"
#include "db/Rows.h"

namespace kvbzu {

RegisterDataset::RegisterDataset(QString statement, UpdateTarget target)
    : statement_(std::move(statement)), target_(std::move(target))
{
}

void RegisterDataset::open(DatabaseConnection& connection, const QVariant& key)
{
    dataset_.close();
    // The key is bound as the statement's only value, and the Rows prepared here lives only for
    // this load.
    Rows rows(connection.database(), statement_);
    dataset_.load(rows.run({key}));
}

std::unique_ptr<SavePattern> RegisterDataset::savePattern(DatabaseConnection& connection,
                                                          std::function<void(const QString&)> onError)
{
    auto pattern = std::make_unique<SavePattern>(connection, dataset_, target_);
    if (onError)
        pattern->setErrorHandler(std::move(onError));
    return pattern;
}

} // namespace kvbzu
