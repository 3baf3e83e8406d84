/*
 * Builds a throw-away installation for database tests. The constructor writes the year and the
 * database folder into Vora.ini inside a temporary folder, adding server settings in server mode.
 * It then creates the year's database file, installs the schema and inserts one client row. Each
 * instance owns a uniquely named Qt SQL connection, which connection() registers lazily and
 * reopens when it is closed. sql() runs statements on that connection, and the destructor closes
 * and unregisters it.
 */
#include "support/TestDatabase.h"

#include "db/DatabaseFile.h"
#include "db/SchemaInstaller.h"

#include <QDir>
#include <QFile>
#include <QSqlError>

#include <gtest/gtest.h>

namespace kvbzu::test {

namespace {
// Numbers each instance's connection name, so several fixtures can be registered with Qt's
// connection list at the same time.
int nextConnection = 0;

const QString kServer = QStringLiteral("127.0.0.1");

} // namespace

bool TestDatabase::serverTestsEnabled()
{
    return qEnvironmentVariableIntValue("KVBZU_SERVER_TESTS") == 1;
}

TestDatabase::TestDatabase(const QString& year, Mode mode)
    : folder_(dir_.path() + u'/'), year_(year), mode_(mode), installation_(dir_.path()),
      connectionName_(QStringLiteral("TestDatabase%1").arg(++nextConnection))
{
    const QString yearFolder = QStringLiteral("VORA_8/ARQ") + year_;
    QDir(folder_).mkpath(yearFolder);
    IniFile ini = installation_.voraIni();
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), year_);
    // databasePath() puts the file under this folder, for example
    // <folder>VORA_8/ARQ2012/VORA2012.FDB for the year 2012.
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Caminho_Base_Dados"), folder_ + QStringLiteral("VORA_8/"));
    if (mode_ == Mode::Server) {
        // The server runs as its own system user: it must reach and write the year's folder.
        for (const QString& f : {folder_, folder_ + QStringLiteral("VORA_8"), folder_ + yearFolder})
            QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        ini.writeString(QStringLiteral("VORA"), QStringLiteral("Servidor"), kServer);
        ini.writeString(QStringLiteral("VORA"), QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
        ini.writeString(QStringLiteral("VORA"), QStringLiteral("Diretorio_Servidor"), folder_ + QStringLiteral("VORA_8/"));
    }

    // The file must exist before connection() can open it, and the schema is installed under the
    // same user the program connects with.
    createDatabaseFile(databaseLocation(), credentials());
    QSqlDatabase db = connection();
    installSchema(db, credentials().user);
    sql(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, BLOQBANCO) VALUES ('%1', 'PREFEITURA MUNICIPAL DE TESTE', 'N')")
            .arg(year_));
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QString TestDatabase::databasePath() const
{
    return folder_ + QStringLiteral("VORA_8/ARQ") + year_ + QStringLiteral("/VORA") + year_ + QStringLiteral(".FDB");
}

QString TestDatabase::databaseLocation() const
{
    return mode_ == Mode::Server ? kServer + u':' + databasePath() : databasePath();
}

QSqlDatabase TestDatabase::connection()
{
    // Passing false looks up the registered connection without opening it, and the connection is
    // registered only on the first call.
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName_);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.setDatabaseName(databaseLocation());
        db.setUserName(credentials().user);
        db.setPassword(credentials().password);
    }
    if (!db.isOpen()) {
        // A failed open records a test failure but still returns the closed handle, so the
        // caller's next statements fail as well.
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    return db;
}

QSqlQuery TestDatabase::sql(const QString& statement)
{
    QSqlQuery query(connection());
    // High precision makes NUMERIC columns come back as exact decimal text instead of doubles.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // A failing statement records the statement and the server's text as a test failure, and the
    // query is still returned.
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << "\n" << query.lastError().text().toStdString();
    return query;
}

} // namespace kvbzu::test
