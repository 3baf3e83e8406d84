#include "db/DatabaseJob.h"

#include "db/CallOnThread.h"
#include "db/ForwardedMessages.h"
#include "db/OperationCancelled.h"
#include "db/Tdm.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <mutex>

namespace kvbzu {

// What the asking thread and the work's thread share.
struct DatabaseJob::Shared {
    std::mutex mutex;
    // The work's connection while the work runs; cancelled under the mutex
    // so that it cannot be closed meanwhile.
    DatabaseConnection* connection = nullptr;
    std::atomic<bool> cancelRequested{false};
    // The asking thread no longer waits for the work (the job goes).
    std::atomic<bool> abandoned{false};
    // Set before the start: a cancel does not give the work up.
    bool workEndsWhenCancelled = false;
    std::atomic<qint64> statements{0};
    // What the work reported last (under the mutex).
    QString activity;
    int step = 0;
    int stepCount = 0;

    // Nothing of the work is wanted any more: its messages and calls to the
    // asking thread are dropped.
    bool givenUp() const { return abandoned || (cancelRequested && !workEndsWhenCancelled); }
};

namespace {

// How often the asking thread looks at the work's progress.
constexpr int kProgressIntervalMs = 150;

} // namespace

void JobContext::report(const QString& activity, int step, int stepCount)
{
    const std::lock_guard lock(job_.shared_->mutex);
    job_.shared_->activity = activity;
    job_.shared_->step = step;
    job_.shared_->stepCount = stepCount;
}

bool JobContext::cancelRequested() const
{
    return job_.shared_->cancelRequested.load();
}

void JobContext::stopIfCancelled() const
{
    if (cancelRequested())
        throw OperationCancelled();
}

bool JobContext::callOnAskingThread(std::function<void()> call) const
{
    const std::shared_ptr<DatabaseJob::Shared> shared = job_.shared_;
    return callOnThreadOf(job_, std::move(call), [shared] { return shared->givenUp(); });
}

void JobContext::postToAskingThread(std::function<void()> call) const
{
    QMetaObject::invokeMethod(&job_, std::move(call), Qt::QueuedConnection);
}

DatabaseJob::DatabaseJob(Tdm& dm, Work work, QObject* parent)
    : DatabaseJob(dm.installation(), dm.messages(), [&dm] { dm.Conexao().requestTermination(); }, std::move(work),
                  parent)
{
    fiscalYear_ = dm.MEXER;
    resolutionHeading_ = dm.ResolucaoZU;
}

DatabaseJob::DatabaseJob(Installation installation, MessageService& messages,
                         std::function<void()> requestTermination, Work work, QObject* parent)
    : QObject(parent), installation_(std::move(installation)), messages_(messages),
      requestTermination_(std::move(requestTermination)), work_(std::move(work)), shared_(std::make_shared<Shared>())
{
    progressTimer_.setInterval(kProgressIntervalMs);
    connect(&progressTimer_, &QTimer::timeout, this, &DatabaseJob::publishProgress);
}

DatabaseJob::~DatabaseJob()
{
    if (!thread_)
        return;
    shared_->abandoned = true;
    cancel();
    thread_->wait();
    delete thread_;
}

void DatabaseJob::letWorkEndWhenCancelled()
{
    shared_->workEndsWhenCancelled = true;
}

void DatabaseJob::start()
{
    if (thread_)
        return;
    thread_ = QThread::create([this] { runWork(); });
    connect(thread_, &QThread::finished, this, &DatabaseJob::workEnded);
    progressTimer_.start();
    thread_->start();
}

void DatabaseJob::cancel()
{
    shared_->cancelRequested = true;
    const std::lock_guard lock(shared_->mutex);
    if (shared_->connection)
        shared_->connection->cancel();
}

bool DatabaseJob::cancelRequested() const
{
    return shared_->cancelRequested.load();
}

DatabaseJob::Outcome DatabaseJob::waitForEnd()
{
    if (thread_ && outcome_ == Outcome::Running) {
        QEventLoop loop;
        connect(this, &DatabaseJob::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return outcome_;
}

void DatabaseJob::rethrowFailure() const
{
    if (outcome_ == Outcome::Failed && failure_)
        std::rethrow_exception(failure_);
}

void DatabaseJob::runWork()
{
    const std::shared_ptr<Shared> shared = shared_;
    try {
        ForwardedMessages messages(messages_, *this, [shared] { return shared->givenUp(); });
        Tdm dm(installation_, messages, [this] {
            QMetaObject::invokeMethod(this, [this] { if (requestTermination_) requestTermination_(); },
                                      Qt::QueuedConnection);
        });
        // The program's fiscal year (of the client record) stays the work's
        // when the attachment is made.
        if (!fiscalYear_.isEmpty()) {
            dm.MEXER = fiscalYear_;
            dm.Conexao().setBeforeConnect([&dm, year = fiscalYear_](const QString&) { dm.MEXER = year; });
        }
        dm.ResolucaoZU = resolutionHeading_;
        dm.Conexao().setStatementStarted([shared] { ++shared->statements; });
        // The connection is known to cancel() only while it lives.
        struct Published {
            Shared& shared;
            Published(Shared& s, DatabaseConnection& connection) : shared(s)
            {
                const std::lock_guard lock(shared.mutex);
                shared.connection = &connection;
                if (shared.cancelRequested)
                    connection.cancel();
            }
            ~Published()
            {
                const std::lock_guard lock(shared.mutex);
                shared.connection = nullptr;
            }
        } published(*shared, dm.Conexao());
        JobContext context(dm, *this);
        work_(context);
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void DatabaseJob::publishProgress()
{
    JobProgress now;
    {
        const std::lock_guard lock(shared_->mutex);
        now.activity = shared_->activity;
        now.step = shared_->step;
        now.stepCount = shared_->stepCount;
    }
    now.statements = shared_->statements.load();
    if (now == progress_)
        return;
    progress_ = now;
    Q_EMIT progressed(progress_);
}

void DatabaseJob::workEnded()
{
    progressTimer_.stop();
    publishProgress();
    // Work that was given up shows nothing, also when it ended just before
    // the stop reached it.
    if (shared_->cancelRequested && !shared_->workEndsWhenCancelled)
        outcome_ = Outcome::Cancelled;
    else
        outcome_ = failure_ ? Outcome::Failed : Outcome::Done;
    Q_EMIT finished();
}

} // namespace kvbzu
