#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli package FOLDER --month MM: writes the month's package of the
// files in FOLDER (the zip beside them). kvbzu-cli package --verify ZIP:
// checks a package against its manifest. Exit status 0 when the package was
// written or verifies, 1 when it does not match its manifest, 2 when it
// could not be written or read, 64 for wrong usage.
int runPackageCommand(const QStringList& arguments);

} // namespace kvbzu
