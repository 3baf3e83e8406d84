/*
 * Moves a laid-out band and splits it at a page cut. splitAt first raises the cut to the last
 * whole text line above it. It then sorts texts, boxes, lines and images into the part kept above
 * and a rest below. Texts are divided by line, while boxes and lines are divided geometrically at
 * the cut. The rest is shifted up by the cut so that its coordinates start at zero.
 */
#include "reports/engine/BandInstance.h"

#include <algorithm>
#include <cmath>

namespace kvbzu {

namespace {

constexpr double kTolerance = 1e-6;

// Number of the text's lines that begin above the cut.
int linesAbove(const PlacedText& text, double cut)
{
    // Without a line height, the whole text counts as above the cut.
    if (text.lineHeight <= 0)
        return int(text.lines.size());
    // Example: top 10, line height 4, cut 18 gives 8/4 = 2 lines; a cut of 19 gives 2.25, which
    // rounds up to 3 because the third line begins at 18. The tolerance keeps an exact 2 from
    // becoming 3.
    const int count = int(std::ceil((cut - text.rect.top()) / text.lineHeight - kTolerance));
    return std::clamp(count, 0, int(text.lines.size()));
}

} // namespace

void BandInstance::moveBy(double dx, double dy)
{
    for (Text& text : texts)
        text.placed.rect.translate(dx, dy);
    for (PlacedLine& line : lines)
        line.line.translate(dx, dy);
    for (PlacedBox& box : boxes)
        box.rect.translate(dx, dy);
    for (PlacedImage& image : images)
        image.rect.translate(dx, dy);
}

std::optional<BandInstance> BandInstance::splitAt(double cut)
{
    for (const Text& text : texts) {
        const PlacedText& placed = text.placed;
        // Only texts that strictly cross the cut move it. Example: top 10, line height 4, cut 19
        // gives floor(9/4) = 2 whole lines, so the cut moves to 18 and the third line goes whole
        // to the rest.
        if (placed.rect.top() < cut - kTolerance && placed.rect.bottom() > cut + kTolerance && placed.lineHeight > 0) {
            const double whole = std::floor((cut - placed.rect.top()) / placed.lineHeight + kTolerance);
            cut = std::min(cut, placed.rect.top() + whole * placed.lineHeight);
        }
    }
    // A cut at the band's top would leave nothing above, so the band stays whole.
    if (cut <= kTolerance)
        return std::nullopt;

    BandInstance rest;
    // The rest keeps both row indexes, so it still shows the same row's values.
    rest.height = height - cut;
    rest.row = row;
    rest.detailRow = detailRow;

    QList<Text> keptTexts;
    for (Text& text : texts) {
        PlacedText& placed = text.placed;
        // A text starting at or below the cut moves whole; one crossing the cut is divided by
        // lines.
        if (placed.rect.top() >= cut - kTolerance) {
            rest.texts << text;
        } else if (placed.rect.bottom() > cut + kTolerance) {
            const int kept = linesAbove(placed, cut);
            Text below = text;
            below.placed.lines = placed.lines.mid(kept);
            below.placed.rect.setTop(placed.rect.top() + kept * placed.lineHeight);
            placed.lines = placed.lines.first(kept);
            placed.rect.setHeight(kept * placed.lineHeight);
            // A piece left with no lines is dropped instead of being kept as an empty rectangle.
            if (!placed.lines.isEmpty())
                keptTexts << text;
            if (!below.placed.lines.isEmpty())
                rest.texts << below;
        } else {
            keptTexts << text;
        }
    }
    texts = keptTexts;

    QList<PlacedBox> keptBoxes;
    for (const PlacedBox& box : boxes) {
        if (box.rect.top() >= cut - kTolerance) {
            rest.boxes << box;
            continue;
        }
        if (box.rect.bottom() > cut + kTolerance) {
            PlacedBox below = box;
            // A crossing box becomes two boxes with the same width and fill, one ending at the cut
            // and one starting there.
            below.rect.setTop(cut);
            rest.boxes << below;
            PlacedBox above = box;
            above.rect.setBottom(cut);
            keptBoxes << above;
            continue;
        }
        keptBoxes << box;
    }
    boxes = keptBoxes;

    QList<PlacedLine> keptLines;
    for (const PlacedLine& line : lines) {
        const double top = std::min(line.line.y1(), line.line.y2());
        const double bottom = std::max(line.line.y1(), line.line.y2());
        // A horizontal line lying on the cut stays above; a line that starts at the cut and runs
        // down goes to the rest.
        if (top > cut + kTolerance || (top >= cut - kTolerance && bottom > top)) {
            rest.lines << line;
        } else if (bottom > cut + kTolerance) {
            // This is the fraction along the line where it reaches the cut's height. Both halves
            // keep the width, and the kept half starts at the higher end.
            const double atCut = (cut - line.line.y1()) / (line.line.y2() - line.line.y1());
            const QPointF middle = line.line.pointAt(atCut);
            const QPointF upper = line.line.y1() < line.line.y2() ? line.line.p1() : line.line.p2();
            const QPointF lower = line.line.y1() < line.line.y2() ? line.line.p2() : line.line.p1();
            keptLines << PlacedLine{QLineF(upper, middle), line.width};
            rest.lines << PlacedLine{QLineF(middle, lower), line.width};
        } else {
            keptLines << line;
        }
    }
    lines = keptLines;

    QList<PlacedImage> keptImages;
    for (const PlacedImage& image : images)
        (image.rect.top() >= cut - kTolerance ? rest.images : keptImages) << image;
    images = keptImages;

    height = cut;
    // The rest gets height - cut as its height and is shifted up by the cut so it is measured from
    // its own top.
    rest.moveBy(0, -cut);
    return rest;
}

} // namespace kvbzu
