/*
 * Paints grid rows. Each cell's background is chosen from its row and from whether it is selected
 * or focused, and it is set in initStyleOption before the base delegate draws.
 */
#include "util/windows/GridRowDelegate.h"

#include <QAbstractItemView>

namespace kvbzu {

GridRowDelegate::GridRowDelegate(QObject* parent, GridRowColours colours)
    : QStyledItemDelegate(parent), colours_(std::move(colours))
{
}

QColor GridRowDelegate::background(int row, bool selectedOrFocused) const
{
    if (selectedOrFocused)
        return colours_.highlighted;
    // Row index 0 holds record 1, so even indexes take the odd-row colour.
    return row % 2 == 0 ? colours_.oddRow : colours_.evenRow;
}

void GridRowDelegate::install(QAbstractItemView* view, GridRowColours colours)
{
    // The view becomes the delegate's parent, so the delegate is deleted with it.
    view->setItemDelegate(new GridRowDelegate(view, std::move(colours)));
}

void GridRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool highlighted = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    option->backgroundBrush = background(index.row(), highlighted);
    // The cell colour above replaces the style's selection colour.
    option->state &= ~QStyle::State_Selected;
    // Black text in both states keeps it readable on every background above.
    option->palette.setColor(QPalette::Text, Qt::black);
    option->palette.setColor(QPalette::HighlightedText, Qt::black);
}

} // namespace kvbzu
