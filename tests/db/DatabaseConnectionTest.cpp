#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"
#include "util/Error.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(DatabaseConnectionTest, ConnectsToTheYearOfVoraIniAndReadsTheClientRecord)
{
    test::TestDatabase fixture(QStringLiteral("2012"));
    fixture.sql(QStringLiteral("UPDATE CADCLI SET MEXER = '2011'"));
    test::RecordingMessageService messages;
    int terminations = 0;
    Tdm dm(fixture.installation(), messages, [&] { ++terminations; });

    EXPECT_FALSE(dm.Conexao().isOpen());
    const ClientRecord client = dm.readClientRecord();
    EXPECT_TRUE(dm.Conexao().isOpen());
    EXPECT_EQ(dm.ANO(), QStringLiteral("2012"));
    EXPECT_EQ(dm.MEXER, QStringLiteral("2012")); // set from Vora.ini before the record is read
    EXPECT_EQ(client.fiscalYear, QStringLiteral("2011"));
    EXPECT_EQ(client.name, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(dm.Conexao().location(), fixture.databasePath());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(terminations, 0);
}

TEST(DatabaseConnectionTest, MissingDatabaseAsksToEndTheProgram)
{
    test::TestDatabase fixture(QStringLiteral("2012"));
    IniFile ini = fixture.installation().voraIni();
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2013"));
    test::RecordingMessageService messages;
    int terminations = 0;
    Tdm dm(fixture.installation(), messages, [&] { ++terminations; });

    EXPECT_THROW(dm.readClientRecord(), Error);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0],
              (UserMessage{QStringLiteral("Erro na Base de Dados"), MessageIcon::Error,
                           QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.")}));
    EXPECT_EQ(terminations, 1);
}

TEST(DatabaseConnectionTest, TextsKeepTheirAccentsAndApostrophes)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    QSqlQuery insert = dm.query();
    insert.prepare(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, ?)"));
    insert.addBindValue(QStringLiteral("João D'Ávila – €"));
    ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    QSqlQuery q = dm.exec(QStringLiteral("SELECT CODIGO, NOME FROM KVBZU_AGENTEPOLITICO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("João D'Ávila – €"));
}

TEST(DatabaseConnectionTest, MaintenanceLockIsReadOnAConnectionOfItsOwn)
{
    test::TestDatabase fixture;
    fixture.sql(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'ANA', BLOQMSG = 'backup'"));
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    dm.TrataErro(QStringLiteral("Operação não permitida, banco de dados bloqueado!"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Usuário responsável pelo bloqueio: ANA\r")));
}

TEST(DatabaseConnectionTest, TransactionRollsBackWhatItHeld)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    dm.Conexao().beginTransaction();
    dm.exec(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA) VALUES ('01/2012')"));
    EXPECT_TRUE(dm.Conexao().inTransaction());
    dm.Conexao().rollback();
    EXPECT_FALSE(dm.exec(QStringLiteral("SELECT 1 FROM KVBZU_ESTATISTICA")).next());
}

} // namespace

namespace {

TEST(DatabaseConnectionTest, ServerModeOpensHostPathOnTheServer)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    test::TestDatabase fixture(QStringLiteral("2012"), test::TestDatabase::Mode::Server);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});

    EXPECT_EQ(dm.Conexao().location(), QStringLiteral("127.0.0.1:") + fixture.databasePath());
    EXPECT_EQ(dm.readClientRecord().fiscalYear, QStringLiteral("2012"));
    EXPECT_TRUE(messages.shown().empty());

    // A second connection of the same user, as a second workstation would have.
    test::RecordingMessageService otherMessages;
    Tdm otherWorkstation(fixture.installation(), otherMessages, [] {});
    EXPECT_EQ(otherWorkstation.readClientRecord().name, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
}

TEST(DatabaseConnectionTest, ServerDownIsTheMissingDatabaseMessage)
{
    test::TestDatabase fixture;
    IniFile ini = fixture.installation().voraIni();
    // Nothing listens on this loopback address and port.
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Servidor"), QStringLiteral("127.0.0.1/3059"));
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    test::RecordingMessageService messages;
    int terminations = 0;
    Tdm dm(fixture.installation(), messages, [&] { ++terminations; });
    EXPECT_THROW(dm.readClientRecord(), Error);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(terminations, 1);
}

} // namespace
