#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli show: the records of a written export file split into the
// fields of its layout table, marked where a field breaks its format.
// Exit status 0 when nothing shown is marked, 1 when something is, 2 when
// the file cannot be read, is of no export file or has no such line or
// position, 64 for wrong usage.
int runShowCommand(const QStringList& arguments);

} // namespace kvbzu
