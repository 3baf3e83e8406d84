#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace kvbzu {

// What a client dataset's pending change is.
enum class UpdateStatus { Unchanged, Inserted, Modified, Deleted };

// Where the pending changes of a client dataset are written: one table, rows
// located by the key fields alone, and the fields that may be written. The
// other fields of the dataset (columns joined in for display, such as the
// agent's CPF and NOME in the authorizers' query) are never written.
struct UpdateTarget {
    QString table;
    QStringList keyFields;
    // Empty: every field the query read from `table` itself.
    QStringList writableFields;
};

// A row the server refused while the changes were applied.
struct ReconcileError {
    UpdateStatus kind = UpdateStatus::Unchanged;
    QString errorText; // the server's text, as TrataErro takes it
    QVariantMap values; // the row as it was sent, by field name
};

// What becomes of a refused row: Skip keeps its change pending; Cancel drops
// the change (an insert disappears, a change reverts, a delete comes back).
enum class ReconcileAction { Skip, Cancel };

using ReconcileHandler = std::function<ReconcileAction(const ReconcileError&)>;

} // namespace kvbzu
