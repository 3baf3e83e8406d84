/*
 * Shows a ClientDataset in a table view through a ClientDatasetModel and keeps the view's current
 * row and the dataset's current row in step in both directions. The following_ flag breaks the
 * loop between them, so a move started on one side is not echoed back. Clicking a header sorts the
 * dataset by that column through OrdenaGrid, except for QByteArray columns.
 */
#include "registers/windows/ListGrid.h"

#include "db/ClientDataset.h"
#include "db/ClientDatasetModel.h"
#include "db/OrdenaGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace kvbzu {

namespace {

// Large objects (binary or memo columns) are not sorted.
bool isPlainDataField(const ClientDataset& dataset, const QString& field)
{
    const int index = dataset.fieldIndex(field);
    // A name not found (index -1) is not sorted either.
    return index >= 0 && dataset.fields().at(index).type.id() != QMetaType::QByteArray;
}

// The list colours mark the current cell already; the style's focus frame
// over it is left out.
class ListRowDelegate : public GridRowDelegate {
public:
    using GridRowDelegate::GridRowDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        GridRowDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

ListGrid::ListGrid(QTableView* view, ClientDataset& dataset, const QStringList& columns, GridRowColours colours)
    : QObject(view), view_(view), dataset_(dataset), model_(new ClientDatasetModel(dataset, this))
{
    model_->setColumns(columns);
    view_->setModel(model_);
    view_->setItemDelegate(new ListRowDelegate(view_, std::move(colours)));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is read-only and selects one whole row at a time.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->horizontalHeader()->setSectionsClickable(true);
    view_->horizontalHeader()->setHighlightSections(false);
    // The row height is the font height plus 6 pixels.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->verticalHeader()->hide();

    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, &ListGrid::sortByColumn);
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // The handler does nothing while following a dataset move, for an invalid index, or when
        // the dataset already stands on that row, for example right after showCurrentRow selected
        // the dataset's own row.
        if (following_ || !current.isValid() || current.row() == dataset_.currentRow())
            return;
        following_ = true;
        dataset_.moveTo(current.row());
        following_ = false;
    });
    connect(&dataset_, &ClientDataset::currentRowChanged, this, &ListGrid::showCurrentRow);
    // After a reset, the view again selects the dataset's current row.
    connect(&dataset_, &ClientDataset::reset, this, &ListGrid::showCurrentRow);
}

void ListGrid::setTitle(const QString& field, const QString& title)
{
    model_->setHeaderTitle(field, title);
}

void ListGrid::setDisplayText(const QString& field, std::function<QString(const QVariant&)> text)
{
    model_->setDisplayText(field, std::move(text));
}

void ListGrid::setAlignment(const QString& field, Qt::Alignment alignment)
{
    model_->setAlignment(field, alignment);
}

void ListGrid::sortByColumn(int column)
{
    const QString field = model_->fieldAt(column);
    if (dataset_.isActive() && !dataset_.isEmpty() && isPlainDataField(dataset_, field))
        OrdenaGrid(&dataset_, field);
}

void ListGrid::showCurrentRow()
{
    if (following_)
        return;
    following_ = true;
    const int row = dataset_.currentRow();
    // A row outside the model, such as -1 for an empty or closed dataset, clears the selection and
    // the current index.
    if (row < 0 || row >= model_->rowCount()) {
        view_->selectionModel()->clearSelection();
        view_->setCurrentIndex(QModelIndex());
    } else {
        // The current cell's column is kept when the row changes, and column 0 is used when no
        // cell was current.
        const int column = view_->currentIndex().isValid() ? view_->currentIndex().column() : 0;
        view_->setCurrentIndex(model_->index(row, column));
        view_->scrollTo(model_->index(row, column));
    }
    following_ = false;
}

} // namespace kvbzu
