#pragma once

#include "export/FileFields.h"

#include <QAbstractTableModel>

namespace kvbzu {

// The fields of one record as the field viewer shows them: number, name,
// positions, width, content and what is wrong with it. Marked fields are
// painted in red.
class RecordFieldsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Numero, Campo, Posicoes, Tamanho, Conteudo, Problema, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setFields(const QList<FieldValue>& fields);
    const QList<FieldValue>& fields() const { return fields_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<FieldValue> fields_;
};

} // namespace kvbzu
