#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kvbzu::test {

// What a run of kvbzu-cli left: its exit status (-1 when it did not end in
// time), its standard output and its error stream.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `kvbzu-cli COMMAND ARGUMENTS...` (the program beside the test's) to
// its end.
inline CliResult runCli(const QString& command, const QStringList& arguments)
{
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu-cli"), QStringList{command} + arguments);
    CliResult result;
    if (!cli.waitForFinished(120000))
        return result;
    result.exitCode = cli.exitCode();
    result.out = QString::fromUtf8(cli.readAllStandardOutput());
    result.err = QString::fromUtf8(cli.readAllStandardError());
    return result;
}

} // namespace kvbzu::test
