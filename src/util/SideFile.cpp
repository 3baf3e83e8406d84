/*
 * Writes a file under a temporary name in its own folder and renames it into place, and removes
 * temporaries whose writer is gone. temporaryPath joins the prefix, the workstation name, the
 * process id and the final file name with '~'. removeStaleTemporaries reads the workstation and
 * pid back out of such names. write() runs that cleanup before creating its own temporary.
 */
#include "util/SideFile.h"

#include "util/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace kvbzu {

namespace {

// The workstation's name as a temporary name carries it: no separator of
// the name's parts, no path separator.
QString workstationName()
{
    QString name = QSysInfo::machineHostName();
    // '~' separates the parts of the name and a slash would make it a path, so each becomes '_'.
    // An empty host name falls back to a fixed word.
    name.replace(u'~', u'_').replace(u'/', u'_').replace(u'\\', u'_');
    return name.isEmpty() ? QStringLiteral("estacao") : name;
}

bool processRuns(qint64 pid)
{
#ifdef Q_OS_UNIX
    // Signal 0 sends nothing and only probes the process. EPERM means the process exists under
    // another user, so it still counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    (void)pid;
    return true; // only the age tells
#endif
}

} // namespace

QString SideFile::temporaryPath(const QString& path)
{
    const QFileInfo info(path);
    // Example: "/dados/pacote.zip" on host "caixa1" with pid 4321 gives
    // "/dados/.kvbzu-parcial~caixa1~4321~pacote.zip".
    return info.dir().filePath(kTemporaryPrefix + workstationName() + u'~'
                               + QString::number(QCoreApplication::applicationPid()) + u'~' + info.fileName());
}

int SideFile::removeStaleTemporaries(const QString& folder, const QDateTime& now)
{
    // The captures are the workstation and the process id. A file with the prefix but another
    // shape is left alone.
    static const QRegularExpression name(QStringLiteral("^\\.kvbzu-parcial~([^~]+)~([0-9]+)~"));
    const QString thisWorkstation = workstationName();
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList({kTemporaryPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = name.match(entry.fileName());
        if (!m.hasMatch())
            continue;
        const bool oldEnough = entry.lastModified().secsTo(now) > 24 * 60 * 60;
        const qint64 pid = m.captured(2).toLongLong();
        // A pid only means something on its own workstation, and this process's own temporaries
        // are never taken as gone.
        const bool writerGone = m.captured(1) == thisWorkstation && pid != QCoreApplication::applicationPid()
            && !processRuns(pid);
        if ((writerGone || oldEnough) && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

void SideFile::write(const QString& path, const QByteArray& content)
{
    const auto failure = [&path](const QString& reason) {
        return Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    removeStaleTemporaries(QFileInfo(path).absolutePath());
    const QString temporary = temporaryPath(path);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw failure(file.errorString());
    const bool written = file.write(content) == content.size() && file.flush();
    const QString reason = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(temporary);
        // When the write succeeded, the failure showed up in close(), so its later error text is
        // used. Otherwise the reason taken before close() is used.
        throw failure(written ? file.errorString() : reason);
    }
    // rename() replaces the earlier file in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        // errno is read at once, before QFile::remove can change it.
        const QString renameReason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        throw failure(renameReason);
    }
}

} // namespace kvbzu
