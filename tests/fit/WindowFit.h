#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMdiArea>
#include <QSplitter>
#include <QStringList>
#include <QWidget>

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

} // namespace kvbzu::test
