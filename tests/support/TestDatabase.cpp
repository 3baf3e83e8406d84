#include "support/TestDatabase.h"

#include "db/DatabaseFile.h"
#include "db/SchemaInstaller.h"

#include <QDir>
#include <QSqlError>

#include <gtest/gtest.h>

namespace kvbzu::test {

namespace {
int nextConnection = 0;
} // namespace

TestDatabase::TestDatabase(const QString& year)
    : folder_(dir_.path() + u'/'), year_(year), installation_(dir_.path()),
      connectionName_(QStringLiteral("TestDatabase%1").arg(++nextConnection))
{
    QDir(folder_).mkpath(QStringLiteral("VORA_8/ARQ") + year_);
    IniFile ini = installation_.voraIni();
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), year_);
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Caminho_Base_Dados"), folder_ + QStringLiteral("VORA_8/"));

    createDatabaseFile(databasePath(), credentials());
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

QSqlDatabase TestDatabase::connection()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName_);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.setDatabaseName(databasePath());
        db.setUserName(credentials().user);
        db.setPassword(credentials().password);
    }
    if (!db.isOpen())
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

QSqlQuery TestDatabase::sql(const QString& statement)
{
    QSqlQuery query(connection());
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << "\n" << query.lastError().text().toStdString();
    return query;
}

} // namespace kvbzu::test
