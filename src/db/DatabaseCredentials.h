#pragma once

#include <QString>

namespace kvbzu {

// The database user the program connects as. Taken from the environment
// (KVBZU_DB_USER, KVBZU_DB_PASSWORD) so the password is never written into a
// shared file; the defaults are the installation's standard user.
struct DatabaseCredentials {
    QString user;
    QString password;

    static DatabaseCredentials fromEnvironment();
};

} // namespace kvbzu
