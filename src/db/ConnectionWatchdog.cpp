#include "db/ConnectionWatchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <ibase.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace kvbzu {

using Clock = std::chrono::steady_clock;

struct ConnectionWatchdog::State {
    Watched watched;
    std::chrono::milliseconds patience;
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    Clock::time_point waitingSince;
    // The watch waits for a first call with no time limit: only then does a
    // call wake it (a read marks a call for every row).
    bool idle = false;
    bool stopped = false;
};

namespace {

// The watched connections by Qt connection name. Never destroyed: a check
// under way may still end after the program's statics are gone.
std::mutex& registryMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::map<QString, std::weak_ptr<ConnectionWatchdog::State>>& registry()
{
    static auto* watched = new std::map<QString, std::weak_ptr<ConnectionWatchdog::State>>;
    return *watched;
}

// Whether the server still lists the watched attachment, asked on an
// attachment of the watchdog's own. A server that cannot be reached lists
// nothing; a question the server refuses says nothing, and the attachment
// counts as listed.
bool attachmentListed(const ConnectionWatchdog::Watched& watched)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("FBWatchdog") + QString::number(++counter);
    bool listed = false;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        check.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        check.setDatabaseName(watched.location);
        check.setUserName(watched.credentials.user);
        check.setPassword(watched.credentials.password);
        if (check.open()) {
            QSqlQuery query(check);
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"));
            query.addBindValue(watched.attachmentId);
            listed = !query.exec() || !query.next() || query.value(0).toLongLong() > 0;
            query.finish();
        }
        check.close();
    }
    QSqlDatabase::removeDatabase(name);
    return listed;
}

// Closes the client's side of the watched connection: the call waiting on
// it ends with the client library's network error.
void closeClientSide(const ConnectionWatchdog::Watched& watched)
{
    if (watched.socket >= 0) {
        ::shutdown(watched.socket, SHUT_RDWR);
        return;
    }
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = watched.attachment;
    fb_cancel_operation(status, &handle, fb_cancel_abort);
}

void watch(const std::shared_ptr<ConnectionWatchdog::State>& state)
{
    std::unique_lock lock(state->mutex);
    while (!state->stopped) {
        if (state->calls == 0) {
            state->idle = true;
            state->changed.wait(lock);
            state->idle = false;
            continue;
        }
        if (const auto due = state->waitingSince + state->patience; Clock::now() < due) {
            state->changed.wait_until(lock, due);
            continue;
        }
        lock.unlock();
        const bool listed = attachmentListed(state->watched);
        lock.lock();
        if (!listed && state->calls > 0 && !state->stopped) {
            closeClientSide(state->watched);
            state->stopped = true;
        }
        state->waitingSince = Clock::now();
    }
}

} // namespace

ConnectionWatchdog::ConnectionWatchdog(Watched watched, std::chrono::milliseconds patience)
    : state_(std::make_shared<State>())
{
    state_->watched = std::move(watched);
    state_->patience = patience;
    {
        const std::lock_guard lock(registryMutex());
        registry()[state_->watched.connectionName] = state_;
    }
    // Detached: a check may wait on a server that does not answer, and
    // stopping the watch must not wait for it.
    std::thread([state = state_] { watch(state); }).detach();
}

ConnectionWatchdog::~ConnectionWatchdog()
{
    {
        const std::lock_guard lock(registryMutex());
        registry().erase(state_->watched.connectionName);
    }
    const std::lock_guard lock(state_->mutex);
    state_->stopped = true;
    state_->changed.notify_all();
}

ConnectionWatchdog::Watch ConnectionWatchdog::watchOf(const QSqlDatabase& database)
{
    const std::lock_guard lock(registryMutex());
    const auto found = registry().find(database.connectionName());
    return found == registry().end() ? Watch() : found->second.lock();
}

ConnectionWatchdog::Call::Call(Watch watch) : state_(std::move(watch))
{
    if (!state_)
        return;
    const std::lock_guard lock(state_->mutex);
    if (state_->calls++ == 0) {
        state_->waitingSince = Clock::now();
        if (state_->idle)
            state_->changed.notify_all();
    }
}

ConnectionWatchdog::Call::~Call()
{
    if (!state_)
        return;
    const std::lock_guard lock(state_->mutex);
    --state_->calls;
}

QList<int> openSockets()
{
    QList<int> sockets;
    const QString descriptors = QStringLiteral("/proc/self/fd");
    for (const QString& name : QDir(descriptors).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(descriptors + u'/' + name).symLinkTarget().contains(QStringLiteral("socket:[")))
            sockets << name.toInt();
    }
    return sockets;
}

int newSocket(const QList<int>& before, const QList<int>& now)
{
    int found = -1;
    for (const int socket : now) {
        if (before.contains(socket))
            continue;
        if (found >= 0)
            return -1;
        found = socket;
    }
    return found;
}

qint64 attachmentId(unsigned attachment)
{
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = attachment;
    const char items[] = {isc_info_attachment_id, isc_info_end};
    char answer[32] = {};
    if (isc_database_info(status, &handle, sizeof items, items, sizeof answer, answer) || answer[0] != isc_info_attachment_id)
        return 0;
    const auto length = short(isc_vax_integer(answer + 1, 2));
    return isc_vax_integer(answer + 3, length);
}

} // namespace kvbzu
