#pragma once

#include "config/Installation.h"
#include "util/MessageService.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>

class QThread;

namespace kvbzu {

class Tdm;

// Where long work stands, as the wait window and the command line show it.
struct JobProgress {
    QString activity;      // what is being done now; empty until the work says
    int step = 0;          // step `step` of `stepCount`; 0 of 0 for work
    int stepCount = 0;     // without steps
    qint64 statements = 0; // statements run so far on the job's attachment

    bool operator==(const JobProgress&) const = default;
};

class DatabaseJob;

// What the work of a job is given on its thread.
class JobContext {
public:
    // The job's own data module, on an attachment of its own opened on the
    // work's thread (embedded or server mode as the program's), with the
    // fiscal year and the resolution heading of the program's.
    Tdm& dm() const { return dm_; }
    // Tells what is being done, and which step of how many when the work
    // has steps.
    void report(const QString& activity, int step = 0, int stepCount = 0);
    bool cancelRequested() const;
    // Raises OperationCancelled once the stop was asked for: where the work
    // runs no statement for a while it checks here (a statement that runs
    // is stopped by the engine).
    void stopIfCancelled() const;
    // Runs `call` on the asking thread and waits until it has run (a window
    // the work shows there); false when the work was given up meanwhile
    // and the call did not run to its end.
    bool callOnAskingThread(std::function<void()> call) const;
    // Queues `call` for the asking thread without waiting (what the work
    // tells its window as it goes); the calls run in the order given.
    void postToAskingThread(std::function<void()> call) const;

private:
    friend class DatabaseJob;
    JobContext(Tdm& dm, DatabaseJob& job) : dm_(dm), job_(job) {}

    Tdm& dm_;
    DatabaseJob& job_;
};

// Long work on the database (an annex, an export run, the month's check)
// off the thread that asks for it, so that its windows keep repainting,
// moving and closing, and its progress is shown. The work runs on a thread
// of its own with a data module of its own: a Qt connection belongs to the
// thread that opened it. The job is created, started, cancelled and read
// on the asking thread; its signals arrive there.
//
// Cancelling stops the statement that runs through the engine's own cancel
// of the attachment and makes every later statement of the work refuse to
// run: the work ends at once with an error that the job reads as
// cancelled. Messages the work shows (a database that cannot be opened)
// are shown by the asking thread's message service while the work waits
// for the answer.
class DatabaseJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(JobContext& context)>;
    enum class Outcome { Running, Done, Cancelled, Failed };

    // A job on the database of the program's data module.
    DatabaseJob(Tdm& dm, Work work, QObject* parent = nullptr);
    // A job on the fiscal year's database of an installation, with the
    // asking thread's message service and termination request.
    DatabaseJob(Installation installation, MessageService& messages, std::function<void()> requestTermination,
                Work work, QObject* parent = nullptr);
    // Cancels work still running and waits for its end.
    ~DatabaseJob() override;

    // Work that takes a cancel in its own course, before start(): it stops
    // at its next step (a running statement is still stopped by the engine)
    // and ends in its own way, its messages still shown; its end is then
    // Done or Failed as the work's own. By default cancelled work is given
    // up: its messages are no longer shown and it ends Cancelled.
    void letWorkEndWhenCancelled();
    void start();
    // From any thread; does nothing once the work ended.
    void cancel();
    bool cancelRequested() const;

    // Runs the asking thread's events until the work ended; returns how.
    Outcome waitForEnd();
    Outcome outcome() const { return outcome_; }
    // Raises, on the asking thread, the error that ended failed work.
    void rethrowFailure() const;
    const JobProgress& progress() const { return progress_; }

Q_SIGNALS:
    void progressed(const kvbzu::JobProgress& progress);
    void finished();

private:
    friend class JobContext;
    struct Shared;

    void runWork();
    void publishProgress();
    void workEnded();

    Installation installation_;
    MessageService& messages_;
    std::function<void()> requestTermination_;
    QString fiscalYear_;
    QString resolutionHeading_;
    Work work_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QTimer progressTimer_;
    JobProgress progress_;
    Outcome outcome_ = Outcome::Running;
    std::exception_ptr failure_;
};

} // namespace kvbzu
