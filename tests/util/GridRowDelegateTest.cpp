/*
 * Renders a four-row table with the delegate installed and row 2 selected, then samples one pixel
 * per row from a grab of the viewport. This checks the alternating record colours and the
 * selection colour.
 */
#include "util/windows/GridRowDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(GridRowDelegateTest, PaintsAlternateRowsAndTheSelectedRow)
{
    QStandardItemModel model(4, 2);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            model.setItem(row, column, new QStandardItem);
    QTableView grid;
    grid.setModel(&model);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setShowGrid(false);
    GridRowDelegate::install(&grid);
    grid.resize(300, 200);
    grid.show();
    grid.selectRow(2);
    // Lets the show and the selection be processed, so the grab below sees the painted rows.
    QApplication::processEvents();

    const QImage picture = grid.viewport()->grab().toImage();
    const auto cellColour = [&](int row) {
        const QRect cell = grid.visualRect(model.index(row, 1));
        // Samples a point a quarter of the cell width right of its centre, in column 1.
        return QColor(picture.pixel(cell.center() + QPoint(cell.width() / 4, 0)));
    };
    // Row 0 is record 1; odd-numbered records share the darker colour. Row 2, record 3, would
    // match it, but the selection colour replaces it there.
    EXPECT_EQ(cellColour(0), QColor(218, 218, 197)); // record 1
    EXPECT_EQ(cellColour(1), QColor(249, 249, 247)); // record 2
    EXPECT_EQ(cellColour(2), QColor(255, 182, 108)); // selected
    EXPECT_EQ(cellColour(3), QColor(249, 249, 247)); // record 4
}

} // namespace
