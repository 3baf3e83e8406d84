/*
 * Shows the records of a FileFields as a three-column table for Qt views: line number, status text
 * and record text. The model keeps a reference to the FileFields and reads its records on every
 * call, so the FileFields must outlive the model. Marked records take the shared mark colours in
 * every column.
 */
#include "export/FileRecordsModel.h"

#include "export/MarkColours.h"

#include <QFontDatabase>

namespace kvbzu {

// Only a reference is kept; the records are not copied here.
FileRecordsModel::FileRecordsModel(const FileFields& file, QObject* parent) : QAbstractTableModel(parent), file_(file) {}

int FileRecordsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent would be a row's child, and rows have none.
    return parent.isValid() ? 0 : static_cast<int>(file_.records().size());
}

int FileRecordsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FileRecordsModel::situation(const FileRecord& record)
{
    // The record's own problem comes first, then the count of marked fields in singular or plural
    // form. For example, a width problem with 3 marked fields gives that problem, then "; 3 campos
    // marcados"; neither gives "OK".
    QStringList parts;
    if (!record.problem.isEmpty())
        parts << record.problem;
    if (record.markedFields == 1)
        parts << QStringLiteral("1 campo marcado");
    else if (record.markedFields > 1)
        parts << QStringLiteral("%1 campos marcados").arg(record.markedFields);
    return parts.isEmpty() ? QStringLiteral("OK") : parts.join(QStringLiteral("; "));
}

QVariant FileRecordsModel::data(const QModelIndex& index, int role) const
{
    // Guards against a row past the end of the record list.
    if (!index.isValid() || index.row() >= file_.records().size())
        return {};
    const FileRecord& r = file_.records().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Linha: return r.line;
        case Situacao: return situation(r);
        case Registro: return r.text;
        default: return {};
        }
    case Qt::ToolTipRole: return index.column() == Situacao ? situation(r) : QVariant();
    case Qt::TextAlignmentRole: return index.column() == Linha ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    // Contents in a fixed-width font, so that positions can be counted.
    case Qt::FontRole:
        return index.column() == Registro ? QVariant(QFontDatabase::systemFont(QFontDatabase::FixedFont)) : QVariant();
    // isMarked also counts field marks, so a record of the right width but with one bad field is
    // still painted.
    case Qt::BackgroundRole: return r.isMarked() ? QVariant(kMarkedBackground) : QVariant();
    case Qt::ForegroundRole: return r.isMarked() ? QVariant(kMarkedText) : QVariant();
    default: return {};
    }
}

QVariant FileRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Linha: return QStringLiteral("Linha");
    case Situacao: return QStringLiteral("Situação");
    case Registro: return QStringLiteral("Registro");
    default: return {};
    }
}

} // namespace kvbzu
