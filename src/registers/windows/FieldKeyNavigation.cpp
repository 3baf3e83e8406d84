/*
 * Maps Enter and the arrow keys of registered fields onto Tab and Shift+Tab. An event filter on
 * each field's focus receiver finds the field, runs its optional check and sends a synthetic tab
 * key to the widget. setRecordTabOrder chains the same receivers into the Tab order.
 */
#include "registers/windows/FieldKeyNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kvbzu {

namespace {

QWidget* focusReceiver(QWidget* field)
{
    // A widget with a focus proxy is represented by that proxy, and any other widget by itself.
    return field->focusProxy() ? field->focusProxy() : field;
}

} // namespace

void setRecordTabOrder(const QList<QWidget*>& fields)
{
    // Each step links one field to the next, so a list with fewer than two fields sets no order.
    for (qsizetype i = 1; i < fields.size(); ++i)
        QWidget::setTabOrder(focusReceiver(fields.at(i - 1)), focusReceiver(fields.at(i)));
}

void FieldKeyNavigation::add(QWidget* field, bool moveWithArrows)
{
    // A composite field (a date with its calendar button) takes its keys in
    // the control it hands the focus to.
    QWidget* receiver = focusReceiver(field);
    fields_.append({receiver, moveWithArrows, {}});
    receiver->installEventFilter(this);
}

void FieldKeyNavigation::setCheck(QWidget* field, std::function<bool()> check)
{
    // A field not added first is ignored, since find looks only among added receivers.
    if (Field* found = find(focusReceiver(field)))
        found->check = std::move(check);
}

FieldKeyNavigation::Field* FieldKeyNavigation::find(QObject* watched)
{
    for (Field& field : fields_) {
        if (field.widget == watched)
            return &field;
    }
    return nullptr;
}

bool FieldKeyNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    Field* field = find(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys on unregistered widgets, and any Ctrl or Alt combination, keep their normal handling.
    if (!field || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QObject::eventFilter(watched, event);

    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool down = field->moveWithArrows && key->key() == Qt::Key_Down;
    const bool up = field->moveWithArrows && key->key() == Qt::Key_Up;
    if (!enter && !down && !up)
        return QObject::eventFilter(watched, event);

    // A failed check keeps the focus but the key is still swallowed, so Enter never reaches the
    // default button.
    if (!field->check || field->check()) {
        // The widget moves the focus as it does for Tab and Shift+Tab.
        QKeyEvent tab(QEvent::KeyPress, up ? Qt::Key_Backtab : Qt::Key_Tab, up ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(field->widget, &tab);
    }
    return true;
}

} // namespace kvbzu
