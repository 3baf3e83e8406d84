/*
 * Runs the annex command of kvbzu-cli through test::runCli and checks its exit codes, its standard
 * error, and the JSON and PDF files it writes. Wrong usage ends with 64 and the usage text. An
 * annex that is still in development, an unknown account or a refused statement ends with 2 and
 * writes no file. A successful run ends with 0. AnnexListingCommandTest builds one shared database
 * for all its cases, and each case gives the arguments of one listing together with the detail-row
 * count, totals and header texts expected in the JSON.
 */
#include "annexes/CommitmentListFixture.h"
#include "cli/CliRun.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

using namespace kvbzu;

namespace {

// Every test here goes through this helper, which fixes the subcommand to "annex".
test::CliResult annexCommand(const QStringList& arguments)
{
    return test::runCli(QStringLiteral("annex"), arguments);
}

TEST(AnnexCommandTest, WrongUsageEndsWith64BeforeTheDatabaseIsOpened)
{
    // Each case names a JSON output, so a missing output is never why these fail except in the
    // case that leaves it out. The path does not exist and most cases give no --install, so a 64
    // here shows the arguments were refused before any database work.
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
        // The options of the listings: each annex takes its own, with the values README names.
        QStringList{"--month", "03", "--annex", "VII", "--option", "2"} + json,
        QStringList{"--month", "03", "--annex", "VII", "--all-years", "yes"} + json,
        QStringList{"--month", "03", "--annex", "VIII", "--hide-cancellations", "sim"} + json,
        QStringList{"--month", "03", "--annex", "VIII", "--types", "both"} + json,
        QStringList{"--month", "03", "--annex", "IX", "--types", "all"} + json,
        QStringList{"--month", "03", "--annex", "IX", "--option", "1"} + json,
        QStringList{"--month", "03", "--annex", "X", "--all-years", "yes"} + json,
        QStringList{"--month", "03", "--annex", "XII", "--all-years", "1"} + json,
        QStringList{"--month", "03", "--annex", "XII", "--hide-cancellations", "yes"} + json,
    };
    // Every case must end with 64 and print the usage line; the arguments are streamed so a
    // failing case can be identified.
    for (const QStringList& arguments : cases) {
        const test::CliResult result = annexCommand(arguments);
        EXPECT_EQ(result.exitCode, 64) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("Uso: kvbzu-cli annex"))) << result.err.toStdString();
    }
}

TEST(AnnexCommandTest, EntriesThatOnlyInformStopWith2)
{
    const test::CliResult result = annexCommand(
        {"--month", "03", "--annex", "XIII", "--json", "/nonexistent/a.json", "--install", "/nonexistent"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(QStringLiteral("EM DESENVOLVIMENTO"))) << result.err.toStdString();
}

TEST(AnnexCommandTest, AnnexIVWritesJsonAndPdfWithTheYearsResolution)
{
    // A database of 2010 with entity 2 and bank account BC2, which has an opening balance of
    // 300.25 and a credit posting of 300.25 on the first of January.
    test::TestDatabase db(QStringLiteral("2010"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, VINGRUPO, VINCODIGO, SALDOINICIAL) "
                          "VALUES ('BC2', 2, '312101', '002', '100', 300.25)"));
    db.sql(QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC2', '2010-01-01', 300.25, 0)"));
    // The test's own connection is closed before the command runs in its own process against the
    // same database.
    db.connection().close();
    const QString json = db.folder() + QStringLiteral("anexo.json");
    const QString pdf = db.folder() + QStringLiteral("anexo.pdf");

    // Lowercase "iv", "02" and "paga" are given on purpose; the JSON must still name the annex
    // "IV" and the header must name entity 2.
    const test::CliResult result =
        annexCommand({"--install", db.folder(), "--month", "02", "--annex", "iv", "--entity", "02", "--basis", "paga",
                      "--json", json, "--pdf", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFile(pdf).size() > 0);

    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(root.value("annex").toString(), u"IV");
    const QJsonObject header = root.value("header").toObject();
    // For a 2010 database the expected resolution text is the 905/2009 one, and month 02 gives
    // "FEVEREIRO DE 2010". A null value marks a header label that is hidden or empty.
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
        // Only the qrReceita row with balco 251105 must carry the 300.25 balance, as a JSON number
        // rather than text.
        if (r.value("dataset").toString() == u"qrReceita" && r.value("balco").toString() == u"251105") {
            balanceFound = true;
            EXPECT_TRUE(r.value("Valor2").isDouble());
            EXPECT_EQ(r.value("Valor2").toDouble(), 300.25);
        }
    }
    EXPECT_TRUE(balanceFound);
    // The month total matches the single 300.25 balance, as BC2 holds no other posting.
    EXPECT_EQ(root.value("totals").toObject().value("pprecmes").toDouble(), 300.25);
}

// Cash postings, commitments with their payments and apportionments, and
// decrees with their credit movements, all of March 2012.
class AnnexListingCommandTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so every case below reads the same data; no case may change
    // it. Statements run in list order, and the cash postings, apportionments and decree movements
    // all refer to accounts and fiches inserted earlier in the list or by fillCommitmentListData.
    static void SetUpTestSuite()
    {
        db_ = std::make_unique<test::TestDatabase>();
        test::fillCommitmentListData(*db_);
        for (const char* statement : {
                 // Cash: a cash account and a bank account.
                 "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BANCO, VINGRUPO, VINCODIGO) "
                 "VALUES ('CX1', 1, '311101', '000', '001', '100')",
                 "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BANCO, VINGRUPO, VINCODIGO) "
                 "VALUES ('BC1', 1, '311201', '001', '001', '200')",
                 "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT, NOME) VALUES ('BC1', '2012-01-02', 5000, 0, 'ABERTURA')",
                 "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT, NOME) VALUES ('CX1', '2012-02-10', 200, 0, 'RECEITA')",
                 "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT, NOME) VALUES ('BC1', '2012-03-05', 0, 700, 'PAGAMENTO')",
                 "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT, NOME) VALUES ('CX1', '2012-03-06', 30, 0, 'RECEITA')",
                 // Payments apportioned to commitments 1 and 4 (budget) and 5
                 // (extra-budget); one document is a discount.
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (1, NULL, 'BC1', '000123', '2012-03-05', 400, 15)",
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (4, 1, 'BC1', 'Descon-77', '2012-03-22', 120, 15)",
                 "INSERT INTO RATEIO_PAGAMENTO (PKEMP, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
                 "VALUES (5, NULL, 'CX1', '000124', '2012-03-01', 90, NULL)",
                 // Decrees: D1 supplementary and special, D2 of another law, D3 without movement.
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (1, 1, 'N', 1000, 'OR', 'N')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (2, 1, 'N', 0, 'OR', '')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (4, 1, 'N', 3000, 'ES', 'S')",
                 "INSERT INTO PARAMORC (LEI, DTLEI, PERCE) VALUES ('100/2011', '2011-12-01', 20)",
                 "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, TOTOR) VALUES (10, 1, 'N', 10000)",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D1', '2012-03-05', '100/2011', '2011-12-01')",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D2', '2012-03-10', '200/2012', '2012-03-01')",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D3', '2012-03-20', '100/2011', '2011-12-01')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D1', 1, 100, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D1', 1, -30, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (2, 'D1', 2, 70, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (4, 'D2', 4, 200, '2012-03-10')",
             })
            db_->sql(QString::fromUtf8(statement));
        // Closed after filling so the test process holds no open connection while each command
        // runs.
        db_->connection().close();
    }
    static void TearDownTestSuite() { db_.reset(); }

    // Static so SetUpTestSuite and TearDownTestSuite can build and free it; it is null outside the
    // suite.
    static std::unique_ptr<test::TestDatabase> db_;
};

std::unique_ptr<test::TestDatabase> AnnexListingCommandTest::db_;

TEST_F(AnnexListingCommandTest, OptionsChooseTheRowsTheJsonAndPdfCarry)
{
    // One listing run: its extra arguments and what its JSON must carry.
    const struct Case {
        QStringList arguments;
        // Only rows whose band is "detail" are counted; other bands are ignored.
        int detailRows;
        // Worked numbers. Annex VII opens at 5000 on BC1 plus 200 on CX1, both before March, so
        // 5200, and 5200 − 700 + 30 gives 4530. With CX1 alone it is 200 + 30 = 230. Annex IX
        // budget is 400 + 120 = 520 and extra-budget is 90, so both types give 610. pSUPLEM shows
        // 20% of the 10000 in RECDIS.
        QList<QPair<QString, double>> totals;
        QList<QPair<QString, QString>> header; // a null text: a label hidden or empty
    } cases[] = {
        // Previous balance 5200, the posting of 700 paid and of 30 received, next 4530.
        {{"--annex", "VII"}, 2, {{"SaldoAnterior", 5200}, {"SaldoSeguinte", 4530}},
         {{"LReferencia", "Referência : MARÇO DE 2012"}, {"lblPeriodo", "DEMONSTRATIVO DA CONTA CAIXA"}}},
        // Cash accounts only.
        {{"--annex", "VII", "--option", "1"}, 1, {{"SaldoAnterior", 200}, {"SaldoSeguinte", 230}}, {}},
        // The annulment of 200 is listed and reduces the totals, or hidden.
        {{"--annex", "VIII"}, 3, {{"VADEM", 600.25}, {"VAPAG", 120}, {"APAGAR", 480.25}}, {}},
        {{"--annex", "VIII", "--hide-cancellations", "yes"}, 2, {{"VADEM", 800.25}, {"VAPAG", 120}, {"APAGAR", 680.25}},
         {}},
        // The discount document ("Descon-77") carries no discount.
        {{"--annex", "IX"}, 2, {{"VAPAG", 520}, {"DESCO", 15}}, {{"TIPO", "ORÇAMENTÁRIA"}}},
        {{"--annex", "IX", "--types", "extra"}, 1, {{"VAPAG", 90}, {"DESCO", 0}}, {{"TIPO", "EXTRA ORÇAMENTÁRIA"}}},
        {{"--annex", "IX", "--types", "both"}, 3, {{"VAPAG", 610}, {"DESCO", 15}}, {{"TIPO", QString()}}},
        {{"--annex", "IX", "--types", "none"}, 3, {{"VAPAG", 610}, {"DESCO", 15}}, {{"TIPO", "Orçamentário"}}},
        // One line per decree of the month, D3 with empty amounts.
        {{"--annex", "X"}, 3, {{"ANULACAO", 100}, {"EXCESSO", 0}, {"EXTRA_EXCESSO", 70}, {"CREDITO", 200}},
         {{"pLEI", "100/2011"}, {"pSUPLEM", "20%   ( 2.000,00 )"},
          {"ppSuplementado", "TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: 70  ( 1,75% )"}}},
        // Remains to pay, with the extra-budget ones of account 3211 when all years are asked.
        {{"--annex", "XII"}, 3, {{"VADEM", 1800.25}, {"APAGAR", 1080.25}}, {{"LReferencia", "Exercício : 2012"}}},
        {{"--annex", "XII", "--all-years", "yes"}, 4, {{"VADEM", 1890.25}, {"APAGAR", 1170.25}}, {}},
        {{"--annex", "XII", "--all-years", "no", "--vinculo-grupo", "002"}, 1, {{"VADEM", 500}, {"APAGAR", 500}}, {}},
        {{"--annex", "VIII", "--vinculo-grupo", "001"}, 2, {{"VADEM", 100.25}},
         {{"ppVinc", "VINGRUPO = 001 VINCODIGO = "}}},
    };
    // All cases write to the same two paths inside the shared database folder.
    const QString json = db_->folder() + QStringLiteral("anexo.json");
    const QString pdf = db_->folder() + QStringLiteral("anexo.pdf");
    for (const Case& c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        // Files from the previous case are deleted first, so each check reads only what this run
        // wrote.
        QFile::remove(json);
        QFile::remove(pdf);
        const test::CliResult result = annexCommand(
            QStringList{"--install", db_->folder(), "--month", "03", "--json", json, "--pdf", pdf} + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << name << result.err.toStdString();
        QFile pdfFile(pdf);
        ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly)) << name;
        // A PDF file begins with "%PDF-", so the first five bytes show the file really is a PDF.
        EXPECT_TRUE(pdfFile.read(5) == "%PDF-") << name;

        QFile jsonFile(json);
        ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly)) << name;
        const QJsonObject root = QJsonDocument::fromJson(jsonFile.readAll()).object();
        int details = 0;
        // The boolean comparison adds 1 for each detail row and 0 for any other row.
        for (const QJsonValue& row : root.value("rows").toArray())
            details += row.toObject().value("band").toString() == u"detail";
        EXPECT_EQ(details, c.detailRows) << name;
        const QJsonObject totals = root.value("totals").toObject();
        for (const auto& [field, amount] : c.totals)
            EXPECT_EQ(totals.value(field).toDouble(-1), amount) << name << ' ' << field.toStdString();
        const QJsonObject header = root.value("header").toObject();
        for (const auto& [label, text] : c.header) {
            // A null expected text requires the header label to be null in the JSON; any other
            // text must match exactly.
            if (text.isNull())
                EXPECT_TRUE(header.value(label).isNull()) << name << ' ' << label.toStdString();
            else
                EXPECT_EQ(header.value(label).toString(), text) << name << ' ' << label.toStdString();
        }
    }
}

// A choice the database does not know, or a statement it refuses, ends with
// exit 2 and a message in Portuguese; nothing is written.
TEST_F(AnnexListingCommandTest, RefusedChoicesAndStatementsWriteNothing)
{
    const QString json = db_->folder() + QStringLiteral("recusado.json");
    const test::CliResult unknownAccount = annexCommand(
        {"--install", db_->folder(), "--month", "03", "--annex", "I", "--account", "9999", "--json", json});
    EXPECT_EQ(unknownAccount.exitCode, 2);
    EXPECT_TRUE(unknownAccount.err.contains(QStringLiteral("Atenção: Conta bancária não encontrada: 9999")))
        << unknownAccount.err.toStdString();
    EXPECT_FALSE(QFile::exists(json));

    // A column the installation's database lacks: the report, the cause and
    // the engine's text naming the column.
    test::TestDatabase old;
    // A fresh database with VINCODIGO dropped from RECDIS, so that Annex V filtered by vinculo
    // hits a column the database lacks.
    old.sql(QStringLiteral("ALTER TABLE RECDIS DROP VINCODIGO"));
    old.connection().close();
    const QString oldJson = old.folder() + QStringLiteral("anexo.json");
    const test::CliResult refused = annexCommand({"--install", old.folder(), "--month", "03", "--annex", "V",
                                                  "--vinculo-grupo", "001", "--vinculo-codigo", "001", "--json", oldJson});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Erro: O ANEXO V (Demonstrativo da Execução da Receita "
                                                      "Orçamentária) não foi emitido.\n\nO banco de dados recusou")))
        << refused.err.toStdString();
    // The text after the "Detalhe do banco de dados: " marker is the engine's own message, and it
    // must name the missing column.
    EXPECT_TRUE(refused.err.section(QStringLiteral("Detalhe do banco de dados: "), 1).contains(QStringLiteral("VINCODIGO")))
        << refused.err.toStdString();
    // The error must carry the engine's real text rather than this fallback wording.
    EXPECT_FALSE(refused.err.contains(QStringLiteral("without a message"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(oldJson));
}

} // namespace
