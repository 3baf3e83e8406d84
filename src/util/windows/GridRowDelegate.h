#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace kvbzu {

// The colours a grid paints its rows in: alternating by record number, and
// the selected or focused cell.
struct GridRowColours {
    QColor oddRow;
    QColor evenRow;
    QColor highlighted;
};

// How the grids paint their rows: black text on alternating backgrounds by
// record number, the selected or focused cell highlighted. The list grids use
// the list colours; the export's validation log has colours of its own.
class GridRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QColor kOddRow{218, 218, 197};
    static inline const QColor kEvenRow{249, 249, 247};
    static inline const QColor kHighlighted{255, 182, 108};
    static GridRowColours listColours() { return {kOddRow, kEvenRow, kHighlighted}; }
    // The search dialogs paint their rows in lighter tones than the lists.
    static GridRowColours searchColours() { return {QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156)}; }

    explicit GridRowDelegate(QObject* parent = nullptr, GridRowColours colours = listColours());

    // Paints `view`'s rows this way (the delegate is owned by the view).
    static void install(QAbstractItemView* view, GridRowColours colours = listColours());

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QColor background(int row, bool selectedOrFocused) const;

    GridRowColours colours_;
};

} // namespace kvbzu
