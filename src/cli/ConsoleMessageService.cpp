/*
 * Prints each core message as "caption: text" on the terminal, after turning CR LF pairs and lone
 * CRs into newlines. It picks the stream by icon and answers at once, without waiting for input.
 */
#include "cli/ConsoleMessageService.h"

#include <cstdio>

namespace kvbzu {

MessageAnswer ConsoleMessageService::show(const UserMessage& message)
{
    QString text = message.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const bool problem = message.icon == MessageIcon::Error || message.icon == MessageIcon::Warning;
    std::FILE* stream = problem ? stderr : stdout;
    std::fprintf(stream, "%s: %s\n", qPrintable(message.caption), qPrintable(text));
    std::fflush(stream);
    // Only a YesNo question gets No; any other set of buttons is answered Ok.
    return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

} // namespace kvbzu
