#pragma once

#include "export/ValidationLog.h"

#include <QAbstractTableModel>

namespace kvbzu {

// The validation log as the export window's grid shows it: columns "...",
// SEQ, TIPO, "CHAVE", ERRO and "SOLUÇÃO" (the first 250 characters).
class ValidationLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A finding just added to the log becomes the last row.
    void append(const Finding& finding);
    void clear();
    const Finding& finding(int row) const { return findings_.at(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Widths of the columns, in the order above.
    static QList<int> columnWidths();

private:
    QList<Finding> findings_;
};

} // namespace kvbzu
