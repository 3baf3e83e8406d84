/*
 * Builds the main window's caption from the executable's modification time and the program's
 * version.
 */
#include "app/MainWindowTexts.h"

#include <QFileInfo>

namespace kvbzu {

QString updatedCaption(const QDateTime& modified, const QString& version)
{
    QString when = modified.date().toString(QStringLiteral("dd/MM/yyyy"));
    // The time is added only when it is not exactly 00:00:00: a file modified at midnight shows
    // only dd/MM/yyyy, and one modified at 14:05:09 gets " 14:05:09" after the date.
    if (modified.time() != QTime(0, 0))
        when += u' ' + modified.time().toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral("VORA 8.0 - MODULO KVB-ZU - Atualizado dia ") + when + QStringLiteral("   Versão : ") + version;
}

QString mainWindowCaption(const QString& executablePath, const QString& version, const QString& designCaption)
{
    const QFileInfo executable(executablePath);
    // A missing executable keeps the caption the form was designed with.
    if (!executable.exists())
        return designCaption;
    return updatedCaption(executable.lastModified(), version);
}

} // namespace kvbzu
