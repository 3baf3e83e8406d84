/*
 * Runs the kvbzu-cli history, diff and package commands against a test database whose run history
 * is written through RunHistory, not by an export. Each case's SetUp appends two March 2011 runs
 * by "ana". They differ only in file 41's content, and the second run's files are left in saida/,
 * beside a LOG_ERROS.XML in the installation that a package must carry. The cases list and compare
 * the runs, build, verify and tamper with a month package, and check exit statuses 0, 1, 2 and 64.
 * A last test, run only with server tests enabled, starts three exports at once on one folder.
 */
#include "cli/CliRun.h"
#include "export/ExportFiles.h"
#include "export/MonthPackage.h"
#include "export/RunHistory.h"
#include "export/RunPrerequisites.h"
#include "support/TestDatabase.h"
#include "util/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// kvbzu-cli with the command as the first argument.
test::CliResult cli(const QStringList& arguments)
{
    // The first element is the command and the rest its arguments. Callers must pass a list that
    // is not empty.
    return test::runCli(arguments.first(), arguments.mid(1));
}

// An installation whose history holds two runs of March by "ana": the
// second one, after a fix, changed one record of file 41; the folder
// "saida" holds the second run's files.
class HistoryCommandTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};
    QString out = db.folder() + QStringLiteral("saida/");
    // "201001" + "03" + "2011": the unit, month and year that writeRun gives every run. It is the
    // name prefix of every file written and of the expected package.
    QString prefix = QStringLiteral("201001032011");

    void SetUp() override
    {
        QDir().mkpath(out);
        // The order matters. The runs are appended as runs 1 and 2, and both write the same paths,
        // so the folder ends up holding the 11:00 run's bytes, "000000000007" in file 41.
        writeRun(QTime(10, 0), "000000000005");
        writeRun(QTime(11, 0), "000000000007");
        // The package test expects this file inside the zip, so it must exist before any case
        // runs.
        QFile log(db.installation().fileInFolder(QStringLiteral("LOG_ERROS.XML")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("<DATAPACKET/>");
    }

    // Writes one file per kExportFiles entry, each "REGISTRO\r\n" except file 41, which gets
    // `statistics`. It records each file in the run, then appends the run to the history together
    // with all the paths.
    void writeRun(const QTime& time, const QByteArray& statistics)
    {
        RunRecord run = RunRecord::started(QDateTime(QDate(2011, 4, 1), time), QStringLiteral("ana"));
        run.fiscalYear = QStringLiteral("2011");
        run.settings.applyMonthDefaults(3);
        run.settings.unit = QStringLiteral("201001");
        run.settings.entity = QStringLiteral("1");
        run.settings.outputFolder = out;
        run.outcome = QStringLiteral("written");
        QStringList paths;
        for (const ExportFileInfo& info : kExportFiles) {
            const QString path = out + prefix + info.name();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(info.number == 41 ? statistics : QByteArray("REGISTRO\r\n"));
            // The file is closed so the written bytes are on disk before its path is recorded with
            // RunFile::ofFile.
            file.close();
            run.files.append(RunFile::ofFile(info.number, path));
            paths.append(path);
        }
        RunHistory::of(db.installation()).append(run, paths);
    }

    QStringList install() const { return {QStringLiteral("--install"), db.folder()}; }
};

TEST_F(HistoryCommandTest, HistoryListsTheRunsAndDiffShowsTheChangedRecord)
{
    const test::CliResult history = cli(QStringList{QStringLiteral("history")} + install());
    ASSERT_EQ(history.exitCode, 0) << history.err.toStdString();
    // Empty parts are skipped so that a trailing newline does not count as a line. Two lines are
    // expected because two runs were written.
    const QStringList lines = history.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("2;2011-04-01 11:00:00;ana;03/2011;1;201001;SNN;41;0;0;written;;")))
        << lines.at(1).toStdString();
    // No run belongs to month 4, so the listing prints nothing on standard output.
    EXPECT_EQ(cli(QStringList{QStringLiteral("history"), QStringLiteral("--month"), QStringLiteral("4")} + install()).out,
              QString());

    const test::CliResult diff =
        cli(QStringList{QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("--records")} + install());
    // Diff exits with 1 when the two runs differ and with 0 when they match, as the 2-against-2
    // call below checks.
    EXPECT_EQ(diff.exitCode, 1) << diff.err.toStdString();
    EXPECT_EQ(diff.out.split(u'\n').mid(1, 4),
              (QStringList{QStringLiteral("41;201001032011DadosEstatisticos.txt;alterado;0;0;1"),
                           QStringLiteral("  ~ linha 1 -> 1 (campos 2)"), QStringLiteral("    antes:  000000000005"),
                           QStringLiteral("    depois: 000000000007")}));
    EXPECT_EQ(cli(QStringList{QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("2")} + install()).exitCode, 0);
    const test::CliResult missing = cli(QStringList{QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("9")} + install());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Geração 9 não encontrada no histórico."))) << missing.err.toStdString();
    // Diff needs two run numbers, so giving one is a usage error.
    EXPECT_EQ(cli(QStringList{QStringLiteral("diff"), QStringLiteral("2")} + install()).exitCode, 64);
}

TEST_F(HistoryCommandTest, PackageOfAFolderCarriesItsRunAndVerifies)
{
    const test::CliResult package =
        cli(QStringList{QStringLiteral("package"), out, QStringLiteral("--month"), QStringLiteral("03")} + install());
    ASSERT_EQ(package.exitCode, 0) << package.err.toStdString() << package.out.toStdString();
    const QString zipPath = out + prefix + QStringLiteral("Pacote.zip");
    // The package is tied to run 2, the latest run, whose recorded files match the folder. The
    // printed path uses native separators.
    EXPECT_TRUE(package.out.contains(QStringLiteral("Pacote gerado: %1 (geração 2)").arg(QDir::toNativeSeparators(zipPath))))
        << package.out.toStdString();
    EXPECT_TRUE(ZipReader(zipPath).contains(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_TRUE(cli(QStringList{QStringLiteral("history")} + install()).out.contains(QStringLiteral(";201001032011Pacote.zip;")));

    const test::CliResult verified = cli({QStringLiteral("package"), QStringLiteral("--verify"), zipPath});
    EXPECT_EQ(verified.exitCode, 0);
    EXPECT_EQ(verified.out, QStringLiteral("Pacote confere com o manifesto: 41 arquivos.\n"));

    {
        QMap<QString, QByteArray> entries;
        {
            const ZipReader reader(zipPath);
            for (const QString& name : reader.names())
                entries.insert(name, reader.read(name));
        }
        // Changing one letter to a digit keeps the length but changes the hash, so only the
        // manifest's SHA-256 check can catch it.
        entries[prefix + QStringLiteral("Gestor.txt")] = "REGISTR0\r\n";
        ZipWriter tampered(zipPath);
        for (auto e = entries.cbegin(); e != entries.cend(); ++e)
            tampered.add(e.key(), e.value());
        tampered.commit();
    }
    const test::CliResult mismatch = cli({QStringLiteral("package"), QStringLiteral("--verify"), zipPath});
    EXPECT_EQ(mismatch.exitCode, 1);
    EXPECT_TRUE(mismatch.out.startsWith(prefix + QStringLiteral("Gestor.txt: conteúdo diferente do manifesto (SHA-256)")));

    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Verifying a .txt and packaging a month with no run both give 2. A missing month, a month out
    // of range or of three digits, and a unit of four digits give 64.
    const Case cases[] = {
        {{QStringLiteral("package"), QStringLiteral("--verify"), out + prefix + QStringLiteral("Gestor.txt")}, 2},
        {QStringList{QStringLiteral("package"), out, QStringLiteral("--month"), QStringLiteral("04")} + install(), 2},
        {QStringList{QStringLiteral("package"), out} + install(), 64},
        {QStringList{QStringLiteral("package"), out, QStringLiteral("--month"), QStringLiteral("13")} + install(), 64},
        {QStringList{QStringLiteral("package"), out, QStringLiteral("--month"), QStringLiteral("003")} + install(), 64},
        {QStringList{QStringLiteral("package"), out, QStringLiteral("--month"), QStringLiteral("03"),
                     QStringLiteral("--unit"), QStringLiteral("2010")} + install(), 64},
        {QStringList{QStringLiteral("history"), QStringLiteral("--month"), QStringLiteral("003")} + install(), 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(cli(c.arguments).exitCode, c.exitCode);
    }
}

TEST_F(HistoryCommandTest, APackageOfAFileEditedAfterItsRunIsRefusedNamingTheFile)
{
    {
        // Rewrites one file of run 2 after the run, so its content no longer matches what the
        // history recorded.
        QFile edited(out + prefix + QStringLiteral("Empenhos.txt"));
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("REGISTRO EDITADO\r\n");
    }
    const test::CliResult package =
        cli(QStringList{QStringLiteral("package"), out, QStringLiteral("--month"), QStringLiteral("03")} + install());
    EXPECT_EQ(package.exitCode, 2);
    EXPECT_TRUE(package.err.contains(QStringLiteral("o arquivo %1 foi alterado depois da geração")
                                         .arg(QDir::toNativeSeparators(out + prefix + QStringLiteral("Empenhos.txt")))))
        << package.err.toStdString();
    // The package is refused before anything is written, so no zip exists.
    EXPECT_FALSE(QFile::exists(out + prefix + QStringLiteral("Pacote.zip")));
}

TEST_F(HistoryCommandTest, AFolderThatIsNoInstallationAndAHistoryWithoutRunsAreSaid)
{
    // saida/ holds export files but no Vora.ini, so neither command can treat it as an
    // installation.
    const QString nowhere = db.folder() + QStringLiteral("saida");
    for (const QString& command : {QStringLiteral("history"), QStringLiteral("diff")}) {
        SCOPED_TRACE(command.toStdString());
        const QStringList runs = command == u"diff" ? QStringList{QStringLiteral("1"), QStringLiteral("2")} : QStringList();
        const test::CliResult result = cli(QStringList{command} + runs + QStringList{QStringLiteral("--install"), nowhere});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(QStringLiteral("a pasta não contém o Vora.ini"))) << result.err.toStdString();
    }

    const test::CliResult april =
        cli(QStringList{QStringLiteral("history"), QStringLiteral("--month"), QStringLiteral("04")} + install());
    // A month without runs is not an error: status 0, empty standard output, and the explanation
    // on the error stream.
    EXPECT_EQ(april.exitCode, 0);
    EXPECT_EQ(april.out, QString());
    EXPECT_EQ(april.err, QStringLiteral("O histórico não tem gerações do mês 04.\n"));

    test::TestDatabase fresh{QStringLiteral("2011")};
    const test::CliResult empty =
        cli({QStringLiteral("history"), QStringLiteral("--install"), fresh.folder()});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, QString());
    EXPECT_EQ(empty.err, QStringLiteral("O histórico não tem gerações.\n"));
}

TEST(WorkstationsTest, ThreeWorkstationsExportingOneMonthIntoOneFolderKeepEveryRunInTheHistory)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    // Server mode lets the three exports below reach the database at the same time.
    test::TestDatabase db(QStringLiteral("2011"), test::TestDatabase::Mode::Server);
    test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
    const QString out = db.folder() + QStringLiteral("saida/");
    QDir().mkpath(out);

    std::vector<std::unique_ptr<QProcess>> workstations;
    // All three processes start before any is waited on, so the exports overlap on the same folder
    // and history.
    for (int i = 0; i < 3; ++i) {
        // QProcess is a QObject and cannot be copied or moved, so the vector holds pointers.
        auto& cli = workstations.emplace_back(std::make_unique<QProcess>());
        cli->start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu-cli"),
                   {QStringLiteral("export"), QStringLiteral("--install"), db.folder(), QStringLiteral("--month"),
                    QStringLiteral("03"), QStringLiteral("--entity"), QStringLiteral("1"), QStringLiteral("--out"), out});
    }
    for (auto& cli : workstations) {
        ASSERT_TRUE(cli->waitForFinished(120000));
        EXPECT_EQ(cli->exitCode(), 0) << cli->readAllStandardError().toStdString();
    }

    const RunHistory::Contents history = RunHistory::of(db.installation()).read();
    EXPECT_EQ(history.runs.size(), 3);
    // A history line that could not be read would show that concurrent appends had interleaved.
    EXPECT_EQ(history.unreadableLines, 0);
    for (const RunRecord& run : history.runs)
        EXPECT_EQ(run.files.size(), kExportFileCount);
}

} // namespace
