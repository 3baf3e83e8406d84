/*
 * Turns each kind of message into a UserMessage with its caption and icon and hands it to the
 * subclass's show.
 */
#include "util/MessageService.h"

namespace kvbzu {

void MessageService::error(const QString& text)
{
    show({QStringLiteral("Erro"), MessageIcon::Error, text});
}

void MessageService::warning(const QString& caption, const QString& text)
{
    show({caption, MessageIcon::Warning, text});
}

void MessageService::information(const QString& caption, const QString& text)
{
    show({caption, MessageIcon::Information, text});
}

void MessageService::plain(const QString& text)
{
    show({kApplicationTitle, MessageIcon::None, text});
}

bool MessageService::question(const QString& text)
{
    // Only question asks for Yes and No buttons, and only a Yes answer gives true.
    return show({kApplicationTitle, MessageIcon::Question, text, MessageButtons::YesNo}) == MessageAnswer::Yes;
}

} // namespace kvbzu
