/*
 * Presents findings as a flat six-column table for the export window's grid. append adds one row
 * with insert notifications, so an attached view grows without a reset. clear resets the whole
 * model, and data and headerData map each Column to a finding's field and title.
 */
#include "export/ValidationLogModel.h"

namespace kvbzu {

namespace {
// The enum's order is the column order, and columnWidths lists its widths in the same order;
// ColumnCount ends it and gives the number of columns.
enum Column { Status, Seq, Tipo, Id, Erro, Corrigir, ColumnCount };
} // namespace

void ValidationLogModel::append(const Finding& finding)
{
    const int row = static_cast<int>(findings_.size());
    beginInsertRows(QModelIndex(), row, row);
    findings_.append(finding);
    endInsertRows();
}

void ValidationLogModel::clear()
{
    beginResetModel();
    findings_.clear();
    endResetModel();
}

int ValidationLogModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, and any valid parent gets none, which keeps the table
    // flat.
    return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int ValidationLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ValidationLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= findings_.size())
        return {};
    const Finding& f = findings_.at(index.row());
    if (role == Qt::TextAlignmentRole && (index.column() == Status || index.column() == Seq))
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Status: return f.status;
    case Seq: return f.seq;
    case Tipo: return f.tipo;
    case Id: return f.id;
    case Erro: return f.erro;
    // The cell shows the first 250 characters, while the tooltip shows the whole solution.
    case Corrigir: return role == Qt::ToolTipRole ? f.solucao : f.corrigir();
    default: return {};
    }
}

QVariant ValidationLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Status: return QStringLiteral("...");
    case Seq: return QStringLiteral("SEQ");
    case Tipo: return QStringLiteral("TIPO");
    case Id: return QStringLiteral("CHAVE");
    case Erro: return QStringLiteral("ERRO");
    case Corrigir: return QStringLiteral("SOLUÇÃO");
    default: return {};
    }
}

QList<int> ValidationLogModel::columnWidths()
{
    return {20, 23, 133, 116, 221, 340};
}

} // namespace kvbzu
