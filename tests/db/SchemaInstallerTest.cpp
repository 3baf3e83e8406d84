/*
 * Tests that a database created and filled by its owner lets a separate program user read, write
 * and call every table, view and procedure the program needs, while an ungranted user is refused,
 * and that the schema script splitter cuts statements at the current terminator. Connection opens
 * one named QIBASE connection per user and removes it on destruction. The first test scopes each
 * Connection in its own block, so it closes before the next step. The steps run in order: create
 * the file, install the schema, set forced writes, check as the program user, check as the
 * outsider, drop the file.
 */
#include "db/DatabaseCredentials.h"
#include "db/DatabaseFile.h"
#include "db/SchemaInstaller.h"
#include "support/Printers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// A connection of the test to the database file as one user; closed and
// unregistered when it goes.
class Connection {
public:
    // The registry name is built from the user, so the installer, program and outsider connections
    // never collide; two live Connections for the same user would share one name.
    Connection(const QString& path, const QString& user) : name_(QStringLiteral("SchemaInstallerTest_") + user)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name_);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.setDatabaseName(path);
        db.setUserName(user);
        // Every user is opened with the same password the owner credentials use.
        db.setPassword(QStringLiteral("senha"));
        // EXPECT rather than ASSERT, since a constructor cannot return from the test; after a
        // failed open, later statements fail with the server's error text.
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~Connection()
    {
        // Passing false looks up the registered connection without reopening it, so it can be
        // closed and then removed.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would remove the same registered name a second time when destroyed.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

    // The server's error text, or empty when the statement ran.
    QString run(const QString& statement) const
    {
        QSqlQuery query(database());
        // Callers compare with an empty QString, so an empty result means success and anything
        // else is the failure text.
        return query.exec(statement) ? QString() : query.lastError().text();
    }

private:
    QString name_;
};

TEST(SchemaInstallerTest, ProgramUserThatDoesNotOwnTheDatabaseGetsWhatTheProgramUses)
{
    QTemporaryDir dir;
    // The file lives inside the temporary folder, which is deleted with it at the end of the test.
    const QString path = dir.filePath(QStringLiteral("VORA2012.FDB"));
    const DatabaseCredentials owner{QStringLiteral("KVBZU_DONO"), QStringLiteral("senha")};
    createDatabaseFile(path, owner);
    {
        const Connection installer(path, owner.user);
        // db is declared after installer, so it is destroyed first and no handle outlives the
        // connection's removal.
        QSqlDatabase db = installer.database();
        // The schema is installed by the owner, who names KVBZU_PROGRAMA as the user to be given
        // the program's rights.
        installSchema(db, QStringLiteral("KVBZU_PROGRAMA"));
    }
    // This runs only after the installer's block has closed its connection.
    setForcedWrites(path, owner, true);
    {
        const Connection program(path, QStringLiteral("KVBZU_PROGRAMA"));
        // Each statement must succeed for the program user; on failure the statement itself is
        // printed beside the server error.
        for (const QString& statement : {
                 QStringLiteral("SELECT MEXER, BLOQBANCO FROM CADCLI"),
                 QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, 'ANA')"),
                 QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('01/2012', 3)"),
                 QStringLiteral("DELETE FROM KVBZU_GESTOR"),
                 QStringLiteral("UPDATE DESDIS SET BALCO_KVB = '20000051', EXP_KVB = 'S' WHERE FICHA = 1"),
                 QStringLiteral("UPDATE VINCODIGO SET VINCODIGO_KVB = '05' WHERE VINGRUPO = '01'"),
                 QStringLiteral("SELECT * FROM VIEWLIQ"),
                 QStringLiteral("SELECT * FROM VIEWVAPAG_ORDPG"),
                 QStringLiteral("SELECT * FROM RECEITA_NIVEL('01.03.2012', '31.03.2012')"),
                 QStringLiteral("SELECT * FROM CALCULA_APAGAR('31.03.2012')"),
                 QStringLiteral("SELECT * FROM CONCILIACAO('31.03.2012')"),
             })
            EXPECT_EQ(program.run(statement), QString()) << statement.toStdString();
        QSqlQuery writes(program.database());
        ASSERT_TRUE(writes.exec(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")) && writes.next());
        // Reading MON$FORCED_WRITES confirms the earlier setForcedWrites call took effect.
        EXPECT_EQ(writes.value(0).toInt(), 1) << "a database that is kept forces its writes to disk";
        QSqlQuery agent(program.database());
        ASSERT_TRUE(agent.exec(QStringLiteral("SELECT CODIGO FROM KVBZU_AGENTEPOLITICO")) && agent.next());
        // The row was inserted with CODIGO 0 yet is expected back as 1, so the installed schema
        // replaces a zero code on insert.
        EXPECT_EQ(agent.value(0).toInt(), 1);
    }
    {
        const Connection outsider(path, QStringLiteral("KVBZU_OUTRO"));
        // An empty result would mean KVBZU_OUTRO was allowed to read, which this expectation
        // rejects.
        EXPECT_NE(outsider.run(QStringLiteral("SELECT MEXER FROM CADCLI")), QString());
    }
    dropDatabaseFile(path, owner);
}

TEST(SchemaInstallerTest, ScriptSplitsAtItsTerminatorAndDropsComments)
{
    // A semicolon inside a block comment does not split, and the line comment vanishes. SET TERM ^
    // keeps the procedure's inner semicolons whole, and the lowercase "set term ; ^" still
    // switches back. The last statement needs no terminator, and the SET TERM lines themselves are
    // not returned.
    const QString script = QStringLiteral("/* Tabela de teste; o ponto e vírgula aqui não termina nada. */\n"
                                          "CREATE TABLE A (X INTEGER);\n"
                                          "-- comentário de linha;\n"
                                          "\n"
                                          "INSERT INTO A VALUES (1);\n"
                                          "SET TERM ^ ;\n"
                                          "/* Devolve um. */\n"
                                          "CREATE PROCEDURE P RETURNS (X INTEGER)\n"
                                          "AS\n"
                                          "BEGIN\n"
                                          "    X = 1;\n"
                                          "    SUSPEND;\n"
                                          "END^\n"
                                          "set term ; ^\n"
                                          "SELECT X\n"
                                          "  FROM A;\n"
                                          "DROP TABLE A");
    // Each piece loses its terminator and surrounding blanks but keeps its inner newlines and
    // indentation.
    EXPECT_EQ(splitSqlScript(script),
              (QStringList{QStringLiteral("CREATE TABLE A (X INTEGER)"), QStringLiteral("INSERT INTO A VALUES (1)"),
                           QStringLiteral("CREATE PROCEDURE P RETURNS (X INTEGER)\nAS\nBEGIN\n    X = 1;\n"
                                          "    SUSPEND;\nEND"),
                           QStringLiteral("SELECT X\n  FROM A"), QStringLiteral("DROP TABLE A")}));
}

} // namespace
