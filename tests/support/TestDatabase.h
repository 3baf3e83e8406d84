#pragma once

#include "config/Installation.h"
#include "db/DatabaseCredentials.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

namespace kvbzu::test {

// A fresh installation in a temporary folder: Vora.ini next to the
// "program", and the fiscal year's database with the whole schema and one
// client record. `sql()` runs fixture statements on a connection of its own.
// Embedded: the file is opened by the engine inside the process. Server: the
// installation is in server mode against the Firebird server on 127.0.0.1
// (started by scripts/start-firebird-server.sh).
class TestDatabase {
public:
    enum class Mode { Embedded, Server };

    explicit TestDatabase(const QString& year = QStringLiteral("2012"), Mode mode = Mode::Embedded);

    // True when the test command started a server for the server-mode tests.
    static bool serverTestsEnabled();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const Installation& installation() const { return installation_; }
    const QString& folder() const { return folder_; }
    QString databasePath() const;
    // What the database client opens: the path, or 127.0.0.1:path in server mode.
    QString databaseLocation() const;
    const QString& year() const { return year_; }

    // The fixture's own connection (same user as the program).
    QSqlDatabase connection();
    // Runs a statement and fails the test with the server's text when it fails.
    QSqlQuery sql(const QString& statement);

    static DatabaseCredentials credentials() { return DatabaseCredentials::fromEnvironment(); }

private:
    QTemporaryDir dir_;
    QString folder_;
    QString year_;
    Mode mode_;
    Installation installation_;
    QString connectionName_;
};

} // namespace kvbzu::test
