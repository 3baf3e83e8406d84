/*
 * Drives `kvbzu-cli export` as a child process against one demo installation and checks its exit
 * status, its printed lines and the files it leaves. The suite installs the demo once into a
 * temporary folder. It then corrects four supplier rows directly through a QIBASE connection, and
 * every case passes that folder as --install. The cases rely on these exit statuses: 0 when files
 * were written without findings, 1 when written with findings, 2 when a check stops the run, and
 * 64 on wrong usage. All cases share one database, so a row that one case changes stays changed
 * for the cases after it.
 */
#include "cli/CliRun.h"
#include "db/DatabaseCredentials.h"
#include "demo/DemoInstallation.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kvbzu;

namespace {

// Runs statements on a demo's database; each must change exactly one row.
void changeOneRowEach(const QString& databasePath, const QStringList& statements)
{
    // The helper uses its own named connection so it never touches a default connection. The name
    // must match the removeDatabase call after the inner block.
    const QString name = QStringLiteral("ExportCommandTest");
    {
        const DatabaseCredentials credentials = DatabaseCredentials::fromEnvironment();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        // The connection character set is UTF-8 so that accented literals such as 'MECÂNICA' in
        // the WHERE clauses compare against the stored names.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.setDatabaseName(databasePath);
        db.setUserName(credentials.user);
        db.setPassword(credentials.password);
        // ASSERT_TRUE returns from this helper only. The calling test or SetUpTestSuite goes on,
        // with the failure recorded.
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
            // Requiring exactly one row catches a WHERE clause that matches nothing, such as a
            // misspelt name, or one that matches several rows.
            EXPECT_EQ(q.numRowsAffected(), 1) << sql.toStdString();
        }
        db.close();
    }
    // This runs outside the block so that `db` is gone first. Qt warns and keeps the connection
    // open if it is removed while a QSqlDatabase still refers to it.
    QSqlDatabase::removeDatabase(name);
}

// The demo's suppliers registered wrong on purpose, corrected as the
// accountant would: documents filled in and typed right, the second
// stationer told apart.
void correctSupplierRegister(const QString& databasePath)
{
    // Every statement must hit one row. The second renames only the row with the highest CODIF
    // among the two rows named 'PAPELARIA CENTRAL LTDA', so the two stationers no longer share a
    // name.
    changeOneRowEach(
        databasePath,
        {QStringLiteral("UPDATE DESFOR SET INSMF = '11.222.333/0001-81' WHERE NOME = 'OFICINA MECÂNICA BOA VIAGEM LTDA'"),
         QStringLiteral("UPDATE DESFOR SET NOME = 'PAPELARIA CENTRAL LTDA - FILIAL' WHERE CODIF = (SELECT MAX(CODIF) "
                        "FROM DESFOR WHERE NOME = 'PAPELARIA CENTRAL LTDA')"),
         QStringLiteral("UPDATE DESFOR SET INSMF = '123.456.789-09' WHERE NOME = 'JOAQUIM PEREIRA DA COSTA'"),
         QStringLiteral("UPDATE DESFOR SET INSMF = '11.444.777/0001-61' WHERE NOME = 'MADEIREIRA SÃO JOSÉ LTDA'")});
}

// `kvbzu-cli export` on one demo installation shared by the cases, with its
// supplier register corrected so that a month can export without findings.
class ExportCommandTest : public ::testing::Test {
protected:
    // Runs once before the first case of the suite. The folder must exist before the demo is
    // installed into it, and the supplier rows must be corrected before any case runs an export.
    static void SetUpTestSuite()
    {
        // Kept in a static unique_ptr so the folder outlives every case. TearDownTestSuite
        // destroys it, and that removes the folder with its database.
        dir_ = std::make_unique<QTemporaryDir>();
        databasePath_ = DemoInstallation(DemoOptions{dir_->path()}).install().databasePath;
        correctSupplierRegister(databasePath_);
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static QString install() { return dir_->path(); }
    static QString databasePath() { return databasePath_; }

    static test::CliResult exportCommand(const QStringList& arguments)
    {
        return test::runCli(QStringLiteral("export"), arguments);
    }

private:
    static std::unique_ptr<QTemporaryDir> dir_;
    static QString databasePath_;
};

std::unique_ptr<QTemporaryDir> ExportCommandTest::dir_;
QString ExportCommandTest::databasePath_;

// One case per outcome: month 02 exports cleanly after the supplier corrections, month 03 still
// yields findings, and an output folder that does not exist is refused by a check.
TEST_F(ExportCommandTest, ExitStatusTellsHowTheRunEnded)
{
    const QString out = install() + QStringLiteral("/saida/");
    // The output folder is created first because a missing --out folder is exactly what the third
    // case uses to get exit status 2.
    QDir().mkpath(out);
    const QStringList base{QStringLiteral("--install"), install(), QStringLiteral("--entity"), QStringLiteral("1"),
                           QStringLiteral("--out"), out};
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString printed; // a line the output must hold
    };
    const Case cases[] = {
        {"written without findings", base + QStringList{QStringLiteral("--month"), QStringLiteral("02")}, 0,
         QStringLiteral("KVB-ZU: Arquivos Gerados Com Sucesso!")},
        {"written with findings", base + QStringList{QStringLiteral("--month"), QStringLiteral("03")}, 1,
         QStringLiteral("4;ACAO;1011;DENOMINACAO DA ACAO INVALIDA")},
        {"stopped by a check",
         QStringList{QStringLiteral("--install"), install(), QStringLiteral("--entity"), QStringLiteral("1"),
                     QStringLiteral("--month"), QStringLiteral("02"), QStringLiteral("--out"),
                     install() + QStringLiteral("/nao-existe/")},
         2, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliResult result = exportCommand(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out.toStdString() << result.err.toStdString();
        // The stopped case leaves `printed` empty, so only its exit status is checked.
        if (!c.printed.isEmpty()) {
            // Splitting on '\n' and using contains() requires a whole line equal to the expected
            // text, not just a fragment of one.
            EXPECT_TRUE(result.out.split(u'\n').contains(c.printed)) << result.out.toStdString();
        }
    }
}

// The statement gives the first political agent (lowest CODIGO) a CPF with a line feed and a tab,
// clears the e-mail, and moves the date to 10 March of the same year so that the month-03 export
// reports it.
TEST_F(ExportCommandTest, AFindingIsOneLineWhateverTheRegisterHolds)
{
    // A political agent of March whose CPF was typed with a line break and a
    // tab, and who has no e-mail: a finding that carries the CPF.
    changeOneRowEach(databasePath(),
                     {QStringLiteral("UPDATE KVBZU_AGENTEPOLITICO SET CPF = '123' || ASCII_CHAR(10) || '456' || "
                                     "ASCII_CHAR(9) || '7', EMAIL = NULL, DATA = CAST(EXTRACT(YEAR FROM DATA) || "
                                     "'-03-10' AS DATE) WHERE CODIGO = (SELECT MIN(CODIGO) FROM KVBZU_AGENTEPOLITICO)")});
    const QString out = install() + QStringLiteral("/saida/");
    QDir().mkpath(out);
    const test::CliResult result = exportCommand({QStringLiteral("--install"), install(), QStringLiteral("--entity"),
                                                  QStringLiteral("1"), QStringLiteral("--out"), out,
                                                  QStringLiteral("--month"), QStringLiteral("03")});
    // Status 1 means the files were written with findings, which is the case the finding line
    // belongs to.
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n');
    // The CPF must appear as "123 456 7", each control character printed as a space, on exactly
    // one line.
    EXPECT_TRUE(lines.filter(QStringLiteral(";AGENTE POLITICO;123 456 7;EMAIL NO CADASTRO INVALIDA")).size() == 1)
        << result.out.toStdString();
    // No line may begin with "456". That would mean the line break in the CPF had split the
    // finding across two output lines.
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^456"))).isEmpty()) << result.out.toStdString();
}

// Each malformed argument list must give status 64, with a message naming the problem as the first
// line of the error stream and the usage text after it.
TEST_F(ExportCommandTest, WrongUsageNamesTheProblemBeforeTheUsage)
{
    const QString out = install() + QStringLiteral("/uso/");
    QDir().mkpath(out);
    // The lists are combined per case so that each case lacks or spoils exactly one thing: a
    // missing month or entity, or one bad value.
    const QStringList base{QStringLiteral("--install"), install(), QStringLiteral("--out"), out};
    const QStringList entity{QStringLiteral("--entity"), QStringLiteral("1")};
    const QStringList march{QStringLiteral("--month"), QStringLiteral("03")};
    struct Case {
        QStringList arguments;
        QString firstLine;
    };
    const Case cases[] = {
        {base + entity, QStringLiteral("Falta a opção --month (mês de referência, 01 a 12)")},
        {base + entity + QStringList{QStringLiteral("--month"), QStringLiteral("0")},
         QStringLiteral("Mês de referência inválido: \"0\" (informe de 01 a 12)")},
        {base + entity + QStringList{QStringLiteral("--month"), QStringLiteral("13")},
         QStringLiteral("Mês de referência inválido: \"13\" (informe de 01 a 12)")},
        {base + entity + QStringList{QStringLiteral("--month"), QStringLiteral("ab")},
         QStringLiteral("Mês de referência inválido: \"ab\" (informe de 01 a 12)")},
        {base + entity + QStringList{QStringLiteral("--month"), QStringLiteral("003")},
         QStringLiteral("Mês de referência inválido: \"003\" (informe de 01 a 12)")},
        {base + march, QStringLiteral("Falta a opção --entity (código da entidade contábil)")},
        {base + march + QStringList{QStringLiteral("--entity"), QStringLiteral("ab")},
         QStringLiteral("Entidade contábil inválida: \"ab\" (informe o código numérico da entidade)")},
        {base + march + entity + QStringList{QStringLiteral("--unit"), QStringLiteral("../ESCAPE")},
         QStringLiteral("Unidade gestora inválida: \"../ESCAPE\" (informe os 6 dígitos do código da unidade gestora)")},
        {base + march + entity + QStringList{QStringLiteral("--unit"), QStringLiteral("1' OR '1")},
         QStringLiteral("Unidade gestora inválida: \"1' OR '1\" (informe os 6 dígitos do código da unidade gestora)")},
        {base + march + entity + QStringList{QStringLiteral("--unit"), QStringLiteral("2010011")},
         QStringLiteral("Unidade gestora inválida: \"2010011\" (informe os 6 dígitos do código da unidade gestora)")},
        {base + march + entity + QStringList{QStringLiteral("sobra")}, QStringLiteral("Argumento não esperado: sobra")},
        {base + march + entity + QStringList{QStringLiteral("--initial"), QStringLiteral("--no-initial")},
         QStringLiteral("As opções --initial e --no-initial se contradizem: use só uma")},
        {base + march + entity + QStringList{QStringLiteral("--chart"), QStringLiteral("--no-chart")},
         QStringLiteral("As opções --chart e --no-chart se contradizem: use só uma")},
        {base + march + entity + QStringList{QStringLiteral("--on-multiple-cheques"), QStringLiteral("talvez")},
         QStringLiteral("Valor desconhecido para --on-multiple-cheques: \"talvez\" (use stop ou continue)")},
        {base + march + entity + QStringList{QStringLiteral("--mes")}, QStringLiteral("Opção desconhecida: mes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const test::CliResult result = exportCommand(c.arguments);
        // Every case in the table is a usage error, so all share status 64.
        EXPECT_EQ(result.exitCode, 64);
        // section(u'\n', 0, 0) takes the error stream up to its first line break, so the problem
        // line must come before the usage text.
        EXPECT_EQ(result.err.section(u'\n', 0, 0), c.firstLine);
        EXPECT_TRUE(result.err.contains(QStringLiteral("Uso: kvbzu-cli export [opções]"))) << result.err.toStdString();
    }
    // Nothing was written anywhere, nor the unit saved.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    // The "../ESCAPE" unit must not have produced a file or folder in the installation that
    // carries that text in its name.
    EXPECT_TRUE(QDir(install()).entryList({QStringLiteral("*ESCAPE*")}).isEmpty());
}

// An unknown entity and a folder without Vora.ini both stop the run with status 2. The first
// reports on standard output and writes no file. The second reports on the error stream.
TEST_F(ExportCommandTest, EntityAndInstallationProblemsAreExplained)
{
    const QString out = install() + QStringLiteral("/entidade/");
    QDir().mkpath(out);
    const QStringList march{QStringLiteral("--month"), QStringLiteral("03"), QStringLiteral("--out"), out};

    const test::CliResult noEntity =
        exportCommand(QStringList{QStringLiteral("--install"), install(), QStringLiteral("--entity"), QStringLiteral("99")}
                      + march);
    EXPECT_EQ(noEntity.exitCode, 2);
    EXPECT_TRUE(noEntity.out.contains(QStringLiteral("A Entidade Contábil 99 não está cadastrada!")))
        << noEntity.out.toStdString();
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());

    QTemporaryDir empty;
    // The expected message quotes the absolute path of the missing Vora.ini, so the test builds
    // that path the same way.
    const QString voraIni = QDir(empty.path()).absoluteFilePath(QStringLiteral("Vora.ini"));
    const test::CliResult noVoraIni = exportCommand(
        QStringList{QStringLiteral("--install"), empty.path(), QStringLiteral("--entity"), QStringLiteral("1")} + march);
    EXPECT_EQ(noVoraIni.exitCode, 2);
    EXPECT_TRUE(noVoraIni.err.contains(QStringLiteral("O arquivo de configuração \"%1\" não existe.").arg(voraIni)))
        << noVoraIni.err.toStdString();
}

// December exports without findings, and every export file gets a line holding its number, its
// name, its count and a status text.
TEST_F(ExportCommandTest, EachFileIsPrintedWithItsCodeLinesAndLegend)
{
    const QString out = install() + QStringLiteral("/linhas/");
    QDir().mkpath(out);
    const test::CliResult result = exportCommand({QStringLiteral("--install"), install(), QStringLiteral("--entity"),
                                                QStringLiteral("1"), QStringLiteral("--month"), QStringLiteral("12"),
                                                QStringLiteral("--out"), out});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("3 110301122012Orcamento.txt 0 Nenhuma Informação Encontrada")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1 110301122012DadosEstatisticos.txt 1 Gerado com Sucesso")));
    // The files are listed in the run's order.
    EXPECT_LT(result.out.indexOf(QStringLiteral("Orcamento.txt")), result.out.indexOf(QStringLiteral("Decretos.txt")));
    EXPECT_LT(result.out.indexOf(QStringLiteral("Decretos.txt")), result.out.indexOf(QStringLiteral("AgentePolitico.txt")));
}

} // namespace

// With --package, a month that exports cleanly also writes one zip into the output folder. The
// zip's full path is printed after "Pacote gerado: ".
TEST_F(ExportCommandTest, PackageOptionWritesTheMonthsPackageBesideTheFiles)
{
    const QString out = install() + QStringLiteral("/pacote/");
    QDir().mkpath(out);
    const test::CliResult result = exportCommand({QStringLiteral("--install"), install(), QStringLiteral("--entity"),
                                                  QStringLiteral("1"), QStringLiteral("--month"), QStringLiteral("02"),
                                                  QStringLiteral("--out"), out, QStringLiteral("--package")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList zips = QDir(out).entryList({QStringLiteral("*.zip")}, QDir::Files);
    // Exactly one zip: the package sits beside the month's files and no second package is written.
    ASSERT_EQ(zips.size(), 1);
    EXPECT_TRUE(result.out.contains(QStringLiteral("Pacote gerado: ") + out + zips.first())) << result.out.toStdString();
    EXPECT_TRUE(zips.first().endsWith(QStringLiteral("022012Pacote.zip"))) << zips.first().toStdString();
}
