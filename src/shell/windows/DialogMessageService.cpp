/*
 * Turns UserMessage values into modal QMessageBox dialogs and maps the pressed button back to a
 * MessageAnswer. The caption overload changes the box only for yes/no questions given a yes
 * caption.
 */
#include "shell/windows/DialogMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace kvbzu {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    // MessageIcon::None, and any value outside the enum, shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    // Ok, and any value outside the enum, shows a single Ok button.
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer DialogMessageService::show(const UserMessage& message)
{
    return show(message, {}, {});
}

MessageAnswer DialogMessageService::show(const UserMessage& message, const QString& yesText, const QString& noText)
{
    QApplication::processEvents();
    QString text = message.text;
    // Both "\r\n" and lone "\r" become "\n"; replacing "\r\n" first keeps it from turning into two
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(boxIcon(message.icon), message.caption, text, boxButtons(message.buttons),
                    QApplication::activeWindow());
    // Without a yes caption, the standard buttons keep their own texts and no hidden Cancel is
    // added.
    if (message.buttons == MessageButtons::YesNo && !yesText.isEmpty()) {
        box.button(QMessageBox::Yes)->setText(yesText);
        box.button(QMessageBox::No)->setText(noText);
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No}) {
            // At least 80 pixels wide, and as wide as its caption needs.
            box.button(b)->setMinimumWidth(std::max(80, box.button(b)->sizeHint().width()));
            box.button(b)->setCursor(Qt::PointingHandCursor);
        }
        // Closing the box without a choice is no answer.
        QAbstractButton* none = box.addButton(QMessageBox::Cancel);
        none->hide();
        // Esc and the title-bar close both press this hidden button, so they return Cancel rather
        // than No.
        box.setEscapeButton(none);
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok, and any result not listed, counts as Ok.
    default: return MessageAnswer::Ok;
    }
}

MessageAnswer askWithButtons(MessageService& messages, const UserMessage& question, const QString& yesText,
                             const QString& noText)
{
    // Checked at run time, so a subclass of DialogMessageService also gets the custom captions.
    if (auto* dialogs = dynamic_cast<DialogMessageService*>(&messages))
        return dialogs->show(question, yesText, noText);
    return messages.show(question);
}

} // namespace kvbzu
