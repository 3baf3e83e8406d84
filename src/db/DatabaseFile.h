#pragma once

#include "db/DatabaseCredentials.h"

#include <QString>

namespace kvbzu {

// Creating an empty accounting database (dialect 3, character set WIN1252).
// The location is a file path (the embedded engine, no server) or a
// host:path text for a server. Raises kvbzu::Error with the server's text
// when the database cannot be created.
//
// The new database buffers its writes instead of forcing each page to disk:
// building a database commits often, and with forced writes every commit
// waits for the disk. A database that is to be kept gets forced writes back
// through setForcedWrites once it is built.
void createDatabaseFile(const QString& location, const DatabaseCredentials& owner);

// Sets whether the database forces every page write to disk. Only while
// nothing else is attached to the database: the engine does not switch the
// mode safely under attachments that are writing. Raises kvbzu::Error.
void setForcedWrites(const QString& location, const DatabaseCredentials& owner, bool forced);

// Removes a database the program created, through the engine (so no lock is
// left behind). Raises kvbzu::Error on failure.
void dropDatabaseFile(const QString& location, const DatabaseCredentials& owner);

} // namespace kvbzu
