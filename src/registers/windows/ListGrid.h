#pragma once

#include "util/windows/GridRowDelegate.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QTableView;

namespace kvbzu {

class ClientDataset;
class ClientDatasetModel;

// A list grid of a register or search window over a client dataset: shows
// the given columns, paints its rows, keeps the grid's current row and the
// dataset's current row together, and sorts by a clicked column title
// (OrdenaGrid) when the list has rows and the column is a plain data field.
class ListGrid : public QObject {
    Q_OBJECT
public:
    ListGrid(QTableView* view, ClientDataset& dataset, const QStringList& columns,
             GridRowColours colours = GridRowDelegate::listColours());

    void setTitle(const QString& field, const QString& title);
    // Shows the field's values through `text` (see ClientDatasetModel).
    void setDisplayText(const QString& field, std::function<QString(const QVariant&)> text);
    // Aligns the field's values (see ClientDatasetModel).
    void setAlignment(const QString& field, Qt::Alignment alignment);

private:
    void sortByColumn(int column);
    void showCurrentRow();

    QTableView* view_;
    ClientDataset& dataset_;
    ClientDatasetModel* model_;
    bool following_ = false;
};

} // namespace kvbzu
