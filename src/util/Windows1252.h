#pragma once

#include <QByteArray>
#include <QString>

namespace kvbzu {

// The ANSI code page of the reporting files and of the installation's INI files.
// Encoding never fails: a character the code page cannot hold becomes '?'.
QByteArray toWindows1252(const QString& text);
// The byte of one UTF-16 unit ('?' for a unit the code page cannot hold; a
// surrogate pair is one character, and so one '?', for whoever encodes it).
char windows1252Byte(char16_t unit);
QString fromWindows1252(const QByteArray& bytes);

} // namespace kvbzu
