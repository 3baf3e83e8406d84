#pragma once

#include "mappings/CodeSearch.h"
#include "mappings/CodeTable.h"

#include <QAbstractTableModel>

#include <optional>

namespace kvbzu {

// The rows of a reference table that a search lets through, as the code
// picker's read-only list: " Código" and " Descrição", in the table's order.
class CodeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CodeTableModel(QObject* parent = nullptr);

    void setTable(CodeTable table);
    void setSearch(const CodeSearch& search);

    // The shown row at a position; nothing outside the list.
    std::optional<CodeTable::Row> rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void refilter();

    CodeTable table_;
    CodeSearch search_;
    QList<CodeTable::Row> shown_;
};

} // namespace kvbzu
