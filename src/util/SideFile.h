#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kvbzu {

// A side file (the month's package, the history's copy of a run's files) is
// written whole under a temporary name in the folder of its final name, then
// renamed over it in one step: its final name never shows a half-written
// file. The temporary name starts with ".kvbzu-parcial~" and names the
// workstation and the process writing it, so it is never taken for a file of
// the month, and a temporary left by a process that was killed is removed by
// the next writer in the same folder.
class SideFile {
public:
    // Writes `content` to `path`, replacing an earlier file only when the new
    // one is complete. Removes stale temporaries of the folder first. Raises
    // kvbzu::Error naming the file when it cannot be written whole (a full
    // disk, no permission); the earlier file is then left as it was.
    static void write(const QString& path, const QByteArray& content);

    // The temporary name this process writes `path` under.
    static QString temporaryPath(const QString& path);

    // Removes the temporaries in `folder` whose writer is gone: a process of
    // this workstation that no longer runs, or of any workstation when older
    // than a day (a writer takes seconds). Returns how many were removed.
    static int removeStaleTemporaries(const QString& folder, const QDateTime& now = QDateTime::currentDateTime());

    // The beginning of every temporary name.
    static inline const QString kTemporaryPrefix = QStringLiteral(".kvbzu-parcial~");
};

} // namespace kvbzu
