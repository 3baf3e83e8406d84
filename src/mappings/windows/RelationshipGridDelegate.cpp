/*
 * Chooses relationship grid backgrounds: the row's court code state, read through a callback,
 * picks a red background or leaves the list colours.
 */
#include "mappings/windows/RelationshipGridDelegate.h"

namespace kvbzu {

RelationshipGridDelegate::RelationshipGridDelegate(QObject* parent, int courtCodeColumn, CodeStateOfRow codeState)
    : GridRowDelegate(parent), courtCodeColumn_(courtCodeColumn), codeState_(std::move(codeState))
{
}

// A known code leaves every cell alone. Otherwise any highlighted cell turns pure red, and an
// unhighlighted cell turns light red only in the court code column. For example, with the court
// code in column 2, an unhighlighted cell of a missing row is light red in column 2 and uncoloured
// in column 1.
QColor RelationshipGridDelegate::missingCodeBackground(int row, int column, bool selectedOrFocused) const
{
    if (codeState_(row) == CourtCodeState::Known)
        return QColor();
    if (selectedOrFocused)
        return kMissingCodeHighlighted;
    return column == courtCodeColumn_ ? kMissingCode : QColor();
}

void RelationshipGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // Read before the base class fills the option, so it reflects the view's own state.
    const bool highlighted = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    GridRowDelegate::initStyleOption(option, index);
    if (const QColor missing = missingCodeBackground(index.row(), index.column(), highlighted); missing.isValid())
        option->backgroundBrush = missing;
}

} // namespace kvbzu
