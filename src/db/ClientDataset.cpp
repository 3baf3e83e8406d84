/*
 * Holds rows in memory with a cursor and a change log. load copies every row of a query, and edit,
 * append, setValue, post, cancel and deleteRecord change rows, marking them Inserted, Modified or
 * Deleted with a rising change sequence. Deleted rows move to deleted_. applyUpdates replays the
 * log in change order as statements and hands refused changes to a handler that may revert them.
 * Rows stay physically sorted by the current index or field list. Each row's sequence number
 * identifies it across reorders, and bulk changes run inside resetAround so views always get an
 * aboutToReset/reset pair.
 */
#include "db/ClientDataset.h"

#include "db/ConnectionWatchdog.h"
#include "db/FieldValue.h"
#include "db/Rows.h"
#include "db/UpdateStatements.h"
#include "util/Error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>

namespace kvbzu {

namespace {

// The engine's type code of CHAR columns, whose values come back padded.
constexpr int kFixedCharType = 452;

QString chopTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

QVariant normalizedNull(const QVariant& value)
{
    return value.isNull() ? QVariant() : value;
}

} // namespace

ClientDataset::ClientDataset(QObject* parent) : QObject(parent)
{
}

void ClientDataset::load(Rows& rows)
{
    cancel();
    const QSqlRecord record = rows.record();
    QList<DatasetField> fields;
    QList<bool> fixedChar;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        // Only columns of a real table are required, so a computed column without a table never
        // blocks post.
        const bool required = field.requiredStatus() == QSqlField::Required && !field.tableName().isEmpty();
        fields << DatasetField{field.name(), field.metaType(), required, field.tableName()};
        fixedChar << ((field.typeID() & ~1) == kFixedCharType); // the low bit only says "nullable"
    }
    // Every row is read before the rows change: a read that fails leaves the
    // rows as they were.
    std::vector<Row> loaded;
    while (rows.next()) {
        Row row;
        for (int i = 0; i < record.count(); ++i) {
            QVariant value = normalizedNull(rows.value(i));
            // Only CHAR columns lose trailing blanks; VARCHAR values keep them, and nulls stay
            // invalid QVariants.
            if (fixedChar.at(i) && value.isValid())
                value = chopTrailingBlanks(value.toString());
            row.values << value;
        }
        // original keeps the values as loaded; it supplies the key values for updates and deletes
        // and is what cancelUpdates and revert restore.
        row.original = row.values;
        loaded.push_back(std::move(row));
    }
    resetAround([&] {
        fields_ = std::move(fields);
        rows_ = std::move(loaded);
        deleted_.clear();
        for (Row& row : rows_)
            row.sequence = nextSequence_++;
        // The new rows are put in index order before the cursor goes to the first of them.
        applyOrder(sortedOrder());
        cursor_ = rows_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = rows_.empty();
    });
    setState(DatasetState::Browse);
}

void ClientDataset::create(const QList<DatasetField>& fields)
{
    // A pending insert or edit on the old rows is dropped first so it cannot be posted against the
    // new fields.
    cancel();
    resetAround([&] {
        fields_ = fields;
        rows_.clear();
        deleted_.clear();
        cursor_ = -1;
        bof_ = eof_ = true;
    });
    setState(DatasetState::Browse);
}

void ClientDataset::close()
{
    if (!isActive())
        return;
    resetAround([&] {
        fields_.clear();
        rows_.clear();
        deleted_.clear();
        beforeEdit_.clear();
        cursor_ = -1;
        bof_ = eof_ = true;
    });
    setState(DatasetState::Inactive);
}

int ClientDataset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ClientDataset::requireField(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Campo %1 não encontrado.").arg(name));
    return index;
}

void ClientDataset::requireActive() const
{
    if (!isActive())
        throw Error(QStringLiteral("Operação não permitida com o conjunto de dados fechado."));
}

void ClientDataset::setState(DatasetState state)
{
    // Setting the same state again emits nothing.
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT stateChanged(state_);
}

void ClientDataset::setCursor(int row)
{
    cursor_ = row;
    Q_EMIT currentRowChanged(cursor_);
}

void ClientDataset::checkBrowseMode()
{
    // Every cursor move posts a pending edit first, so a move can throw on a required null field
    // and leave the cursor where it was.
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        post();
}

void ClientDataset::first()
{
    requireActive();
    checkBrowseMode();
    setCursor(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
}

void ClientDataset::last()
{
    requireActive();
    checkBrowseMode();
    // On an empty dataset recordCount() - 1 gives -1, the "no row" cursor.
    setCursor(recordCount() - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

void ClientDataset::next()
{
    requireActive();
    checkBrowseMode();
    // On the last row next stays put and only sets eof; prior does the same with bof on the first
    // row.
    if (cursor_ + 1 < recordCount()) {
        setCursor(cursor_ + 1);
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void ClientDataset::prior()
{
    requireActive();
    checkBrowseMode();
    if (cursor_ > 0) {
        setCursor(cursor_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void ClientDataset::moveTo(int row)
{
    requireActive();
    checkBrowseMode();
    // The message counts rows from 1.
    if (row < 0 || row >= recordCount())
        throw Error(QStringLiteral("Registro %1 fora do conjunto de dados.").arg(row + 1));
    setCursor(row);
    bof_ = eof_ = false;
}

bool ClientDataset::locate(const QString& field, const QVariant& value)
{
    requireActive();
    const int column = requireField(field);
    checkBrowseMode();
    for (int row = 0; row < recordCount(); ++row) {
        // The search value is made a plain null like the stored nulls, so a null matches them; the
        // first match in the current sort order wins.
        if (compareFieldValues(fields_.at(column), rows_[row].values.at(column), normalizedNull(value)) == 0) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

QVariant ClientDataset::value(const QString& field) const
{
    const int column = requireField(field);
    // Without a current row the result is an invalid QVariant, but an unknown field still throws.
    return cursor_ < 0 ? QVariant() : rows_[cursor_].values.at(column);
}

QVariant ClientDataset::value(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fields_.size())
        return {};
    return rows_[row].values.at(column);
}

QVariant ClientDataset::originalValue(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fields_.size())
        return {};
    return rows_[row].original.at(column);
}

UpdateStatus ClientDataset::updateStatus(int row) const
{
    return row >= 0 && row < recordCount() ? rows_[row].status : UpdateStatus::Unchanged;
}

void ClientDataset::append()
{
    requireActive();
    checkBrowseMode();
    Row row;
    // The new row is all nulls and sits at the end whatever the sort; the resort in post moves it
    // to its place.
    for (int i = 0; i < fields_.size(); ++i)
        row.values << QVariant();
    row.original = row.values;
    row.sequence = nextSequence_++;
    const int position = recordCount();
    Q_EMIT rowAboutToBeInserted(position);
    rows_.push_back(std::move(row));
    Q_EMIT rowInserted(position);
    setCursor(position);
    bof_ = eof_ = false;
    setState(DatasetState::Insert);
    // The hook runs once the state is Insert, so it can set default values with setValue.
    if (newRecordHook_)
        newRecordHook_(*this);
}

void ClientDataset::edit()
{
    requireActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    // Editing an empty dataset appends a row instead.
    if (rows_.empty()) {
        append();
        return;
    }
    // Kept so that cancel can restore the row and post can tell whether anything changed.
    beforeEdit_ = rows_[cursor_].values;
    setState(DatasetState::Edit);
}

void ClientDataset::setValue(const QString& field, const QVariant& value)
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw Error(QStringLiteral("O registro não está em edição ou inclusão."));
    const int column = requireField(field);
    rows_[cursor_].values[column] = toFieldValue(fields_.at(column), value);
    Q_EMIT rowChanged(cursor_);
}

void ClientDataset::markChanged(Row& row, UpdateStatus status)
{
    row.status = status;
    row.changeSequence = nextChangeSequence_++;
}

void ClientDataset::post()
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    Row& row = rows_[cursor_];
    // The check runs before any status change; when it throws, the row stays in Edit or Insert.
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_.at(i).required && row.values.at(i).isNull())
            throw Error(QStringLiteral("Field '%1' must have a value").arg(fields_.at(i).name)); // platform's own text: TrataErro explains it
    // An Inserted or Modified row edited again keeps its status and its first change sequence; an
    // edit that changed nothing leaves the row Unchanged.
    if (state_ == DatasetState::Insert)
        markChanged(row, UpdateStatus::Inserted);
    else if (row.status == UpdateStatus::Unchanged && row.values != beforeEdit_)
        markChanged(row, UpdateStatus::Modified);
    beforeEdit_.clear();
    setState(DatasetState::Browse);
    Q_EMIT rowChanged(cursor_);
    // After posting, the row moves to its sorted place and applyOrder keeps the cursor on it.
    resort();
}

void ClientDataset::cancel()
{
    if (state_ == DatasetState::Insert) {
        setState(DatasetState::Browse);
        // An appended row that was never posted has no log entry, so removing it is enough.
        removeRow(cursor_);
    } else if (state_ == DatasetState::Edit) {
        // Status is untouched: it changes only in post, so a cancelled edit leaves the row's log
        // entry as it was.
        rows_[cursor_].values = beforeEdit_;
        beforeEdit_.clear();
        setState(DatasetState::Browse);
        Q_EMIT rowChanged(cursor_);
    }
}

void ClientDataset::removeRow(int row)
{
    Q_EMIT rowAboutToBeRemoved(row);
    rows_.erase(rows_.begin() + row);
    Q_EMIT rowRemoved(row);
    // The cursor keeps its index, which now holds the following row, or moves to the new last row
    // when the last one was removed.
    setCursor(rows_.empty() ? -1 : std::min(row, recordCount() - 1));
    bof_ = eof_ = rows_.empty();
}

void ClientDataset::deleteRecord()
{
    requireActive();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DatasetState::Edit)
        cancel();
    if (rows_.empty())
        throw Error(QStringLiteral("Não há registro para excluir."));
    Row& row = rows_[cursor_];
    // A row inserted but not yet applied has no database row to delete, so it is dropped without a
    // log entry. A logged copy gets a fresh change sequence, so its delete runs after the earlier
    // changes to that row.
    if (row.status != UpdateStatus::Inserted) {
        Row deleted = row;
        markChanged(deleted, UpdateStatus::Deleted);
        deleted_.push_back(std::move(deleted));
    }
    removeRow(cursor_);
}

int ClientDataset::changeCount() const
{
    const auto pending = std::count_if(rows_.begin(), rows_.end(),
                                       [](const Row& row) { return row.status != UpdateStatus::Unchanged; });
    return int(pending + deleted_.size());
}

void ClientDataset::mergeChangeLog()
{
    checkBrowseMode();
    // Accepts every change locally: nothing is written to the database, and the current values
    // become the originals.
    deleted_.clear();
    for (Row& row : rows_) {
        row.original = row.values;
        row.status = UpdateStatus::Unchanged;
    }
}

void ClientDataset::cancelUpdates()
{
    if (!isActive())
        return;
    cancel();
    resetAround([&] {
        // Undoes all unapplied changes: inserted rows go, deleted rows come back, every value
        // returns to its original, and the rows are sorted again.
        std::erase_if(rows_, [](const Row& row) { return row.status == UpdateStatus::Inserted; });
        for (Row& row : deleted_)
            rows_.push_back(std::move(row));
        deleted_.clear();
        for (Row& row : rows_) {
            row.values = row.original;
            row.status = UpdateStatus::Unchanged;
        }
        applyOrder(sortedOrder());
        cursor_ = rows_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = rows_.empty();
    });
}

QVariantMap ClientDataset::valueMap(const Row& row) const
{
    QVariantMap values;
    for (int i = 0; i < fields_.size(); ++i)
        values.insert(fields_.at(i).name, row.values.at(i));
    return values;
}

QList<QVariant> ClientDataset::keyValues(const Row& row, const QStringList& keyFields) const
{
    QList<QVariant> values;
    for (const QString& key : keyFields)
        values << row.original.at(requireField(key));
    return values;
}

int ClientDataset::rowWithSequence(const std::vector<Row>& rows, quint64 sequence) const
{
    for (int i = 0; i < int(rows.size()); ++i)
        if (rows[i].sequence == sequence)
            return i;
    return -1;
}

bool ClientDataset::applyRow(QSqlDatabase& database, const UpdateTarget& target, const QStringList& writable, Row& row,
                             QString& errorText)
{
    BoundStatement statement;
    if (row.status == UpdateStatus::Inserted) {
        QList<QVariant> values;
        for (const QString& field : writable)
            values << row.values.at(requireField(field));
        statement = insertStatement(target.table, writable, values, target.keyFields);
    } else if (row.status == UpdateStatus::Modified) {
        QStringList changed;
        QList<QVariant> values;
        for (const QString& field : writable) {
            const int column = requireField(field);
            if (row.values.at(column) != row.original.at(column)) {
                changed << field;
                values << row.values.at(column);
            }
        }
        // A Modified row whose writable columns all equal their originals counts as applied
        // without running a statement.
        if (changed.isEmpty())
            return true;
        statement = updateStatement(target.table, changed, values, target.keyFields, keyValues(row, target.keyFields));
    } else {
        statement = deleteStatement(target.table, target.keyFields, keyValues(row, target.keyFields));
    }

    // Watched until the statement has ended (its destruction included).
    const ConnectionWatchdog::Call call(database);
    QSqlQuery query(database);
    // HighPrecision keeps numeric columns from being converted to double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(statement.sql)) {
        errorText = query.lastError().text();
        return false;
    }
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    if (!query.exec()) {
        errorText = query.lastError().text();
        return false;
    }
    // After an insert, a first result row (if any) gives the key values in keyFields order, and
    // they are written into the row.
    if (row.status == UpdateStatus::Inserted) {
        if (query.next())
            for (int i = 0; i < target.keyFields.size(); ++i)
                row.values[requireField(target.keyFields.at(i))] = normalizedNull(query.value(i));
    } else if (query.numRowsAffected() < 1) {
        errorText = QStringLiteral("Registro não encontrado ou alterado por outro usuário.");
        return false;
    }
    return true;
}

void ClientDataset::revert(quint64 sequence, UpdateStatus status)
{
    if (status == UpdateStatus::Deleted) {
        const int index = rowWithSequence(deleted_, sequence);
        // A reverted delete puts the row back at the end of rows_ with its original values; the
        // caller sorts afterwards.
        Row row = std::move(deleted_[index]);
        deleted_.erase(deleted_.begin() + index);
        row.values = row.original;
        row.status = UpdateStatus::Unchanged;
        rows_.push_back(std::move(row));
        return;
    }
    const int index = rowWithSequence(rows_, sequence);
    if (status == UpdateStatus::Inserted) {
        rows_.erase(rows_.begin() + index);
    } else {
        rows_[index].values = rows_[index].original;
        rows_[index].status = UpdateStatus::Unchanged;
    }
}

int ClientDataset::applyUpdates(QSqlDatabase& database, const UpdateTarget& target, const ReconcileHandler& onRefused)
{
    requireActive();
    checkBrowseMode();
    QStringList writable = target.writableFields;
    // Without an explicit list, the writable fields are those whose origin table matches the
    // target, ignoring case.
    if (writable.isEmpty())
        for (const DatasetField& field : fields_)
            if (field.originTable.compare(target.table, Qt::CaseInsensitive) == 0)
                writable << field.name;
    if (target.keyFields.isEmpty())
        throw Error(QStringLiteral("Nenhum campo chave definido para gravar em %1.").arg(target.table));
    if (writable.isEmpty())
        throw Error(QStringLiteral("Nenhum campo do conjunto de dados pertence a %1.").arg(target.table));
    // Every named field is checked before any statement runs, so an unknown name throws with
    // nothing written.
    for (const QString& field : writable + target.keyFields)
        requireField(field);

    struct Pending {
        quint64 changeSequence;
        quint64 sequence;
        UpdateStatus status;
    };
    std::vector<Pending> pending;
    for (const Row& row : rows_)
        if (row.status != UpdateStatus::Unchanged)
            pending.push_back({row.changeSequence, row.sequence, row.status});
    for (const Row& row : deleted_)
        pending.push_back({row.changeSequence, row.sequence, row.status});
    if (pending.empty())
        return 0;
    // Changes run in the order they were made: a row modified at change 5 and another deleted at
    // change 7 give the UPDATE before the DELETE.
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return a.changeSequence < b.changeSequence; });

    int refused = 0;
    resetAround([&] {
        // The current row is remembered by its sequence because applying and reverting erase and
        // append rows.
        const quint64 current = cursor_ >= 0 ? rows_[cursor_].sequence : 0;
        for (const Pending& change : pending) {
            std::vector<Row>& rows = change.status == UpdateStatus::Deleted ? deleted_ : rows_;
            // The row is looked up again on every pass because earlier passes may have erased
            // entries from these vectors.
            Row& row = rows[rowWithSequence(rows, change.sequence)];
            QString errorText;
            if (applyRow(database, target, writable, row, errorText)) {
                if (change.status == UpdateStatus::Deleted) {
                    deleted_.erase(deleted_.begin() + rowWithSequence(deleted_, change.sequence));
                } else {
                    row.original = row.values;
                    row.status = UpdateStatus::Unchanged;
                }
                continue;
            }
            ++refused;
            const ReconcileAction action
                = onRefused ? onRefused({change.status, errorText, valueMap(row)}) : ReconcileAction::Skip;
            if (action == ReconcileAction::Cancel)
                revert(change.sequence, change.status);
        }
        applyOrder(sortedOrder());
        const int kept = rowWithSequence(rows_, current);
        // When the current row is gone, the old index is clamped: cursor 4 with 3 rows left gives
        // 2, and with no rows left min gives -1.
        cursor_ = kept >= 0 ? kept : std::min(std::max(cursor_, 0), recordCount() - 1);
        bof_ = eof_ = rows_.empty();
    });
    return refused;
}

ClientDataset::Snapshot ClientDataset::snapshot() const
{
    Snapshot snapshot;
    // Only the rows, the deleted rows and the cursor are copied; fields, state and sort settings
    // are not part of a snapshot.
    snapshot.rows = rows_;
    snapshot.deleted = deleted_;
    snapshot.cursor = cursor_;
    return snapshot;
}

void ClientDataset::restore(const Snapshot& snapshot)
{
    requireActive();
    cancel();
    resetAround([&] {
        rows_ = snapshot.rows;
        deleted_ = snapshot.deleted;
        // The cursor is first clamped to the restored row count, and applyOrder then keeps it on
        // the same row after sorting.
        cursor_ = std::min(snapshot.cursor, recordCount() - 1);
        applyOrder(sortedOrder());
        bof_ = eof_ = rows_.empty();
    });
}

void ClientDataset::CriaIndices(const QString& field)
{
    // For field NOME this defines "idxNOMEAsc" and "idxNOMEDec", replacing all earlier index
    // definitions, and selects the ascending one.
    indexDefs_ = {{QStringLiteral("idx") + field + QStringLiteral("Asc"), field, false},
                  {QStringLiteral("idx") + field + QStringLiteral("Dec"), field, true}};
    setIndexName(indexDefs_.first().name);
}

std::optional<IndexDef> ClientDataset::currentIndex() const
{
    if (indexName_.isEmpty())
        return std::nullopt;
    for (const IndexDef& index : indexDefs_)
        if (index.name.compare(indexName_, Qt::CaseInsensitive) == 0)
            return index;
    return std::nullopt;
}

void ClientDataset::setIndexName(const QString& name)
{
    const QString previous = indexName_;
    indexName_ = name;
    // An unknown name puts the previous name back and throws; an empty name just removes the index
    // sort.
    if (!name.isEmpty() && !currentIndex()) {
        indexName_ = previous;
        throw Error(QStringLiteral("Índice %1 não encontrado.").arg(name));
    }
    // The index name and the field list are exclusive: setting one clears the other.
    indexFieldNames_.clear();
    resort();
}

void ClientDataset::setIndexFieldNames(const QString& fieldNames)
{
    indexFieldNames_ = fieldNames;
    indexName_.clear();
    resort();
}

std::vector<int> ClientDataset::sortedOrder() const
{
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The base order is by sequence, so rows with equal keys keep the order in which they were
    // loaded or appended.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rows_[a].sequence < rows_[b].sequence; });

    struct SortKey {
        int column;
        bool descending;
    };
    QList<SortKey> keys;
    if (const std::optional<IndexDef> index = currentIndex()) {
        if (const int column = fieldIndex(index->field); column >= 0)
            keys << SortKey{column, index->descending};
    } else {
        // "A;B" sorts by A, then by B, always ascending; names of unknown fields are skipped.
        for (const QString& name : indexFieldNames_.split(u';', Qt::SkipEmptyParts))
            if (const int column = fieldIndex(name.trimmed()); column >= 0)
                keys << SortKey{column, false};
    }
    if (keys.isEmpty())
        return order;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const SortKey& key : keys) {
            const int c = compareFieldValues(fields_.at(key.column), rows_[a].values.at(key.column),
                                             rows_[b].values.at(key.column));
            if (c != 0)
                return key.descending ? c > 0 : c < 0;
        }
        return false;
    });
    return order;
}

void ClientDataset::applyOrder(const std::vector<int>& order)
{
    // 0 stands for no current row; a row found by sequence afterwards becomes the cursor.
    const quint64 current = cursor_ >= 0 && cursor_ < recordCount() ? rows_[cursor_].sequence : 0;
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (const int index : order)
        sorted.push_back(std::move(rows_[index]));
    rows_ = std::move(sorted);
    if (const int kept = rowWithSequence(rows_, current); kept >= 0)
        cursor_ = kept;
}

void ClientDataset::resort()
{
    if (!isActive())
        return;
    checkBrowseMode();
    const std::vector<int> order = sortedOrder();
    bool unchanged = true;
    // An order that is already in place causes no reset, so a post that moves nothing does not
    // reset the views.
    for (int i = 0; i < int(order.size()) && unchanged; ++i)
        unchanged = order[i] == i;
    if (unchanged)
        return;
    resetAround([&] { applyOrder(order); });
}

void ClientDataset::resetAround(const std::function<void()>& change)
{
    Q_EMIT aboutToReset();
    try {
        change();
    } catch (...) {
        Q_EMIT reset();
        throw;
    }
    Q_EMIT reset();
    Q_EMIT currentRowChanged(cursor_);
}

} // namespace kvbzu
