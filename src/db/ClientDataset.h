#pragma once

#include "db/DatasetField.h"
#include "db/UpdateTarget.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace kvbzu {

class Rows;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// An in-memory index: one field, ascending or descending.
struct IndexDef {
    QString name;
    QString field;
    bool descending = false;
};

// Rows read from a query and kept in memory with a current-row cursor, each
// row with its pending change (inserted, modified, deleted) and its original
// values, until the changes are applied to the database or cancelled.
// Field names are matched without regard to letter case. Rows are shown in
// the order they were read or appended, or sorted by the selected index.
class ClientDataset : public QObject {
    Q_OBJECT

public:
    explicit ClientDataset(QObject* parent = nullptr);

    // Reads every row of a statement that has run, forward; fields, their
    // types, required flags (NOT NULL columns of a table) and origin tables
    // come from the statement's record. CHAR values lose their trailing blanks.
    // Goes to the first row. The index definitions stay and sort the rows.
    void load(Rows& rows);
    // An open, empty dataset with the given fields.
    void create(const QList<DatasetField>& fields);
    // Drops rows and pending changes; the index definitions stay.
    void close();
    bool isActive() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }

    const QList<DatasetField>& fields() const { return fields_; }
    // Position of the field, or -1.
    int fieldIndex(const QString& name) const;

    // Cursor. `currentRow()` is -1 when there is no row.
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int currentRow() const { return cursor_; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    // Moving posts a pending edit or insert first.
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Moves to the first row whose field equals the value; false (and the
    // cursor unmoved) when there is none.
    bool locate(const QString& field, const QVariant& value);

    // Values of the current row (null when there is none) and of any row.
    QVariant value(const QString& field) const;
    QVariant value(int row, int column) const;
    QVariant originalValue(int row, int column) const;
    UpdateStatus updateStatus(int row) const;

    // Editing the current row: append() adds a row at the end in insert
    // state and runs the new-record hook; edit() enters edit state; post()
    // keeps the row, raising kvbzu::Error "Field 'X' must have a value" while
    // a required field is null (the state stays); cancel() drops the edit or
    // the appended row. setValue() needs edit or insert state and converts
    // the value to the field's type (see toFieldValue).
    void append();
    void edit();
    void setValue(const QString& field, const QVariant& value);
    void post();
    void cancel();
    // Deletes the current row; an edit in progress is dropped first, an
    // unposted insert is just cancelled.
    void deleteRecord();
    // Runs right after append(); the data module gives new register rows
    // CODIGO 0 here.
    void setNewRecordHook(std::function<void(ClientDataset&)> hook) { newRecordHook_ = std::move(hook); }

    // Number of rows with a pending change.
    int changeCount() const;
    // Takes every pending change as the dataset's own content, as for rows
    // built in memory (a reference table read from a file).
    void mergeChangeLog();
    // Restores every pending change: inserted rows go, changed rows get
    // their original values back, deleted rows come back.
    void cancelUpdates();
    // Posts a pending edit, then writes every pending change to
    // `target.table`, in the order the changes were made, with bound values:
    // inserts send the writable fields and read the key back, updates send
    // the changed writable fields, updates and deletes locate the row by the
    // ORIGINAL values of the key fields. A statement that fails, or that
    // finds no row, is a refused row: it goes to `onRefused` (no handler:
    // Skip) and applying goes on. Written rows become unchanged. Returns the
    // number of refused rows. Raises kvbzu::Error, before writing anything,
    // when the target names no key field or no field of the dataset can be
    // written to it.
    int applyUpdates(QSqlDatabase& database, const UpdateTarget& target, const ReconcileHandler& onRefused);

    // The rows and their pending changes as they are now, to come back to
    // when the transaction they were applied in is rolled back.
    class Snapshot;
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

    // Index definitions. CriaIndices(field) replaces them by
    // "idx" + field + "Asc" and "idx" + field + "Dec" and selects the first.
    void CriaIndices(const QString& field);
    const QList<IndexDef>& indexDefs() const { return indexDefs_; }
    // Selects an index by name (empty: none) and sorts the rows by it,
    // keeping the order of equal rows; nulls come first when ascending.
    // Raises kvbzu::Error for an unknown name.
    void setIndexName(const QString& name);
    const QString& indexName() const { return indexName_; }
    // The selected index, or nothing.
    std::optional<IndexDef> currentIndex() const;
    // Sorts ascending by fields separated by ";" (empty: none); selecting one
    // clears the selected index name, and the other way round.
    void setIndexFieldNames(const QString& fieldNames);
    const QString& indexFieldNames() const { return indexFieldNames_; }

Q_SIGNALS:
    void aboutToReset();
    void reset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged(kvbzu::DatasetState state);

private:
    struct Row {
        QList<QVariant> values;
        QList<QVariant> original;
        UpdateStatus status = UpdateStatus::Unchanged;
        quint64 sequence = 0; // position in the natural order (read, then appended)
        quint64 changeSequence = 0; // when its pending change began
    };

    int requireField(const QString& name) const;
    void requireActive() const;
    void setState(DatasetState state);
    void setCursor(int row);
    void checkBrowseMode();
    void markChanged(Row& row, UpdateStatus status);
    void removeRow(int row);
    // The rows' positions in natural order, then stably by the selected
    // index or index field names.
    std::vector<int> sortedOrder() const;
    // Puts the rows in that order; the cursor stays on its row.
    void applyOrder(const std::vector<int>& order);
    void resort();
    void resetAround(const std::function<void()>& change);
    bool applyRow(QSqlDatabase& database, const UpdateTarget& target, const QStringList& writable, Row& row,
                  QString& errorText);
    // Drops the pending change of a refused row.
    void revert(quint64 sequence, UpdateStatus status);
    int rowWithSequence(const std::vector<Row>& rows, quint64 sequence) const;
    QVariantMap valueMap(const Row& row) const;
    QList<QVariant> keyValues(const Row& row, const QStringList& keyFields) const;

    QList<DatasetField> fields_;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    DatasetState state_ = DatasetState::Inactive;
    int cursor_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    QList<QVariant> beforeEdit_;
    quint64 nextSequence_ = 1;
    quint64 nextChangeSequence_ = 1;
    std::function<void(ClientDataset&)> newRecordHook_;
    QList<IndexDef> indexDefs_;
    QString indexName_;
    QString indexFieldNames_;
};

class ClientDataset::Snapshot {
private:
    friend class ClientDataset;
    std::vector<Row> rows;
    std::vector<Row> deleted;
    int cursor = -1;
};

} // namespace kvbzu
