#pragma once

#include "db/ClientDataset.h"
#include "db/SavePattern.h"
#include "db/UpdateTarget.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace kvbzu {

class DatabaseConnection;

// The record dataset of a register: a statement selecting one row by its key
// (the statement's one parameter), the dataset holding that row and its pending change, and where
// the change is written (the register's own table, by its key alone).
class RegisterDataset {
public:
    RegisterDataset(QString statement, UpdateTarget target);

    ClientDataset& dataset() { return dataset_; }
    const UpdateTarget& target() const { return target_; }

    // Closes the dataset and opens it with the key's row (none for key 0).
    // Raises DatabaseError on failure.
    void open(DatabaseConnection& connection, const QVariant& key);
    void close() { dataset_.close(); }

    // A save pattern on this dataset; errors go to `onError` when set.
    std::unique_ptr<SavePattern> savePattern(DatabaseConnection& connection,
                                             std::function<void(const QString&)> onError);

private:
    QString statement_;
    UpdateTarget target_;
    ClientDataset dataset_;
};

} // namespace kvbzu
