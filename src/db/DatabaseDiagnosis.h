#pragma once

#include "config/Installation.h"

#include <QString>

namespace kvbzu {

// Why the fiscal year's database could not be opened, in Portuguese: which
// file was looked for (absolute path) and what is wrong with it — Vora.ini
// missing, unreadable or without a year, the year's database missing, not a
// database or damaged, the server not reached. The engine's own text, when
// there is one, follows as a detail.
QString describeUnopenableDatabase(const Installation& installation, const QString& location,
                                   const QString& engineText);

// The cause the engine's text names, as a Portuguese sentence saying what to
// do: the database held by another program, or damaged. Empty for any other
// text. `database` names the file when known.
QString engineCauseExplained(const QString& engineText, const QString& database = QString());

// The folder where the embedded engine keeps its shared lock files: the
// engine's FIREBIRD_LOCK setting, else its standard folder.
QString engineLockFolder();

// Why an attach that did not answer within `seconds` was given up, and what
// the user can do; names the engine's lock folder in local mode.
QString describeUnansweredAttach(const Installation& installation, const QString& location, int seconds);

} // namespace kvbzu
