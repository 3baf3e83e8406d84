#pragma once

#include "reports/engine/ReportDocument.h"

#include <QList>
#include <QString>

#include <optional>

namespace kvbzu {

// One printing of a band for one row, laid out but not yet on a page:
// positions in millimetres from the band's top left corner until it is
// placed.
struct BandInstance {
    // A text, and for a page number the pattern its lines are made from once
    // the page count is known.
    struct Text {
        PlacedText placed;
        QString pageNumberPattern;
    };

    double height = 0;
    QList<Text> texts;
    QList<PlacedLine> lines;
    QList<PlacedBox> boxes;
    QList<PlacedImage> images;
    // The row whose values the band shows, and for a detail band that row
    // again (-1 for the other bands).
    int row = -1;
    int detailRow = -1;
    // Heights of the groups kept together that begin with this band.
    QList<double> keepTogetherHeights;

    void moveBy(double dx, double dy);
    // Cuts off what lies below `cut` (moved up to a line boundary of a text
    // crossing it, so that no line is cut in half) and returns it moved to
    // the top; this instance keeps the part above. Nothing when no part above
    // the cut would remain.
    std::optional<BandInstance> splitAt(double cut);
};

} // namespace kvbzu
