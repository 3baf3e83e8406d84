#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli audit: checks a month of the installation's database as the
// court's auditors do and prints every difference found, with where to look
// and where it is corrected; --json writes the same report as JSON. Exit
// status 0 consistent, 1 differences found, 2 the check could not run (the
// database could not be read, or a check lacked its data and none found
// differences), 64 for wrong usage.
int runAuditCommand(const QStringList& arguments);

} // namespace kvbzu
