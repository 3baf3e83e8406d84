/*
 * Presents a ClientDataset as a flat Qt table model. Its rows are the dataset's rows in their
 * current order, and its columns are either an explicitly set field list or every dataset field.
 * The dataset's signals are forwarded to the model's begin/end reset, insert and remove calls, so
 * attached views follow changes made through the dataset. Per-field settings (titles, editability,
 * check boxes, display text, alignment) are stored under key(field) and read back by data, flags
 * and headerData. Edits from a view pass through setData into writeCell, which runs the dataset's
 * edit, setValue and post sequence and reports failures through editFailed.
 */
#include "db/ClientDatasetModel.h"

#include "db/ClientDataset.h"
#include "util/Error.h"

#include <QDate>
#include <QDateTime>

namespace kvbzu {

ClientDatasetModel::ClientDatasetModel(ClientDataset& dataset, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset)
{
    // Each begin call is tied to the dataset's announcement signal and each end call to its
    // completion signal, so rowCount() still reports the old count between the two.
    connect(&dataset_, &ClientDataset::aboutToReset, this, [this] { beginResetModel(); });
    connect(&dataset_, &ClientDataset::reset, this, [this] { endResetModel(); });
    connect(&dataset_, &ClientDataset::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(&dataset_, &ClientDataset::rowInserted, this, [this] { endInsertRows(); });
    connect(&dataset_, &ClientDataset::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(&dataset_, &ClientDataset::rowRemoved, this, [this] { endRemoveRows(); });
    // A changed row repaints every shown column. A row outside the current count, or an empty
    // column list, is ignored.
    connect(&dataset_, &ClientDataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

bool ClientDatasetModel::holds(const QModelIndex& index) const
{
    // Also rejects indexes from another model and indexes beyond the current bounds, which can
    // outlive rows removed from the dataset.
    return index.isValid() && index.model() == this && index.row() < rowCount() && index.column() < columnCount();
}

void ClientDatasetModel::setColumns(const QStringList& fields)
{
    // A new column list changes both columnCount and the meaning of every column, so a full reset
    // is used instead of column insert or remove notifications.
    beginResetModel();
    columns_ = fields;
    endResetModel();
}

QStringList ClientDatasetModel::shownFields() const
{
    // An empty explicit list falls back to all dataset fields, in dataset order.
    if (!columns_.isEmpty())
        return columns_;
    QStringList names;
    for (const DatasetField& field : dataset_.fields())
        names << field.name;
    return names;
}

QString ClientDatasetModel::fieldAt(int column) const
{
    const QStringList fields = shownFields();
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

// Matching ignores letter case. It returns -1 for a field that is not shown, and the setters use
// that to skip notifications.
int ClientDatasetModel::columnOf(const QString& field) const
{
    const QStringList fields = shownFields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ClientDatasetModel::setHeaderTitle(const QString& field, const QString& title)
{
    titles_.insert(key(field), title);
    if (const int column = columnOf(field); column >= 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void ClientDatasetModel::setEditable(const QString& field, bool editable)
{
    editable_.insert(key(field), editable);
    columnChanged(field);
}

void ClientDatasetModel::setCheckBox(const QString& field, const QVariant& checkedValue, const QVariant& uncheckedValue)
{
    checkBoxes_.insert(key(field), {checkedValue, uncheckedValue});
    columnChanged(field);
}

void ClientDatasetModel::setDisplayText(const QString& field, DisplayText text)
{
    displayTexts_.insert(key(field), std::move(text));
    columnChanged(field);
}

void ClientDatasetModel::setAlignment(const QString& field, Qt::Alignment alignment)
{
    alignments_.insert(key(field), alignment);
    columnChanged(field);
}

void ClientDatasetModel::columnChanged(const QString& field)
{
    // Settings for a field that is not currently shown are still stored and take effect once
    // setColumns shows that field.
    if (const int column = columnOf(field); column >= 0 && rowCount() > 0)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
}

void ClientDatasetModel::setBackgroundHook(BackgroundHook hook)
{
    backgroundHook_ = std::move(hook);
    // The hook can colour any cell, so every cell is repainted.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QColor ClientDatasetModel::alternateRowColour(int row)
{
    // Even rows use (218,218,197) and odd rows use (249,249,247). For example, row 0 gets the
    // first colour and row 1 the second.
    return row % 2 == 0 ? QColor(218, 218, 197) : QColor(249, 249, 247);
}

int ClientDatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : dataset_.recordCount();
}

int ClientDatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shownFields().size());
}

QVariant ClientDatasetModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return {};
    const QString field = fieldAt(index.column());
    const QVariant value = dataset_.value(index.row(), dataset_.fieldIndex(field));
    const auto checkBox = checkBoxes_.constFind(key(field));
    const bool isCheckBox = checkBox != checkBoxes_.constEnd();

    switch (role) {
    case Qt::DisplayRole:
        // Check-box columns show only a check state and no text. Null values show blank, so a
        // DisplayText function is only ever called with non-null values.
        if (isCheckBox || value.isNull())
            return {};
        if (const auto text = displayTexts_.constFind(key(field)); text != displayTexts_.constEnd())
            return (*text)(value);
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return value.toString();
    case Qt::EditRole:
        return value;
    case Qt::CheckStateRole:
        if (!isCheckBox)
            return {};
        // A cell is checked only when its value equals the configured checked value. Null or any
        // other value shows as unchecked.
        return int(value == checkBox->checked ? Qt::Checked : Qt::Unchecked);
    case Qt::TextAlignmentRole:
        if (const auto alignment = alignments_.constFind(key(field)); alignment != alignments_.constEnd())
            return int(*alignment);
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // Black text is forced only when the hook returns a valid background. An invalid colour
        // leaves both background and foreground to the view.
        const QColor background = backgroundHook_ ? backgroundHook_(index.row(), field) : QColor();
        if (!background.isValid())
            return {};
        return role == Qt::BackgroundRole ? background : QColor(Qt::black);
    }
    default:
        return {};
    }
}

bool ClientDatasetModel::writeCell(int row, const QString& field, const QVariant& value)
{
    const bool editing = dataset_.state() == DatasetState::Edit || dataset_.state() == DatasetState::Insert;
    // True when no edit or insert was open, or when one was open on another row, which moveTo
    // posts first. Example: an insert open on row 3 with a write to row 3 gives false, so a failed
    // post keeps that insert.
    const bool startedHere = !editing || dataset_.currentRow() != row;
    try {
        if (dataset_.currentRow() != row)
            dataset_.moveTo(row);
        dataset_.edit();
        dataset_.setValue(field, value);
        // The write is posted at once. post raises kvbzu::Error while a required field is null.
        dataset_.post();
        return true;
    } catch (const Error& error) {
        // Only an edit this call began is cancelled. Insert state is never cancelled here, so a
        // failed cell write never drops an appended row.
        if (startedHere && dataset_.state() == DatasetState::Edit)
            dataset_.cancel();
        Q_EMIT editFailed(error.message());
        return false;
    }
}

bool ClientDatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Fields are read-only until setEditable. Editable check-box fields are checkable rather than
    // editable.
    if (!holds(index) || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const QString field = fieldAt(index.column());
    const auto checkBox = checkBoxes_.constFind(key(field));
    if (checkBox != checkBoxes_.constEnd()) {
        if (role != Qt::CheckStateRole)
            return false;
        // Check states arrive as ints. Any value other than Qt::Checked writes the unchecked
        // value.
        const bool checked = value.toInt() == Qt::Checked;
        return writeCell(index.row(), field, checked ? checkBox->checked : checkBox->unchecked);
    }
    if (role != Qt::EditRole)
        return false;
    return writeCell(index.row(), field, value);
}

Qt::ItemFlags ClientDatasetModel::flags(const QModelIndex& index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const QString field = key(fieldAt(index.column()));
    if (editable_.value(field, false))
        flags |= checkBoxes_.contains(field) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QVariant ClientDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString field = fieldAt(section);
    // With no title set, the header shows the field name.
    return titles_.value(key(field), field);
}

} // namespace kvbzu
