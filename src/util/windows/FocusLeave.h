#pragma once

#include <QEvent>
#include <QFocusEvent>

namespace kvbzu {

// True when `event` is a field losing the focus to another control of its
// window; a message box, another window or a popup taking the focus does not
// count. Fields checked "on leaving" look their value up then.
inline bool leavesForAnotherControl(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace kvbzu
