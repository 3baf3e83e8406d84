#pragma once

#include "mappings/RelationshipList.h"
#include "util/windows/GridRowDelegate.h"

#include <functional>

namespace kvbzu {

// How the relationship grids paint: the list colours, with a missing court
// code (empty, or not in the reference table) shown in red: its court code
// cell light red, and any selected or focused cell of its row pure red.
class RelationshipGridDelegate : public GridRowDelegate {
    Q_OBJECT
public:
    static inline const QColor kMissingCode{255, 128, 128};
    static inline const QColor kMissingCodeHighlighted{255, 0, 0};

    using CodeStateOfRow = std::function<CourtCodeState(int row)>;
    RelationshipGridDelegate(QObject* parent, int courtCodeColumn, CodeStateOfRow codeState);

    // Background of a cell, or an invalid colour where the list colours apply.
    QColor missingCodeBackground(int row, int column, bool selectedOrFocused) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int courtCodeColumn_;
    CodeStateOfRow codeState_;
};

} // namespace kvbzu
