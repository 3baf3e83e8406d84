/*
 * Records each message and answers an Ok-only notice with Ok; any other message takes the next
 * queued answer, or No for a yes/no question and Cancel otherwise when the queue is empty.
 */
#include "support/RecordingMessageService.h"

namespace kvbzu::test {

MessageAnswer RecordingMessageService::show(const UserMessage& message)
{
    shown_.push_back(message);
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers_.empty())
        return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace kvbzu::test
