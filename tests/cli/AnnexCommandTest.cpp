#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

struct AnnexCommandResult {
    int exitCode = -1;
    QString err;
};

AnnexCommandResult annexCommand(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu-cli"),
              QStringList{QStringLiteral("annex")} + arguments);
    AnnexCommandResult result;
    if (!cli.waitForFinished(120000))
        return result;
    result.exitCode = cli.exitCode();
    result.err = QString::fromUtf8(cli.readAllStandardError());
    return result;
}

TEST(AnnexCommandTest, WrongUsageEndsWith64BeforeTheDatabaseIsOpened)
{
    const QStringList json{QStringLiteral("--json"), QStringLiteral("/nonexistent/a.json")};
    const QStringList cases[] = {
        QStringList{"--annex", "IV"} + json,                         // no month
        QStringList{"--month", "13", "--annex", "IV"} + json,        // no such month
        QStringList{"--month", "03", "--annex", "XIV"} + json,       // no such annex
        QStringList{"--month", "03", "--annex", "IV"},               // neither --pdf nor --json
        QStringList{"--month", "03", "--annex", "IV", "--option", "1"} + json,   // not an option of Annex IV
        QStringList{"--month", "03", "--annex", "IV", "--basis", "x"} + json,    // no such basis
        QStringList{"--month", "03", "--annex", "II", "--destination", "1", "--by-entity"} + json,
        QStringList{"--month", "03", "--annex", "IV", "--entity", "1a"} + json,
        QStringList{"--month", "03", "--annex", "IV", "--vinculo-grupo", "0'1"} + json,
    };
    for (const QStringList& arguments : cases)
        EXPECT_EQ(annexCommand(arguments).exitCode, 64) << arguments.join(u' ').toStdString();
}

TEST(AnnexCommandTest, EntriesThatOnlyInformStopWith2)
{
    const AnnexCommandResult result = annexCommand(
        {"--month", "03", "--annex", "XIII", "--json", "/nonexistent/a.json", "--install", "/nonexistent"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(QStringLiteral("EM DESENVOLVIMENTO"))) << result.err.toStdString();
}

TEST(AnnexCommandTest, AnnexIVWritesJsonAndPdfWithTheYearsResolution)
{
    test::TestDatabase db(QStringLiteral("2010"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, VINGRUPO, VINCODIGO, SALDOINICIAL) "
                          "VALUES ('BC2', 2, '312101', '002', '100', 300.25)"));
    db.sql(QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC2', '2010-01-01', 300.25, 0)"));
    db.connection().close();
    const QString json = db.folder() + QStringLiteral("anexo.json");
    const QString pdf = db.folder() + QStringLiteral("anexo.pdf");

    const AnnexCommandResult result =
        annexCommand({"--install", db.folder(), "--month", "02", "--annex", "iv", "--entity", "02", "--basis", "paga",
                      "--json", json, "--pdf", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFile(pdf).size() > 0);

    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(root.value("annex").toString(), u"IV");
    const QJsonObject header = root.value("header").toObject();
    EXPECT_EQ(header.value("ppresolucao").toString(), u"Anexos - Resolução nº 905/2009");
    EXPECT_EQ(header.value("ppEntidade").toString(), u"Entidade: CAMARA MUNICIPAL");
    EXPECT_EQ(header.value("LReferencia").toString(), u"Referência : FEVEREIRO DE 2010");
    EXPECT_TRUE(header.value("ppVinc").isNull());
    EXPECT_TRUE(header.value("ppLGestor").isNull());

    const QJsonArray rows = root.value("rows").toArray();
    ASSERT_FALSE(rows.isEmpty());
    const QJsonObject first = rows.first().toObject();
    EXPECT_EQ(first.value("band").toString(), u"detail");
    EXPECT_EQ(first.value("dataset").toString(), u"qrReceita");
    EXPECT_EQ(first.value("Nome_Conta").toString(), u"ORÇAMENTÁRIO");
    bool balanceFound = false;
    for (const QJsonValue& row : rows) {
        const QJsonObject r = row.toObject();
        if (r.value("dataset").toString() == u"qrReceita" && r.value("balco").toString() == u"251105") {
            balanceFound = true;
            EXPECT_TRUE(r.value("Valor2").isDouble());
            EXPECT_EQ(r.value("Valor2").toDouble(), 300.25);
        }
    }
    EXPECT_TRUE(balanceFound);
    EXPECT_EQ(root.value("totals").toObject().value("pprecmes").toDouble(), 300.25);
}

} // namespace
