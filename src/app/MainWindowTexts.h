#pragma once

#include <QDateTime>
#include <QString>

namespace kvbzu {

// The caption the main window shows when its executable is found:
// "VORA 8.0 - MODULO KVB-ZU - Atualizado dia " + the executable's
// modification date and time + "   Versão : " + version. The time is left
// out when it is exactly midnight.
QString updatedCaption(const QDateTime& modified, const QString& version);

// The main window's caption: updatedCaption() from the modification time of
// `executablePath` when that file exists, `designCaption` otherwise.
QString mainWindowCaption(const QString& executablePath, const QString& version, const QString& designCaption);

} // namespace kvbzu
