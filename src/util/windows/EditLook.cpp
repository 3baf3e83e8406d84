#include "util/windows/EditLook.h"

#include "util/windows/ControlMarks.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace kvbzu {

namespace {

enum class Look { ReadOnly, Edit };

const QColor kInactiveColour(232, 232, 232);
const char* const kLockedByEditLook = "lockedByEditLook";

void paintBase(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

// Active in the window colour, or inactive in grey.
void setInputActive(QWidget* control, bool active)
{
    control->setEnabled(active);
    paintBase(control, active ? QApplication::palette(control).color(QPalette::Active, QPalette::Base)
                              : kInactiveColour);
}

bool isTextInput(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QTextEdit*>(control);
}

void clearText(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->clear();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->clear();
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->clear();
}

// Parts that belong to another control (the editor of a combo box or spin
// box, the buttons of a tab bar, a view's cell editors) or to another window
// inside this one are not controls of the window.
bool isPartOfAnotherControl(const QWidget* control, const QWidget* window)
{
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (p->isWindow() || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    }
    return false;
}

// Only the confirm and cancel buttons are active while editing. Bitmap
// buttons follow the same rule: the push-button rule decides for them.
bool isConfirmOrCancel(const QPushButton* button)
{
    return button->objectName() == u"btnOK" || button->objectName() == u"btncancelar";
}

void applyToControl(QWidget* control, Look look)
{
    const bool edit = look == Look::Edit;
    const int tag = tagOf(control);

    if (auto* date = qobject_cast<QDateTimeEdit*>(control)) {
        if (isDataAware(date)) {
            date->setReadOnly(!edit);
            setInputActive(date, edit);
        }
    } else if (isTextInput(control) || qobject_cast<QAbstractSpinBox*>(control)) {
        if (isDataAware(control)) {
            setInputActive(control, edit);
        } else if (isTextInput(control)) {
            setInputActive(control, edit);
            clearText(control);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (isDataAware(combo))
            combo->setEnabled(edit);
        else if (tag == kTagSelector)
            setInputActive(combo, !edit);
        else if (tag != kTagExempt)
            setInputActive(combo, edit);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setEnabled(edit);
    } else if (auto* speed = qobject_cast<QToolButton*>(control)) {
        if (tag == kTagExempt || edit)
            speed->setEnabled(true);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (isPackButton(button)) {
            if (tag == kTagSelector)
                button->setEnabled(false);
            else if (tag == kTagEditOnly)
                button->setEnabled(edit);
            else
                button->setEnabled(!edit);
        } else {
            button->setEnabled(isConfirmOrCancel(button) ? edit : !edit);
        }
    }
}

void collectMenuActions(const QList<QAction*>& actions, QList<QAction*>& into)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        into.append(action);
        if (QMenu* menu = action->menu())
            collectMenuActions(menu->actions(), into);
    }
}

// The main window's menu items and speed buttons (not those of its MDI children).
QList<QObject*> mainWindowCommands(QWidget* mainWindow)
{
    QList<QAction*> actions;
    for (QMenuBar* bar : mainWindow->findChildren<QMenuBar*>())
        collectMenuActions(bar->actions(), actions);
    QList<QObject*> commands(actions.begin(), actions.end());
    for (QToolButton* button : mainWindow->findChildren<QToolButton*>()) {
        bool insideChild = false;
        for (QWidget* p = button->parentWidget(); p && p != mainWindow; p = p->parentWidget())
            insideChild = insideChild || qobject_cast<QMdiArea*>(p);
        if (!insideChild)
            commands.append(button);
    }
    return commands;
}

void setCommandEnabled(QObject* command, bool enabled)
{
    if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
}

bool isCommandEnabled(const QObject* command)
{
    if (auto* action = qobject_cast<const QAction*>(command))
        return action->isEnabled();
    return static_cast<const QWidget*>(command)->isEnabled();
}

// While an MDI child is being edited the main window takes no commands; the
// read-only look gives back exactly the commands the edit look took away, so
// entries that were disabled for other reasons stay disabled.
void applyToMainWindow(QWidget* window, Look look)
{
    auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!subWindow || !subWindow->mdiArea())
        return;
    for (QObject* command : mainWindowCommands(subWindow->mdiArea()->window())) {
        if (look == Look::Edit && isCommandEnabled(command)) {
            setCommandEnabled(command, false);
            command->setProperty(kLockedByEditLook, true);
        } else if (look == Look::ReadOnly && command->property(kLockedByEditLook).toBool()) {
            setCommandEnabled(command, true);
            command->setProperty(kLockedByEditLook, QVariant());
        }
    }
}

void applyLook(QWidget* window, Look look)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!isPartOfAnotherControl(control, window))
            applyToControl(control, look);
    }
    applyToMainWindow(window, look);
}

} // namespace

void BloqueiaEdicao(QWidget* window)
{
    applyLook(window, Look::ReadOnly);
}

void LiberaEdicao(QWidget* window)
{
    applyLook(window, Look::Edit);
}

} // namespace kvbzu
