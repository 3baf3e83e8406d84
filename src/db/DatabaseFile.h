#pragma once

#include "db/DatabaseCredentials.h"

#include <QString>

namespace kvbzu {

// Creating an empty accounting database (dialect 3, character set WIN1252).
// The location is a file path (the embedded engine, no server) or a
// host:path text for a server. Raises kvbzu::Error with the server's text
// when the database cannot be created.
void createDatabaseFile(const QString& location, const DatabaseCredentials& owner);

// Removes a database the program created, through the engine (so no lock is
// left behind). Raises kvbzu::Error on failure.
void dropDatabaseFile(const QString& location, const DatabaseCredentials& owner);

} // namespace kvbzu
