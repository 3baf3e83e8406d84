#pragma once

#include "util/MessageService.h"

#include <deque>
#include <vector>

namespace kvbzu::test {

// Records every message instead of showing it, and answers questions from a
// queue of prepared answers ("No" when the queue is empty).
class RecordingMessageService : public MessageService {
public:
    MessageAnswer show(const UserMessage& message) override;

    void answerNext(MessageAnswer answer) { answers_.push_back(answer); }

    const std::vector<UserMessage>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::vector<UserMessage> shown_;
    std::deque<MessageAnswer> answers_;
};

} // namespace kvbzu::test
