/*
 * Keeps a whole table and the current search, and recomputes the shown rows whenever either one
 * changes.
 */
#include "mappings/CodeTableModel.h"

namespace kvbzu {

CodeTableModel::CodeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CodeTableModel::setTable(CodeTable table)
{
    table_ = std::move(table);
    refilter();
}

void CodeTableModel::setSearch(const CodeSearch& search)
{
    search_ = search;
    refilter();
}

void CodeTableModel::refilter()
{
    // The model is reset in full rather than by row insertions, because the shown list can change
    // anywhere; views drop their selection and current index on a reset.
    beginResetModel();
    shown_.clear();
    for (const CodeTable::Row& row : table_.rows()) {
        if (search_.matches(row))
            shown_.append(row);
    }
    endResetModel();
}

std::optional<CodeTable::Row> CodeTableModel::rowAt(int row) const
{
    // Guards against an out-of-date position or -1, such as a view with no current row.
    if (row < 0 || row >= shown_.size())
        return std::nullopt;
    return shown_.at(row);
}

int CodeTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(shown_.size());
}

int CodeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CodeTableModel::data(const QModelIndex& index, int role) const
{
    // Only display text is given; other roles, and rows beyond the filtered list, yield an empty
    // QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_.size())
        return {};
    const CodeTable::Row& row = shown_.at(index.row());
    return index.column() == 0 ? row.code : row.description;
}

QVariant CodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? QStringLiteral(" Código") : QStringLiteral(" Descrição");
}

} // namespace kvbzu
