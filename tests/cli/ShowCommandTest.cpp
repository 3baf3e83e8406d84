/*
 * Runs `kvbzu-cli show` on a managers' file written by hand and checks that it prints each record
 * field by field and marks fields that break the layout. It also checks selection by --line and
 * --position, the JSON form, and the exit statuses: 0 when nothing shown is marked, 1 when
 * something is, 2 when the file or selection cannot be shown, and 64 for wrong usage.
 */
#include "cli/CliRun.h"
#include "export/files/ExportFileLayouts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

test::CliResult show(const QStringList& arguments)
{
    return test::runCli(QStringLiteral("show"), arguments);
}

// A managers' file (file 40) of two records: the second with a letter in the
// CPF and an impossible start date.
class ShowCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("201001032011Gestor.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both records are 32 characters wide, the layout width checked at the start of the first
        // test.
        file.write("00000012345678901010320111000000\r\n"
                   "00000012345X78901310220111000000\r\n");
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(ShowCommandTest, PrintsEveryFieldByNameAndMarksTheBadOnes)
{
    ASSERT_EQ(exportFileLayout(40).width(), 32);
    const test::CliResult all = show({path});
    EXPECT_EQ(all.exitCode, 1) << all.err.toStdString();
    const QStringList lines = all.out.split(u'\n', Qt::SkipEmptyParts);
    // One header line, then for each of the two records a "Linha" line and five field lines.
    ASSERT_EQ(lines.size(), 1 + 2 * 6);
    EXPECT_EQ(lines.at(0), QStringLiteral("40. 201001032011Gestor.txt: 2 registros, 1 com marcas (leiaute de 32 posições)"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Linha 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("    2      7-17  (11) CPF do Gestor = [12345678901]"));
    EXPECT_EQ(lines.at(10), QStringLiteral("!   3     18-25   (8) Data de Início = [31022011] -> data inválida: o formato é ddmmaaaa"));

    const test::CliResult first = show({path, QStringLiteral("--line"), QStringLiteral("1")});
    EXPECT_EQ(first.exitCode, 0);
    const test::CliResult cpf = show({path, "--line", "2", "--position", "10"});
    EXPECT_EQ(cpf.exitCode, 1);
    EXPECT_TRUE(cpf.out.endsWith(
        QStringLiteral("Linha 2\n!   2      7-17  (11) CPF do Gestor = [12345X78901] -> campo numérico com caracteres "
                       "que não são algarismos\n")))
        << cpf.out.toStdString();
}

TEST_F(ShowCommandTest, JsonHoldsEveryField)
{
    const test::CliResult result = show({path, QStringLiteral("--json"), QStringLiteral("--line"), QStringLiteral("2")});
    EXPECT_EQ(result.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(root.value("number").toInt(), 40);
    EXPECT_EQ(root.value("records").toInt(), 2);
    const QJsonArray lines = root.value("lines").toArray();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0)["line"].toInt(), 2);
    // Index 2 is the third field, the start date at columns 18 to 25.
    const QJsonObject date = lines.at(0)["fields"].toArray().at(2).toObject();
    EXPECT_EQ(date.value("key").toString(), QStringLiteral("data_de_inicio"));
    EXPECT_EQ(date.value("name").toString(), QStringLiteral("Data de Início"));
    EXPECT_EQ(date.value("first").toInt(), 18);
    EXPECT_EQ(date.value("width").toInt(), 8);
    EXPECT_EQ(date.value("content").toString(), QStringLiteral("31022011"));
    EXPECT_FALSE(date.value("problem").toString().isEmpty());
}

TEST_F(ShowCommandTest, ExitCodesOfWhatCannotBeShown)
{
    const QString other = dir.filePath(QStringLiteral("notas.txt"));
    // An empty file with a name unlike an export file's, expected to be refused with status 2 and
    // named in the error.
    QFile(other).open(QIODevice::WriteOnly);
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{}, 64},
        {{path, path}, 64},
        {{path, "--line", "0"}, 64},
        {{path, "--line", "x"}, 64},
        {{path, "--position", "3"}, 64},
        {{path, "--bogus"}, 64},
        {{other}, 2},
        {{dir.filePath(QStringLiteral("201001032011Empenhos.txt"))}, 2},
        {{path, "--line", "3"}, 2},
        {{path, "--line", "1", "--position", "33"}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(c.arguments).exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
    EXPECT_TRUE(show({other}).err.contains(QStringLiteral("notas.txt")));
}

} // namespace
