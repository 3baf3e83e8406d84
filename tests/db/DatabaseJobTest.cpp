/*
 * Tests DatabaseJob, which runs database work given as a lambda on a thread other than the
 * caller's, through a JobContext whose dm() the work uses in place of the program's Tdm. A job is
 * built, optionally cancelled, started, and waitForEnd() gives its outcome: Done, Cancelled or
 * Failed; rethrowFailure() raises a failure on the asking thread. The tests check that the
 * context's Tdm carries the program's MEXER and ResolucaoZU, that progress reaches the asking
 * side, that cancel stops a running statement, and that a question asked from the work is
 * recorded.
 */
#include "db/DatabaseError.h"
#include "db/DatabaseJob.h"
#include "db/OperationCancelled.h"
#include "db/Tdm.h"
#include "support/RecordingMessageService.h"
#include "support/SlowStatement.h"
#include "support/TestDatabase.h"
#include "util/Error.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(DatabaseJobTest, WorkRunsOnItsOwnThreadAndAttachmentWithTheProgramsTexts)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    dm.readClientRecord(); // the program's own attachment stays open meanwhile
    dm.MEXER = QStringLiteral("2011"); // as the client record may say
    dm.ResolucaoZU = QStringLiteral("Anexos - Resolução nº 1.605/2007");

    QThread* workThread = nullptr;
    QString mexer, heading, client;
    DatabaseJob job(dm, [&](JobContext& context) {
        workThread = QThread::currentThread();
        mexer = context.dm().MEXER;
        heading = context.dm().ResolucaoZU;
        context.report(QStringLiteral("lendo"), 1, 2);
        client = context.dm().readClientRecord().name;
        context.report(QStringLiteral("lendo"), 2, 2);
    });
    std::vector<JobProgress> reported;
    // Progress arrives through the progressed signal; reported keeps every report so the last one
    // can be checked.
    QObject::connect(&job, &DatabaseJob::progressed, [&](const JobProgress& p) { reported.push_back(p); });
    job.start();

    EXPECT_EQ(job.waitForEnd(), DatabaseJob::Outcome::Done);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(mexer, QStringLiteral("2011"));
    EXPECT_EQ(heading, dm.ResolucaoZU);
    EXPECT_EQ(client, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back().step, 2);
    EXPECT_EQ(reported.back().stepCount, 2);
    // statements counts at least the one read the work made.
    EXPECT_GE(reported.back().statements, 1);
    EXPECT_TRUE(dm.Conexao().isOpen());
    EXPECT_TRUE(messages.shown().empty());
}

TEST(DatabaseJobTest, CancelStopsTheRunningStatementAtOnce)
{
    test::TestDatabase fixture;
    test::createSlowStatement(fixture);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});

    bool statementEnded = false;
    DatabaseJob job(dm, [&](JobContext& context) {
        Rows q = context.dm().read(test::kSlowStatement);
        statementEnded = q.next();
    });
    job.start();
    // The statement runs by then; cancelling stops it in the engine.
    QTimer::singleShot(800, &job, [&job] { job.cancel(); });
    QElapsedTimer clock;
    clock.start();

    EXPECT_EQ(job.waitForEnd(), DatabaseJob::Outcome::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(statementEnded);
    // A cancelled job has no failure to raise.
    EXPECT_NO_THROW(job.rethrowFailure());
    EXPECT_TRUE(messages.shown().empty());
}

TEST(DatabaseJobTest, FailureIsRaisedOnTheAskingThreadAndMessagesAreShownThere)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    // The recording service answers Yes to the next question, so the work's question returns true.
    messages.answerNext(MessageAnswer::Yes);
    Tdm dm(fixture.installation(), messages, [] {});

    bool answered = false;
    DatabaseJob job(dm, [&](JobContext& context) {
        answered = context.dm().messages().question(QStringLiteral("Continuar?"));
        context.dm().read(QStringLiteral("SELECT NO_SUCH_COLUMN FROM CADCLI"));
    });
    job.start();

    EXPECT_EQ(job.waitForEnd(), DatabaseJob::Outcome::Failed);
    EXPECT_TRUE(answered);
    // Only the question is recorded: the failed read is not shown as a message but comes back
    // through rethrowFailure.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("Continuar?"));
    try {
        job.rethrowFailure();
        ADD_FAILURE() << "the failure was not raised";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NO_SUCH_COLUMN"))) << e.message().toStdString();
    }
}

TEST(DatabaseJobTest, WorkCancelledBeforeItsStatementsRunsNone)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});

    bool read = false;
    DatabaseJob job(dm, [&](JobContext& context) {
        context.dm().readClientRecord();
        read = true;
    });
    // Cancelling before start() ends the job as Cancelled before readClientRecord returns, so read
    // stays false.
    job.cancel();
    job.start();

    EXPECT_EQ(job.waitForEnd(), DatabaseJob::Outcome::Cancelled);
    EXPECT_FALSE(read);
}

} // namespace
