#pragma once

#include "app/MessageService.h"

namespace kvbzu {

// Shows messages as modal message boxes. Pending window events are processed
// before each box so the screen behind it is repainted.
class DialogMessageService : public MessageService {
public:
    MessageAnswer show(const UserMessage& message) override;
};

} // namespace kvbzu
