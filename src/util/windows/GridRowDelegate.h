#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace kvbzu {

// How the list grids paint their rows: black text on alternating
// backgrounds by record number, the selected or focused cell in orange.
class GridRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static inline const QColor kOddRow{218, 218, 197};
    static inline const QColor kEvenRow{249, 249, 247};
    static inline const QColor kHighlighted{255, 182, 108};

    // Background of a cell in `row` (0-based: row 0 is record 1, an odd one).
    static QColor backgroundFor(int row, bool selectedOrFocused);

    // Paints `view`'s rows this way (the delegate is owned by the view).
    static void install(QAbstractItemView* view);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace kvbzu
