/*
 * Reads the database user and password from environment variables, using a built-in default for
 * each one that is unset.
 */
#include "db/DatabaseCredentials.h"

#include <QtGlobal>

namespace kvbzu {

DatabaseCredentials DatabaseCredentials::fromEnvironment()
{
    // A variable set to an empty string counts as unset and also gets the default.
    const auto value = [](const char* name, const char* fallback) {
        const QString v = qEnvironmentVariable(name);
        return v.isEmpty() ? QString::fromLatin1(fallback) : v;
    };
    return {value("KVBZU_DB_USER", "FUKMAPE3"), value("KVBZU_DB_PASSWORD", "tqmx")};
}

} // namespace kvbzu
