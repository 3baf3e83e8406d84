/*
 * Holds its own copy of one record's fields for a six-column table. setFields replaces the whole
 * list inside a model reset, so attached views drop their rows and read them again. Display and
 * tooltip give the same text, and marked fields take the shared mark colours.
 */
#include "export/RecordFieldsModel.h"

#include "export/MarkColours.h"

#include <QFontDatabase>

namespace kvbzu {

void RecordFieldsModel::setFields(const QList<FieldValue>& fields)
{
    // The begin and end calls must enclose the assignment, so that views never read the list while
    // it changes.
    beginResetModel();
    fields_ = fields;
    endResetModel();
}

int RecordFieldsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

int RecordFieldsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordFieldsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= fields_.size())
        return {};
    const FieldValue& f = fields_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, so long contents or problems can be read in full.
    case Qt::ToolTipRole:
        switch (index.column()) {
        case Numero: return f.number;
        case Campo: return f.name;
        // For example, first 5 and last 12 show "5-12", and the width column gives 8.
        case Posicoes: return QStringLiteral("%1-%2").arg(f.first).arg(f.last);
        case Tamanho: return f.width();
        case Conteudo: return f.content;
        case Problema: return f.problem;
        default: return {};
        }
    case Qt::TextAlignmentRole:
        // The numeric columns are right-aligned.
        return index.column() == Numero || index.column() == Posicoes || index.column() == Tamanho
                   ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    // Contents in a fixed-width font, so that positions can be counted.
    case Qt::FontRole:
        return index.column() == Conteudo ? QVariant(QFontDatabase::systemFont(QFontDatabase::FixedFont)) : QVariant();
    // A field is marked when its problem is not empty, and then its whole row is painted.
    case Qt::BackgroundRole: return f.isMarked() ? QVariant(kMarkedBackground) : QVariant();
    case Qt::ForegroundRole: return f.isMarked() ? QVariant(kMarkedText) : QVariant();
    default: return {};
    }
}

QVariant RecordFieldsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Numero: return QStringLiteral("Nº");
    case Campo: return QStringLiteral("Campo");
    case Posicoes: return QStringLiteral("Posições");
    case Tamanho: return QStringLiteral("Tamanho");
    case Conteudo: return QStringLiteral("Conteúdo");
    case Problema: return QStringLiteral("Problema");
    default: return {};
    }
}

} // namespace kvbzu
