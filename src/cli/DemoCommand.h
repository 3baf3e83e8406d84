#pragma once

#include <QStringList>

namespace kvbzu {

// kvbzu-cli demo: builds a demo installation in a folder. Exit status 0 when
// it was built, 1 when the folder already holds an installation and
// --replace was not given (nothing is changed), 2 when a step failed, 64 for
// wrong usage.
int runDemoCommand(const QStringList& arguments);

} // namespace kvbzu
