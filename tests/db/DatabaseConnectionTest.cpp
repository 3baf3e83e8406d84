/*
 * Tests how Tdm opens the installation's database and reports what stops it: a good attach that
 * reads the client record, each way Vora.ini or the database file can be spoiled, a database held
 * by another process, an attach to a socket that never answers, and server mode over loopback.
 * Most tests build a fresh test::TestDatabase, a RecordingMessageService that keeps every message
 * shown, and a Tdm whose third argument counts the requests to end the program. Failures are
 * judged by what was thrown, the single recorded message and that count. The last tests check text
 * round trips, the maintenance lock message and rollback.
 */
#include "db/DatabaseDiagnosis.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"
#include "util/Error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlError>
#include <QTemporaryDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kvbzu;

namespace {

TEST(DatabaseConnectionTest, ConnectsToTheYearOfVoraIniAndReadsTheClientRecord)
{
    test::TestDatabase fixture(QStringLiteral("2012"));
    // The record's MEXER is set to 2011, unlike the fixture's year 2012, so the checks below can
    // tell the value read from the record (fiscalYear) from the one taken from Vora.ini
    // (dm.MEXER).
    fixture.sql(QStringLiteral("UPDATE CADCLI SET MEXER = '2011'"));
    test::RecordingMessageService messages;
    int terminations = 0;
    // The third argument is called when the program is to end; counting its calls lets each test
    // check that a good connection never asks to end and a failed one asks exactly once.
    Tdm dm(fixture.installation(), messages, [&] { ++terminations; });

    // Constructing Tdm does not attach: the first read opens the connection, as this check and the
    // next one show.
    EXPECT_FALSE(dm.Conexao().isOpen());
    const ClientRecord client = dm.readClientRecord();
    EXPECT_TRUE(dm.Conexao().isOpen());
    EXPECT_EQ(dm.ANO(), QStringLiteral("2012"));
    EXPECT_EQ(dm.MEXER, QStringLiteral("2012")); // set from Vora.ini before the record is read
    EXPECT_EQ(client.fiscalYear, QStringLiteral("2011"));
    EXPECT_EQ(client.name, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    // With the fixture's default mode the location is the bare file path, unlike the host-prefixed
    // form checked in server mode below.
    EXPECT_EQ(dm.Conexao().location(), fixture.databasePath());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(terminations, 0);
}

TEST(DatabaseConnectionTest, UnopenableDatabaseSaysWhichFileAndWhatIsWrongThenAsksToEnd)
{
    // Each case pairs a way of spoiling a fresh fixture with the reason expected after the
    // message's fixed opening sentence; the reason takes the fixture because it embeds the
    // fixture's folder or database path.
    const struct {
        const char* name;
        std::function<void(test::TestDatabase&)> spoil;
        std::function<QString(test::TestDatabase&)> reason;
    } cases[] = {
        {"year the installation does not have",
         [](test::TestDatabase& db) {
             // The year 2013 points at a year folder the fixture does not have, as the expected
             // reason says.
             db.installation().voraIni().writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2013"));
         },
         [](test::TestDatabase& db) {
             return QStringLiteral("A instalação não tem o exercício 2013: a pasta \"%1VORA_8/ARQ2013\" não existe")
                 .arg(db.folder());
         }},
        {"missing Vora.ini",
         [](test::TestDatabase& db) { QFile::remove(db.installation().voraIni().path()); },
         [](test::TestDatabase& db) {
             return QStringLiteral("O arquivo de configuração \"%1Vora.ini\" não existe.").arg(db.folder());
         }},
        {"empty Vora.ini",
         [](test::TestDatabase& db) { QFile(db.installation().voraIni().path()).open(QIODevice::WriteOnly); },
         [](test::TestDatabase& db) {
             // Opening the file WriteOnly empties it, so the file exists but no longer names the
             // year, which is a different reason from the missing file above.
             return QStringLiteral("O arquivo de configuração \"%1Vora.ini\" não informa o exercício").arg(db.folder());
         }},
        {"truncated database",
         [](test::TestDatabase& db) {
             // The fixture's own connection is closed before the file is changed, so the attach
             // below meets the file exactly as written here.
             db.connection().close();
             QFile file(db.databasePath());
             file.open(QIODevice::ReadWrite);
             // Resizing to 512 bytes shortens the file; the expected reason is the same one the
             // not-a-database case gets.
             file.resize(512);
         },
         [](test::TestDatabase& db) {
             return QStringLiteral("O arquivo \"%1\" não é um banco de dados ou está truncado").arg(db.databasePath());
         }},
        {"damaged database",
         [](test::TestDatabase& db) {
             db.connection().close();
             QFile file(db.databasePath());
             file.open(QIODevice::ReadWrite);
             file.seek(16); // the header page's type stays, the rest is garbage
             // Unlike the truncated case the length stays and only the bytes after offset 16 are
             // replaced; the expected reason names damage and tells the user to restore the last
             // backup.
             file.write(QByteArray(4000, '\x5a'));
         },
         [](test::TestDatabase& db) {
             return QStringLiteral("O banco de dados \"%1\" está danificado: o arquivo está incompleto ou tem páginas "
                                   "inválidas. Não gere arquivos nem relatórios com ele: restaure a última cópia de "
                                   "segurança do banco")
                 .arg(db.databasePath());
         }},
        {"not a database",
         [](test::TestDatabase& db) {
             db.connection().close();
             QFile file(db.databasePath());
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             // WriteOnly with Truncate, then 8192 bytes of 'x', replaces the whole file, header
             // included, and it is told the same as the truncated case.
             file.write(QByteArray(8192, 'x'));
         },
         [](test::TestDatabase& db) {
             return QStringLiteral("O arquivo \"%1\" não é um banco de dados ou está truncado").arg(db.databasePath());
         }},
    };
    // Each case gets its own fixture, so one spoiled file cannot affect the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase fixture(QStringLiteral("2012"));
        c.spoil(fixture);
        test::RecordingMessageService messages;
        int terminations = 0;
        Tdm dm(fixture.installation(), messages, [&] { ++terminations; });

        // readClientRecord both shows the message and throws; the checks below require exactly one
        // message, with the database error caption and icon, and one request to end.
        EXPECT_THROW(dm.readClientRecord(), Error);
        ASSERT_EQ(messages.shown().size(), 1u);
        const UserMessage& shown = messages.shown()[0];
        EXPECT_EQ(shown.caption, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(shown.icon, MessageIcon::Error);
        // startsWith leaves room for further text after the reason, so only the fixed opening and
        // the reason are pinned.
        EXPECT_TRUE(shown.text.startsWith(
            QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\n\n") + c.reason(fixture)))
            << shown.text.toStdString();
        EXPECT_EQ(terminations, 1);
    }
}

TEST(DatabaseConnectionTest, ADatabaseHeldByAnotherProgramIsSaidSo)
{
    // The test needs the engine's isql-fb to hold the database from a separate process; without it
    // the test is skipped rather than failed.
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        GTEST_SKIP() << "the engine's isql-fb is not installed";
    test::TestDatabase fixture(QStringLiteral("2012"));
    // The fixture's connection is closed so that the isql process started below is the only holder
    // of the file.
    fixture.connection().close();
    // Another program opens the database on the embedded engine and keeps it.
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // isql takes the user and password from ISC_USER and ISC_PASSWORD in its environment, filled
    // from the fixture's credentials.
    environment.insert(QStringLiteral("ISC_USER"), test::TestDatabase::credentials().user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), test::TestDatabase::credentials().password);
    other.setProcessEnvironment(environment);
    other.start(isql, {QStringLiteral("-q"), fixture.databasePath()});
    ASSERT_TRUE(other.waitForStarted());
    // Reading the selected text back proves isql has attached and holds the database before Tdm
    // tries to open it.
    other.write("SELECT 'ABERTO' FROM RDB$DATABASE;\n");
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    // Reads until the line arrives, for at most 20 seconds in all, and stops early if a second
    // passes with no output.
    while (!answer.contains("ABERTO\n") && waited.elapsed() < 20000 && other.waitForReadyRead(1000))
        answer += other.readAllStandardOutput();
    ASSERT_TRUE(answer.contains("ABERTO")) << other.readAllStandardError().toStdString();

    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    // The attach is tried while isql still holds the file; only then is isql's input closed so it
    // exits, and waitForFinished keeps the process from outliving the test.
    EXPECT_THROW(dm.readClientRecord(), Error);
    other.closeWriteChannel();
    other.waitForFinished();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(
        QStringLiteral("O banco de dados \"%1\" está em uso por outro programa que o abriu só para si")
            .arg(fixture.databasePath())))
        << messages.shown()[0].text.toStdString();
}

// An attach the engine never answers (here a server that accepted the
// connection and says nothing) is given up after the installation's wait,
// with a message instead of a program that hangs.
TEST(DatabaseConnectionTest, AttachThatNeverAnswersIsGivenUp)
{
    test::TestDatabase fixture(QStringLiteral("2012"));
    // Listening is enough: the system completes the connection and nobody answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address has port 0, so the system picks a free loopback port, which getsockname then
    // reads back into address.
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    IniFile ini = fixture.installation().voraIni();
    // Servidor is given as host/port so the attach goes to the silent socket; ESPERA_CONEXAO of 1
    // is the wait quoted by the expected message as 1 segundos.
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Servidor"),
                    QStringLiteral("127.0.0.1/%1").arg(ntohs(address.sin_port)));
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    ini.writeString(QStringLiteral("KVBZU"), QStringLiteral("ESPERA_CONEXAO"), QStringLiteral("1"));
    test::RecordingMessageService messages;
    int terminations = 0;
    Tdm dm(fixture.installation(), messages, [&] { ++terminations; });

    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(dm.readClientRecord(), Error);
    // Ten seconds leaves room over the one-second wait, yet fails if the attach waited on the
    // silent socket without limit.
    EXPECT_LT(timer.elapsed(), 10000);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("não respondeu ao pedido de conexão em 1 segundos")))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(attachAbandoned());
    ::close(silent); // the abandoned attach ends with the refused connection
}

TEST(DatabaseConnectionTest, UnansweredLocalAttachNamesTheEngineLockFolder)
{
    // Needs no database file: describeUnansweredAttach builds the text from an installation in a
    // temporary folder whose Vora.ini only names the year, plus a path and a wait of 30.
    QTemporaryDir dir;
    const Installation local(dir.path());
    local.voraIni().writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2012"));
    const QString text = describeUnansweredAttach(local, QStringLiteral("/dados/VORA2012.FDB"), 30);
    // The text must name engineLockFolder() in quotes and tell the user to delete the files in
    // that folder.
    EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(engineLockFolder()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("apague os arquivos dessa pasta")));
}

TEST(DatabaseConnectionTest, TextsKeepTheirAccentsAndApostrophes)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    // The value goes through the ? placeholder; it mixes accented letters, an apostrophe, an en
    // dash and a euro sign, and reading it back equal shows none was lost or mangled.
    dm.change(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, ?)"),
              {QStringLiteral("João D'Ávila – €")});
    Rows q = dm.read(QStringLiteral("SELECT CODIGO, NOME FROM KVBZU_AGENTEPOLITICO"));
    ASSERT_TRUE(q.next());
    // The inserted CODIGO of 0 reads back as 1, so this pins the value the database gives on
    // insert, not the one sent.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("João D'Ávila – €"));
}

TEST(DatabaseConnectionTest, MaintenanceLockIsReadOnAConnectionOfItsOwn)
{
    test::TestDatabase fixture;
    // The lock columns are set through the fixture's own connection, so Tdm has to read them
    // itself.
    fixture.sql(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'ANA', BLOQMSG = 'backup'"));
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    // TrataErro on the blocked-database text shows one message naming who holds the lock, taken
    // from BLOQNOME and ended with a carriage return.
    dm.TrataErro(QStringLiteral("Operação não permitida, banco de dados bloqueado!"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Usuário responsável pelo bloqueio: ANA\r")));
}

TEST(DatabaseConnectionTest, TransactionRollsBackWhatItHeld)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    // The final read finds no row only if the table started empty in the fixture and the rollback
    // undid the insert made inside the transaction.
    dm.Conexao().beginTransaction();
    dm.change(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA) VALUES ('01/2012')"));
    EXPECT_TRUE(dm.Conexao().inTransaction());
    dm.Conexao().rollback();
    EXPECT_FALSE(dm.read(QStringLiteral("SELECT 1 FROM KVBZU_ESTATISTICA")).next());
}

} // namespace

namespace {

TEST(DatabaseConnectionTest, ServerModeOpensHostPathOnTheServer)
{
    // Server mode needs the running server that scripts/test.sh starts; anywhere else the test is
    // skipped.
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    test::TestDatabase fixture(QStringLiteral("2012"), test::TestDatabase::Mode::Server);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});

    // In server mode the location is the host, a colon and the path on the server.
    EXPECT_EQ(dm.Conexao().location(), QStringLiteral("127.0.0.1:") + fixture.databasePath());
    EXPECT_EQ(dm.readClientRecord().fiscalYear, QStringLiteral("2012"));
    EXPECT_TRUE(messages.shown().empty());

    // A second connection of the same user, as a second workstation would have.
    test::RecordingMessageService otherMessages;
    // A second Tdm on the same installation attaches while the first one stays open, and reads the
    // same record.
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
    // A refused connection ends like a missing database: one message with the database error
    // caption and one request to end.
    EXPECT_THROW(dm.readClientRecord(), Error);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(terminations, 1);
}

} // namespace
