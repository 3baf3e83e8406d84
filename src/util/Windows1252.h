#pragma once

#include <QByteArray>
#include <QString>

namespace kvbzu {

// The ANSI code page of the reporting files and of the installation's INI files.
// Encoding never fails: a character the code page cannot hold becomes '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace kvbzu
