#include "support/SlowStatement.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace kvbzu;

namespace {

// `kvbzu-cli annex` stopped by a signal while its statement runs ends
// within seconds with the shell's status of the signal, and writes neither
// of its files.
TEST(AnnexSignalTest, SignalDuringTheAnnexEndsWithItsStatusAndWritesNothing)
{
    test::TestDatabase db;
    test::makeRemainsToPaySlow(db);
    db.connection().close();
    const struct {
        int signal;
        int status;
    } cases[] = {{SIGTERM, 143}, {SIGINT, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        const QString json = db.folder() + QStringLiteral("anexo.json");
        const QString pdf = db.folder() + QStringLiteral("anexo.pdf");
        QProcess cli;
        cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu-cli"),
                  {"annex", "--install", db.folder(), "--month", "03", "--annex", "XII", "--json", json, "--pdf", pdf});
        ASSERT_TRUE(cli.waitForStarted());
        // Long enough for the procedure to be running.
        QThread::msleep(2000);
        ASSERT_EQ(cli.state(), QProcess::Running) << cli.readAllStandardError().toStdString();
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(cli.processId()), c.signal);

        // The procedure counts for tens of seconds: ending within ten (on a
        // loaded machine the attach itself may still be under way when the
        // signal comes) means the signal stopped it.
        ASSERT_TRUE(cli.waitForFinished(20000));
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), c.status) << err.toStdString();
        // Standard error is no terminal here: no progress lines.
        EXPECT_FALSE(err.contains(u'\r') || err.contains(QStringLiteral("ANEXO XII"))) << err.toStdString();
        EXPECT_FALSE(QFile::exists(json));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
