/*
 * Paints the header banner by hand on every paint event. It lays a teal gradient over black, draws
 * a row of six rising bars on a baseline, then draws three lines of text at fixed pixel positions.
 * Only the gradient's width and the bars' baseline follow the widget's size; everything else sits
 * at fixed pixels from the top left.
 */
#include "shell/windows/BannerBand.h"

#include <QLinearGradient>
#include <QPainter>

namespace kvbzu {

namespace {
const QColor kTeal(0, 128, 128);
} // namespace

BannerBand::BannerBand(QWidget* parent) : QWidget(parent) {}

void BannerBand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::black);

    // A teal glow fading to the right, under the texts.
    QLinearGradient glow(0, 0, width(), 0);
    glow.setColorAt(0, QColor(0, 96, 96));
    glow.setColorAt(0.45, QColor(0, 40, 40));
    glow.setColorAt(1, Qt::black);
    p.fillRect(rect(), glow);

    // Ascending bars: the monthly accounts the module sends.
    const int base = height() - 12;
    // Bars stand 12 pixels above the bottom. Bar i is 12 + 7i high, so heights run from 12 to 47.
    // Each is 6 wide, set at 9-pixel steps from x 14.
    for (int i = 0; i < 6; ++i) {
        const int barHeight = 12 + i * 7;
        QColor bar = kTeal.lighter(110 + i * 12);
        bar.setAlpha(230);
        p.fillRect(QRect(14 + i * 9, base - barHeight, 6, barHeight), bar);
    }
    p.setPen(QPen(QColor(255, 255, 255, 180), 1.4));
    // The baseline runs from x 10 to 68, just past the last bar, which spans 59 to 65.
    p.drawLine(QPoint(10, base + 2), QPoint(14 + 6 * 9, base + 2));

    const int textLeft = 84;
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(26);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QPoint(textLeft, 36), QStringLiteral("VORA 8.0"));
    // Measured while the title font is still set, so the module text starts 14 pixels after the
    // title ends, whatever the font.
    const int titleWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("VORA 8.0"));

    QFont module = title;
    module.setPixelSize(20);
    module.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(module);
    p.setPen(kTeal.lighter(170));
    p.drawText(QPoint(textLeft + titleWidth + 14, 36), QStringLiteral("KVB-ZU"));

    QFont subtitle = font();
    subtitle.setPixelSize(12);
    p.setFont(subtitle);
    p.setPen(QColor(200, 210, 210));
    p.drawText(QPoint(textLeft + 1, 56), QStringLiteral("Prestação de Contas Municipal ao Tribunal de Contas do Estado"));
}

} // namespace kvbzu
