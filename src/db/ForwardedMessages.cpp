#include "db/ForwardedMessages.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kvbzu {

namespace {

// One message on its way: the answer, once the receiving thread gave it.
struct PendingAnswer {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    MessageAnswer answer = MessageAnswer::Cancel;
};

// How often a waiting work looks whether it is still wanted.
constexpr std::chrono::milliseconds kAbandonCheck{50};

} // namespace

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
    if (receiver_->thread() == QThread::currentThread())
        return target_.show(message);

    auto pending = std::make_shared<PendingAnswer>();
    MessageService* target = &target_;
    QMetaObject::invokeMethod(
        receiver_.data(),
        [pending, target, message, abandoned = abandoned_, unanswered] {
            // A message of work given up in the meantime is not shown.
            const MessageAnswer answer = abandoned && abandoned() ? unanswered : target->show(message);
            const std::lock_guard lock(pending->mutex);
            pending->answer = answer;
            pending->done = true;
            pending->answered.notify_all();
        },
        Qt::QueuedConnection);

    std::unique_lock lock(pending->mutex);
    while (!pending->answered.wait_for(lock, kAbandonCheck, [&pending] { return pending->done; }))
        if (abandoned_ && abandoned_())
            return unanswered;
    return pending->answer;
}

} // namespace kvbzu
