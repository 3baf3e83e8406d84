/*
 * Measures text for layout at a fixed 1200 dpi on a 1×1 monochrome image, so millimetre sizes do
 * not depend on the screen or printer. Line height and ascent are taken once per font; widths and
 * line breaks are measured when asked. Font metrics are only taken under a QGuiApplication, else
 * kvbzu::Error is raised.
 */
#include "reports/engine/TextMeasure.h"

#include "util/Error.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>

namespace kvbzu {

namespace {

constexpr double kLayoutDotsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

double toMillimetres(double dots)
{
    // 1200 dots is 25.4 mm; 100 dots is about 2.12 mm.
    return dots * kMillimetresPerInch / kLayoutDotsPerInch;
}

// The paint device whose resolution the measures are taken at.
const QImage& layoutDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // 1200 / 25.4 × 1000 ≈ 47244.09, rounded because QImage keeps whole dots per metre.
        const int dotsPerMetre = qRound(kLayoutDotsPerInch / kMillimetresPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QFontMetricsF metricsOf(const QFont& font)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Error(
            QStringLiteral("Os relatórios precisam das fontes do sistema: inicie o programa com QGuiApplication."));
    return QFontMetricsF(font, &layoutDevice());
}

} // namespace

TextMeasure::TextMeasure(const QFont& font) : font_(font)
{
    const QFontMetricsF metrics = metricsOf(font);
    lineHeight_ = toMillimetres(metrics.lineSpacing());
    ascent_ = toMillimetres(metrics.ascent());
}

double TextMeasure::width(const QString& line) const
{
    return toMillimetres(metricsOf(font_).horizontalAdvance(line));
}

QStringList TextMeasure::lines(const QString& text, std::optional<double> width) const
{
    QStringList result;
    QString plain = text;
    // Carriage returns are dropped so CRLF text splits on line feeds alone.
    plain.remove(u'\r');
    for (const QString& paragraph : plain.split(u'\n')) {
        // Without a width, or for an empty paragraph, the paragraph is one line; empty paragraphs
        // still give blank lines.
        if (!width || paragraph.isEmpty()) {
            result << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font_, &layoutDevice());
        QTextOption option;
        // Lines break between words, and a word wider than the line is broken anywhere.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        // 50 mm is 50 × 1200 / 25.4 ≈ 2362 dots.
        const double widthInDots = *width * kLayoutDotsPerInch / kMillimetresPerInch;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthInDots);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // Trailing spaces at a break are dropped, so they add nothing to the width a line is
            // aligned by.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            result << piece;
        }
        layout.endLayout();
    }
    return result;
}

} // namespace kvbzu
