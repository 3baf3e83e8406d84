#pragma once

#include "util/MessageService.h"

namespace kvbzu {

// Messages of the core printed on the terminal: errors and warnings to the
// error stream, notices to the output. Nobody is there to answer a question,
// so every question is answered "No".
class ConsoleMessageService : public MessageService {
public:
    MessageAnswer show(const UserMessage& message) override;
};

} // namespace kvbzu
