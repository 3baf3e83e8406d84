/*
 * Paints a ReportPage on any QPainter device, converting millimetre positions to dots with the
 * device's logical resolution. Boxes are drawn first, then images, lines and texts, so later kinds
 * cover earlier ones. Each text line is aligned by its width measured in the device's metrics and
 * drawn at a baseline worked out from the text's top, line height and ascent. The painter's state
 * is saved and restored around the page and around each text's clip.
 */
#include "reports/engine/ReportPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace kvbzu {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Millimetres to the device's dots.
class DeviceScale {
public:
    // Dots per millimetre on each axis; at 600 dpi both are 600 / 25.4 ≈ 23.62.
    explicit DeviceScale(const QPaintDevice& device)
        : x_(device.logicalDpiX() / kMillimetresPerInch), y_(device.logicalDpiY() / kMillimetresPerInch)
    {
    }
    QPointF point(const QPointF& p) const { return {p.x() * x_, p.y() * y_}; }
    QRectF rect(const QRectF& r) const { return {point(r.topLeft()), point(r.bottomRight())}; }
    QLineF line(const QLineF& l) const { return {point(l.p1()), point(l.p2())}; }
    // Lengths such as pen widths and line heights use the vertical scale.
    double length(double millimetres) const { return millimetres * y_; }

private:
    double x_;
    double y_;
};

QPen penOf(const DeviceScale& scale, double widthMillimetres)
{
    QPen pen(Qt::black);
    pen.setWidthF(scale.length(widthMillimetres));
    // Flat caps end a line at its points instead of extending it by half the pen width.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintText(QPainter& painter, const DeviceScale& scale, const PlacedText& text)
{
    painter.setFont(text.font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(text.font, painter.device());
    const QRectF area = scale.rect(text.rect);
    painter.save();
    // The clip keeps the rectangle's width but reaches one line height above and below it, so
    // lines wider than the rectangle are cut while glyphs reaching past its top or bottom are
    // kept.
    painter.setClipRect(area.adjusted(0, -scale.length(text.lineHeight), 0, scale.length(text.lineHeight)));
    for (int i = 0; i < text.lines.size(); ++i) {
        const QString& line = text.lines[i];
        const double width = metrics.horizontalAdvance(line);
        double x = area.left();
        // Alignment uses the width in device dots: a 30-dot line right-aligned in a rectangle
        // ending at 500 starts at 470.
        if (text.alignment & Qt::AlignRight)
            x = area.right() - width;
        else if (text.alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - width) / 2;
        const double baseline = scale.length(text.rect.top() + i * text.lineHeight + text.ascent);
        painter.drawText(QPointF(x, baseline), line);
    }
    painter.restore();
}

} // namespace

void paintReportPage(QPainter& painter, const ReportPage& page)
{
    const DeviceScale scale(*painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlacedBox& box : page.boxes) {
        painter.setPen(box.lineWidth > 0 ? penOf(scale, box.lineWidth) : QPen(Qt::NoPen));
        painter.setBrush(box.fill.isValid() ? QBrush(box.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(scale.rect(box.rect));
    }
    for (const PlacedImage& image : page.images)
        painter.drawImage(scale.rect(image.rect), image.image);
    for (const PlacedLine& line : page.lines) {
        painter.setPen(penOf(scale, line.width));
        painter.drawLine(scale.line(line.line));
    }
    for (const PlacedText& text : page.texts)
        paintText(painter, scale, text);
    painter.restore();
}

} // namespace kvbzu
