#pragma once

#include "util/MessageService.h"

namespace kvbzu {

// Shows messages as modal message boxes. Pending window events are processed
// before each box so the screen behind it is repainted.
class DialogMessageService : public MessageService {
public:
    MessageAnswer show(const UserMessage& message) override;
    // A yes/no question whose buttons carry their own captions; closing the
    // box without a choice answers Cancel.
    MessageAnswer show(const UserMessage& message, const QString& yesText, const QString& noText);
};

// Asks a yes/no question with its own button captions where the messages
// are shown as boxes; other services (the command line, tests) see the
// plain question.
MessageAnswer askWithButtons(MessageService& messages, const UserMessage& question, const QString& yesText,
                             const QString& noText);

} // namespace kvbzu
