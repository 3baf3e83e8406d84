#include "util/windows/GridRowDelegate.h"

#include <QAbstractItemView>

namespace kvbzu {

QColor GridRowDelegate::backgroundFor(int row, bool selectedOrFocused)
{
    if (selectedOrFocused)
        return kHighlighted;
    return row % 2 == 0 ? kOddRow : kEvenRow;
}

void GridRowDelegate::install(QAbstractItemView* view)
{
    view->setItemDelegate(new GridRowDelegate(view));
}

void GridRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool highlighted = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    option->backgroundBrush = backgroundFor(index.row(), highlighted);
    // The cell colour above replaces the style's selection colour.
    option->state &= ~QStyle::State_Selected;
    option->palette.setColor(QPalette::Text, Qt::black);
    option->palette.setColor(QPalette::HighlightedText, Qt::black);
}

} // namespace kvbzu
