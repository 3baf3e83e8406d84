#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QSplitter>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kvbzu::test {

// True when `w` is out of sight by design below `top`: in the scrolling view
// of a list, grid or scroll area (reached by scrolling), or in a pane its
// splitter has collapsed (opened by dragging the splitter or by the window).
// The MDI frame's view does not count: its maximized child must fit it.
inline bool hiddenByDesign(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        const QWidget* holder = p->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(holder);
        if (p != w && area && area->viewport() == p && !qobject_cast<const QMdiArea*>(area))
            return true;
        if (qobject_cast<const QSplitter*>(holder) && (p->width() == 0 || p->height() == 0))
            return true;
    }
    return false;
}

// The visible controls of `window` that are cut off: not wholly inside the
// widget that holds them, or (buttons and labels) narrower or lower than
// their text needs. Each is named with its class and object name.
inline QStringList cutOffControls(const QWidget& window)
{
    QStringList found;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || hiddenByDesign(w, &window))
            continue;
        const QString name = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                            w->objectName());
        if (!w->parentWidget()->rect().contains(w->geometry())) {
            found << QStringLiteral("%1 em (%2,%3 %4x%5) fora de %6 (%7x%8)")
                         .arg(name)
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(w->parentWidget()->objectName())
                         .arg(w->parentWidget()->width())
                         .arg(w->parentWidget()->height());
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(w); group && !group->title().isEmpty()) {
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
            if (group->width() < needed)
                found << QStringLiteral("%1 com título de %2 pixels em %3").arg(name).arg(needed).arg(group->width());
        }
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)) {
            const QSize needed = w->minimumSizeHint();
            if (w->width() < needed.width() || w->height() < needed.height()) {
                found << QStringLiteral("%1 com %2x%3, precisa de %4x%5")
                             .arg(name)
                             .arg(w->width())
                             .arg(w->height())
                             .arg(needed.width())
                             .arg(needed.height());
            }
        }
    }
    return found;
}

// The contrast ratio of two colours (1 to 21), as legibility guidelines
// measure it from their relative luminance.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of `area` of `image` is painted in: the background a
// caption is read against. Close shades count as one (a gradient is one
// background), and the colour is their average.
inline QColor dominantColour(const QImage& image, const QRect& area)
{
    struct Shade {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<int, Shade> shades;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            Shade& shade = shades[(qRed(pixel) / 32) << 16 | (qGreen(pixel) / 32) << 8 | qBlue(pixel) / 32];
            ++shade.count;
            shade.red += qRed(pixel);
            shade.green += qGreen(pixel);
            shade.blue += qBlue(pixel);
        }
    Shade best;
    for (const Shade& shade : shades)
        if (shade.count > best.count)
            best = shade;
    if (best.count == 0)
        return {};
    return QColor(int(best.red / best.count), int(best.green / best.count), int(best.blue / best.count));
}

// The visible, enabled captions of `window` (labels, buttons, group box
// titles) whose text colour stands out from the background they are
// painted on by less than 3:1; each is named with its two colours.
inline QStringList lowContrastCaptions(QWidget& window)
{
    QStringList found;
    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || !w->isEnabled() || hiddenByDesign(w, &window))
            continue;
        // A tool box's tabs take their caption colour from the style sheet's
        // tab rule, which their palette does not carry.
        if (w->inherits("QToolBoxButton"))
            continue;
        QString caption;
        QRect area = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            caption = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            caption = button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            caption = group->title();
            area.setHeight(group->fontMetrics().height() + 2); // the title's strip
        }
        if (caption.trimmed().isEmpty() || caption.contains(u'<'))
            continue;
        const QColor text = w->palette().color(QPalette::Active, w->foregroundRole());
        const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
        const QColor background = dominantColour(image, pixels);
        if (contrastRatio(text, background) < 3.0) {
            found << QStringLiteral("%1 \"%2\" (\"%3\"): texto %4 sobre %5")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), caption,
                              text.name(), background.name());
        }
    }
    return found;
}

} // namespace kvbzu::test
