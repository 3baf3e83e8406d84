#include "PeakMemory.h"

#include <QFile>
#include <QString>

namespace kvbzu {

namespace {

qint64 statusValueKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // The kernel's files report no size: read to the end, then look.
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

void PeakMemory::reset()
{
    // Writing 5 to clear_refs resets the peak resident size to the current one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 PeakMemory::peakKiB()
{
    return statusValueKiB("VmHWM");
}

qint64 PeakMemory::currentKiB()
{
    return statusValueKiB("VmRSS");
}

} // namespace kvbzu
