/*
 * Turns a designed band into a BandInstance for one row. Each visible element is measured and
 * collected with its design extent, and a stretch pass then moves elements down below texts that
 * grew. The pieces are then emitted as placed boxes, texts, lines and images. Text content comes
 * from the row value, a sum supplied by the caller, a page-number pattern, or the print time. Font
 * measurements are cached by font key and reused for every band this BandLayout lays out.
 */
#include "reports/engine/BandLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvbzu {

namespace {

constexpr double kTolerance = 1e-6;
// Distance between a framed text and its frame, in millimetres.
const QMarginsF kFramePadding(1.0, 0.5, 1.0, 0.5);
constexpr double kFrameWidth = 0.2;

// Where an element lies in the band as designed, how much it grows, and how
// far the growth of stretching texts above it moves it down.
struct Extent {
    double top = 0;
    double bottom = 0;
    double growth = 0;
    double shift = 0;
};

// Moves every element down by the growth of the stretching texts that end
// above it (and by what moved those); returns how much the band grows.
double applyStretch(std::vector<Extent*>& extents)
{
    // Sorting by top lets each element look only at those before it. It takes the largest shift
    // plus growth among growing elements that end above it, so growth accumulates down the chain.
    // Example: text A at 0-5 grows 3; text B at 6-10 shifts 3 and grows 2; a line at 12 shifts 5;
    // the band grows max(3, 5, 5) = 5.
    std::sort(extents.begin(), extents.end(), [](const Extent* a, const Extent* b) { return a->top < b->top; });
    double bandGrowth = 0;
    for (std::size_t i = 0; i < extents.size(); ++i) {
        Extent& element = *extents[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Extent& above = *extents[j];
            // Elements that overlap a growing text vertically are not moved by it; only those
            // starting at or below its designed bottom are.
            if (above.growth > 0 && above.bottom <= element.top + kTolerance)
                element.shift = std::max(element.shift, above.shift + above.growth);
        }
        bandGrowth = std::max(bandGrowth, element.shift + element.growth);
    }
    return bandGrowth;
}

QRectF fitted(const QRectF& area, const QSize& imageSize)
{
    // An image with no size fills the area unchanged. Otherwise it is scaled to fit while keeping
    // its aspect ratio and is centred: 200x100 in a 40x40 area becomes 40x20, with 10 above and 10
    // below.
    if (imageSize.isEmpty())
        return area;
    QSizeF size = QSizeF(imageSize).scaled(area.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), size);
    rect.moveCenter(area.center());
    return rect;
}

} // namespace

BandLayout::BandLayout(const QFont& reportFont, const QDateTime& printedAt)
    : reportFont_(reportFont), printedAt_(printedAt)
{
}

const TextMeasure& BandLayout::measure(const QFont& font)
{
    // Fonts with equal keys share one TextMeasure, which is built only on first use.
    const QString key = font.key();
    auto found = measures_.find(key);
    if (found == measures_.end())
        found = measures_.insert(key, TextMeasure(font));
    return *found;
}

QString BandLayout::contentOf(const ReportText& text, const ReportRow& row, const SumOf& sumOf) const
{
    switch (text.content()) {
    case ReportText::Content::Value:
        // A value is taken from the row by the element's function and formatted by display; a sum
        // takes its number from the caller's sumOf.
        return text.display(text.value()(row));
    case ReportText::Content::Sum:
        return text.display(sumOf(text));
    case ReportText::Content::PageNumber:
        // A page number keeps its raw pattern for now; the pattern is also stored on the instance
        // so the number can be filled in once the page count is known.
        return text.pattern();
    case ReportText::Content::PrintDate:
        return printedAt_.toString(text.pattern());
    }
    // Reached only for a content value outside the four handled cases.
    return {};
}

std::optional<BandInstance> BandLayout::layOut(const ReportBand& band, const ReportRow& row, const SumOf& sumOf)
{
    // An invisible band yields no instance, so nothing is printed for this row.
    if (!band.isVisible(row))
        return std::nullopt;

    struct TextPiece {
        const ReportText* element;
        QStringList lines;
        QFont font;
        double lineHeight;
        double ascent;
        Extent extent;
    };
    struct LinePiece {
        const ReportLine* element;
        Extent extent;
    };
    struct BoxPiece {
        const ReportBox* element;
        Extent extent;
    };
    struct ImagePiece {
        QImage image;
        QRectF rect;
        Extent extent;
    };
    std::vector<TextPiece> texts;
    std::vector<LinePiece> lines;
    std::vector<BoxPiece> boxes;
    std::vector<ImagePiece> images;

    for (const ReportText& text : band.texts()) {
        if (!text.isVisible(row))
            continue;
        const QFont font = text.font(reportFont_);
        const TextMeasure& metrics = measure(font);
        // A framed text loses the frame padding from its usable area, for both wrapping and line
        // fitting.
        const QMarginsF padding = text.hasFrame() ? kFramePadding : QMarginsF();
        const QRectF inner = text.rect().marginsRemoved(padding);
        const QString content = contentOf(text, row, sumOf);
        QStringList broken;
        // Empty content gives no lines. Wrapping texts are broken to the inner width; the others
        // are given no width.
        if (!content.isEmpty())
            broken = metrics.lines(content, text.wraps() ? std::optional<double>(inner.width()) : std::nullopt);

        Extent extent{text.rect().top(), text.rect().bottom()};
        if (text.stretches()) {
            // Example: 4 lines at 4.5 mm in a framed text need 18 + 1 = 19 mm, so a 10 mm rect
            // grows 9 mm. A text never shrinks below its designed height.
            const double natural = broken.size() * metrics.lineHeight() + padding.top() + padding.bottom();
            extent.growth = std::max(0.0, natural - text.rect().height());
        } else {
            // A fixed text keeps as many lines as fit, and at least one; an inner height of 10 at
            // 4.5 mm keeps 2.
            const int fitting = std::max(1, int(std::floor(inner.height() / metrics.lineHeight() + kTolerance)));
            broken = broken.mid(0, fitting);
        }
        texts.push_back({&text, broken, font, metrics.lineHeight(), metrics.ascent(), extent});
    }
    for (const ReportLine& line : band.lines()) {
        if (line.isVisible(row))
            lines.push_back({&line, {std::min(line.line().y1(), line.line().y2()),
                                     std::max(line.line().y1(), line.line().y2())}});
    }
    for (const ReportBox& box : band.boxes()) {
        if (box.isVisible(row))
            boxes.push_back({&box, {box.rect().top(), box.rect().bottom()}});
    }
    for (const ReportImage& image : band.images()) {
        if (!image.isVisible(row))
            continue;
        // A null image is skipped entirely, so it neither prints nor takes part in stretching.
        const QImage picture = image.image(row);
        if (!picture.isNull())
            images.push_back(
                {picture, fitted(image.rect(), picture.size()), {image.rect().top(), image.rect().bottom()}});
    }

    // No piece may be added to the four vectors after this point, because extents holds pointers
    // into them.
    std::vector<Extent*> extents;
    for (TextPiece& piece : texts)
        extents.push_back(&piece.extent);
    for (LinePiece& piece : lines)
        extents.push_back(&piece.extent);
    for (BoxPiece& piece : boxes)
        extents.push_back(&piece.extent);
    for (ImagePiece& piece : images)
        extents.push_back(&piece.extent);
    const double bandGrowth = applyStretch(extents);

    BandInstance instance;
    instance.height = band.height() + bandGrowth;

    for (const BoxPiece& piece : boxes) {
        QRectF rect = piece.element->rect().translated(0, piece.extent.shift);
        // A box that stretches with the band extends its bottom by the band's growth minus its own
        // shift. Example: the band grows 5 and the box shifts 2, so the bottom moves 3 more and
        // ends 5 lower, like the band.
        if (piece.element->stretchesWithBand())
            rect.setBottom(rect.bottom() + bandGrowth - piece.extent.shift);
        instance.boxes << PlacedBox{rect, piece.element->lineWidth(), piece.element->fillColour()};
    }
    for (const TextPiece& piece : texts) {
        const ReportText& text = *piece.element;
        QRectF outer = text.rect().translated(0, piece.extent.shift);
        outer.setHeight(outer.height() + piece.extent.growth);
        // The frame surrounds the grown outer rect and is emitted even when the text has no lines.
        if (text.hasFrame())
            instance.boxes << PlacedBox{outer, kFrameWidth, QColor()};
        if (piece.lines.isEmpty())
            continue;
        const QRectF inner = outer.marginsRemoved(text.hasFrame() ? kFramePadding : QMarginsF());
        const double used = piece.lines.size() * piece.lineHeight;
        double top = inner.top();
        // Vertical alignment applies only when the lines leave spare room: 2 lines of 4 mm in 12
        // mm with AlignVCenter start 2 mm lower.
        if (used < inner.height()) {
            if (text.alignment() & Qt::AlignVCenter)
                top += (inner.height() - used) / 2;
            else if (text.alignment() & Qt::AlignBottom)
                top += inner.height() - used;
        }
        // The placed rect covers only the used lines; splitAt divides it by line height.
        PlacedText placed{QRectF(inner.left(), top, inner.width(), used), piece.lines, piece.font,
                          text.alignment() & Qt::AlignHorizontal_Mask, piece.lineHeight, piece.ascent};
        const bool pageNumber = text.content() == ReportText::Content::PageNumber;
        instance.texts << BandInstance::Text{placed, pageNumber ? text.pattern() : QString()};
    }
    for (const LinePiece& piece : lines) {
        QLineF line = piece.element->line().translated(0, piece.extent.shift);
        if (piece.element->stretchesWithBand()) {
            const double extra = bandGrowth - piece.extent.shift;
            // A stretching line is lengthened at whichever end is lower.
            if (line.y1() > line.y2())
                line.setP1(line.p1() + QPointF(0, extra));
            else
                line.setP2(line.p2() + QPointF(0, extra));
        }
        instance.lines << PlacedLine{line, piece.element->width()};
    }
    // Images are only shifted; band growth never resizes them.
    for (const ImagePiece& piece : images)
        instance.images << PlacedImage{piece.rect.translated(0, piece.extent.shift), piece.image};
    return instance;
}

} // namespace kvbzu
