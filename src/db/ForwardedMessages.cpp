/*
 * Shows a message through the service on the thread that owns the receiver and hands the answer
 * back to the calling thread. If the receiver is gone or the forwarded call fails, a yes/no
 * question gets No and any other message gets Cancel.
 */
#include "db/ForwardedMessages.h"

#include "db/CallOnThread.h"

#include <QObject>

#include <memory>

namespace kvbzu {

ForwardedMessages::ForwardedMessages(MessageService& target, QObject& receiver, std::function<bool()> abandoned)
    : target_(target), receiver_(&receiver), abandoned_(std::move(abandoned))
{
}

MessageAnswer ForwardedMessages::show(const UserMessage& message)
{
    const MessageAnswer unanswered =
        message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    if (!receiver_)
        return unanswered;
    // A message of work given up in the meantime is not shown.
    auto answer = std::make_shared<MessageAnswer>(unanswered);
    MessageService* target = &target_;
    if (!callOnThreadOf(*receiver_, [answer, target, message] { *answer = target->show(message); }, abandoned_))
        return unanswered;
    return *answer;
}

} // namespace kvbzu
