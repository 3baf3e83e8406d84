#include "db/CallOnThread.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kvbzu {

namespace {

// One call on its way; done once the receiving thread ran it or left it.
struct PendingCall {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool ran = false;
};

// How often a waiting caller looks whether it is still wanted.
constexpr std::chrono::milliseconds kGivenUpCheck { 50 };

} // namespace

bool callOnThreadOf(QObject& receiver, std::function<void()> call, const std::function<bool()>& givenUp)
{
    if (receiver.thread() == QThread::currentThread()) {
        call();
        return true;
    }
    auto pending = std::make_shared<PendingCall>();
    QMetaObject::invokeMethod(
        &receiver,
        [pending, call = std::move(call), givenUp] {
            const bool wanted = !givenUp || !givenUp();
            if (wanted)
                call();
            const std::lock_guard lock(pending->mutex);
            pending->ran = wanted;
            pending->done = true;
            pending->ended.notify_all();
        },
        Qt::QueuedConnection);

    std::unique_lock lock(pending->mutex);
    while (!pending->ended.wait_for(lock, kGivenUpCheck, [&pending] { return pending->done; }))
        if (givenUp && givenUp())
            return false;
    return pending->ran;
}

} // namespace kvbzu
