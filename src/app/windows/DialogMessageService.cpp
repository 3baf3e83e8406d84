/*
 * Shows the program's UserMessage values as modal QMessageBox dialogs. The icon and the button set
 * are translated to Qt's, carriage returns in the text become line feeds, and the button that was
 * clicked comes back as a MessageAnswer.
 */
#include "app/windows/DialogMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace kvbzu {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    // None, and any value outside the enum, give a box with no icon.
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    // Ok, and any value not listed, get a single OK button.
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer DialogMessageService::show(const UserMessage& message)
{
    QApplication::processEvents();
    QString text = message.text;
    // "\r\n" is replaced first and a lone "\r" after it, so that a Windows line break becomes one
    // line break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The box is parented to the active window; when no window is active it is top-level.
    QMessageBox box(boxIcon(message.icon), message.caption, text, boxButtons(message.buttons),
                    QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Any result other than Yes, No or Cancel, Ok included, is reported as Ok.
    default: return MessageAnswer::Ok;
    }
}

} // namespace kvbzu
