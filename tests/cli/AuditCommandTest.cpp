/*
 * Runs the audit command of kvbzu-cli through test::runCli and checks its exit codes, its report
 * on standard output and its JSON file. Bad arguments end with 64. A month with differences ends
 * with 1, a consistent month ends with 0, and an unknown entity ends with 2. The faulty database
 * comes from fillAuditFaults, the same data the month-audit window tests use, so the three
 * differences found here match the three listed there.
 */
#include "audit/AuditFixture.h"
#include "cli/CliRun.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(AuditCommandTest, WrongUsageEndsWith64BeforeTheDatabaseIsOpened)
{
    // Every case points --install at a folder that does not exist, so a 64 shows the arguments
    // were refused before the database was opened.
    const QStringList cases[] = {
        QStringList{"--install", "/nonexistent"},                                  // no month
        QStringList{"--install", "/nonexistent", "--month", "13"},                 // no such month
        QStringList{"--install", "/nonexistent", "--month", "03", "--entity", "1a"},
        QStringList{"--install", "/nonexistent", "--month", "03", "extra"},
        QStringList{"--install", "/nonexistent", "--month", "03", "--unknown"},
    };
    for (const QStringList& arguments : cases) {
        const test::CliResult result = test::runCli(QStringLiteral("audit"), arguments);
        EXPECT_EQ(result.exitCode, 64) << arguments.join(u' ').toStdString() << "\n" << result.err.toStdString();
    }
}

TEST(AuditCommandTest, ListsEachFaultWithWhereToCorrectItAndEndsWith1)
{
    test::TestDatabase db;
    test::fillAuditFaults(db);
    // Closed before the command runs in its own process.
    db.connection().close();
    QTemporaryDir out;
    const QString json = out.filePath(QStringLiteral("audit.json"));
    const test::CliResult result = test::runCli(
        QStringLiteral("audit"), {"--install", db.folder(), "--month", "03", "--entity", "01", "--json", json});
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral(
        "    Lançamento 01/0002 de 06/03/2012: Débitos 80,00; Créditos 50,00; diferença 30,00\n")))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("    Empenho 10, parcela 1: Pago 120,00; Liquidado 100,00; diferença 20,00\n")));
    EXPECT_TRUE(result.out.contains(QStringLiteral("[OK] Anexo IV, despesa paga\n")));
    // The summary's count of 3 must agree with the differences summed over all checks in the JSON,
    // checked at the end of this test.
    EXPECT_TRUE(result.out.contains(QStringLiteral("Resultado: 3 diferença(s) encontrada(s).")));

    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(report.value("entity").toString(), QStringLiteral("01"));
    int differences = 0;
    for (const QJsonValue check : report.value("checks").toArray())
        differences += int(check.toObject().value("differences").toArray().size());
    EXPECT_EQ(differences, 3);
}

TEST(AuditCommandTest, ConsistentMonthEndsWith0AndUnreadableDatabaseWith2)
{
    test::TestDatabase db;
    db.connection().close();
    // An empty database has nothing to disagree, so the audit ends with 0. Entity 07 does not
    // exist in it, so the same database ends with 2 and a message naming the entity.
    EXPECT_EQ(test::runCli(QStringLiteral("audit"), {"--install", db.folder(), "--month", "03"}).exitCode, 0);
    const test::CliResult missing =
        test::runCli(QStringLiteral("audit"), {"--install", db.folder(), "--month", "03", "--entity", "07"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Entidade 07 não encontrada."))) << missing.err.toStdString();
}

} // namespace
