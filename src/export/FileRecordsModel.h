#pragma once

#include "export/FileFields.h"

#include <QAbstractTableModel>

namespace kvbzu {

// The records of a written file as the field viewer lists them: line
// number, what is wrong with the record (its own mark or how many of its
// fields are marked) and its text. Marked records are painted in red.
class FileRecordsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Linha, Situacao, Registro, ColumnCount };

    explicit FileRecordsModel(const FileFields& file, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of the "Situação" column of a record.
    static QString situation(const FileRecord& record);

private:
    const FileFields& file_;
};

} // namespace kvbzu
