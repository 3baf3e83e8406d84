/*
 * Starts a command line's first part as a detached program, with the remaining parts as its
 * arguments.
 */
#include "shell/ExecutaPrograma.h"

#include <QProcess>
#include <QStringList>

namespace kvbzu {

bool ExecutaPrograma(const QString& commandLine)
{
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}

} // namespace kvbzu
