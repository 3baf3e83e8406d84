#pragma once

#include "util/MessageService.h"
#include "util/Error.h"

namespace kvbzu {

// An annex that stops before its report (a check that failed, an entry that
// only informs): the message the user sees instead of the report.
class AnnexStopped : public Error {
public:
    explicit AnnexStopped(UserMessage message) : Error(message.text), message_(std::move(message)) {}

    const UserMessage& userMessage() const { return message_; }

private:
    UserMessage message_;
};

} // namespace kvbzu
