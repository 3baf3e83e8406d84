#pragma once

#include "util/MessageService.h"

#include <QPointer>

#include <functional>

class QObject;

namespace kvbzu {

// The message service of work on another thread: each message is shown by
// the service of the thread that owns `receiver`, while the work waits for
// the answer. Once `abandoned` says the work is no longer wanted (it was
// cancelled), waiting ends and a question is answered "No" (a plain
// message "Cancel"), so that the work can end without anybody answering.
class ForwardedMessages : public MessageService {
public:
    ForwardedMessages(MessageService& target, QObject& receiver, std::function<bool()> abandoned);

    MessageAnswer show(const UserMessage& message) override;

private:
    MessageService& target_;
    QPointer<QObject> receiver_;
    std::function<bool()> abandoned_;
};

} // namespace kvbzu
