#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace kvbzu;

namespace {

// True once the process holds the database file open: its attachment is
// made.
bool holdsFileOpen(qint64 pid, const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == canonical)
            return true;
    return false;
}

// The window program, copied beside the installation's Vora.ini (the
// program's folder is where it looks first), started as VORA starts it on
// the offscreen platform and sent SIGTERM once attached to the embedded
// engine, ends within seconds every time.
TEST(MainWindowSignalTest, SigtermEndsTheAttachedWindowEveryTime)
{
    test::TestDatabase db;
    db.connection().close();
    const QString program = db.folder() + QStringLiteral("kvbzu2010");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu2010"), program));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    constexpr int kTries = 8;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SCOPED_TRACE(attempt);
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(program, {QStringLiteral("KVBZU-8"), QStringLiteral("ana")});
        ASSERT_TRUE(window.waitForStarted());
        QElapsedTimer startup;
        startup.start();
        while (!holdsFileOpen(window.processId(), db.databasePath()) && startup.elapsed() < 20000
               && window.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_TRUE(holdsFileOpen(window.processId(), db.databasePath()))
            << window.readAllStandardError().toStdString();
        // Some tries are sent the signal at once, others once the window has
        // settled.
        QThread::msleep(attempt % 2 == 0 ? 0 : 300);

        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(window.processId()), SIGTERM);
        const bool ended = window.waitForFinished(10000);
        if (!ended)
            window.kill();
        ASSERT_TRUE(ended) << "the window did not end within 10 s";
        // Well before the program's own last resort, which ends it 3 s
        // after its windows closed: the detach did not wait.
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
    }
}

} // namespace
