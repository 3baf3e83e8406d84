/*
 * Builds one demo installation for the year 2012 in a temporary folder and checks it from several
 * sides. SetUpTestSuite runs the install once and times it, and every test reads the same folder
 * through the static members. The tests check the configuration files and code tables, the row
 * counts and bounds of the database, the balances and apportionments the data must keep, and the
 * registers. They then check that a December export runs without stopping, that a second install
 * without replace is refused, and that replacing rebuilds identical data. DemoDatabase opens its
 * own connection per use and can hash the movement tables to compare two builds.
 */
#include "config/Installation.h"
#include "config/ProgramParameters.h"
#include "db/DatabaseCredentials.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "export/ExportRun.h"
#include "mappings/CodeTable.h"
#include "support/RecordingMessageService.h"
#include "util/Cpf.h"
#include "util/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kvbzu;

namespace {

// The CNPJ check digits, computed here on their own to judge the demo's suppliers.
bool cnpjValid(const QString& text)
{
    // Keeps only the digits, so a punctuated document is judged by its 14 digits and any other
    // count fails at once.
    QList<int> d;
    for (const QChar c : text) {
        if (c.isDigit())
            d.append(c.digitValue());
    }
    if (d.size() != 14)
        return false;
    // Each check digit weighs the digits before it from right to left with weights 2 to 9,
    // restarting at 2 after 9. For example, a sum of 100 leaves 1 (below 2) and gives 0, while 101
    // leaves 2 and gives 9.
    const auto digit = [&d](int count) {
        int sum = 0;
        int weight = 2;
        for (int i = count - 1; i >= 0; --i) {
            sum += d.at(i) * weight;
            weight = weight == 9 ? 2 : weight + 1;
        }
        return sum % 11 < 2 ? 0 : 11 - sum % 11;
    };
    // The first check digit covers the first 12 digits; the second covers those 12 plus the first
    // check digit.
    return d.at(12) == digit(12) && d.at(13) == digit(13);
}

// A connection of the test to the demo's database, closed when it goes.
class DemoDatabase {
public:
    explicit DemoDatabase(const QString& path)
    {
        // The counter gives each instance its own connection name, so two DemoDatabase objects
        // alive at once never share or remove each other's connection.
        static int counter = 0;
        name_ = QStringLiteral("DemoInstallationTest%1").arg(++counter);
        // The user and password come from the environment, so the test opens the file with the
        // same account the installer used.
        const DatabaseCredentials credentials = DatabaseCredentials::fromEnvironment();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name_);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.setDatabaseName(path);
        db.setUserName(credentials.user);
        db.setPassword(credentials.password);
        // EXPECT rather than ASSERT: a failed open is reported, and the later queries then fail
        // and are reported one by one.
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~DemoDatabase()
    {
        // Closes first, then removes. Queries made through query() must be gone before this runs,
        // which the tests ensure by declaring them after the DemoDatabase.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // Copying is deleted because two copies would each close and remove the same named connection.
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    QSqlQuery query(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        // A failing statement is reported but still returned, inactive, so the calling test
        // carries on and reports every wrong statement.
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return q;
    }
    QVariant value(const QString& sql) const
    {
        QSqlQuery q = query(sql);
        // Only the first column of the first row is read; with no row the result is a null
        // QVariant, which count() turns into 0.
        return q.next() ? q.value(0) : QVariant();
    }
    qint64 count(const QString& sql) const { return value(sql).toLongLong(); }

    // A digest of the ordered contents of the movement tables.
    QByteArray movementDigest() const
    {
        // Every statement sorts its rows, so two databases with equal contents give equal digests
        // regardless of the order in which the rows were inserted.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const QStringList statements = {
            QStringLiteral("SELECT PKEMP, PKEMPA, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, ELEMENTO, TPEM, LICIT, "
                           "NUMLIC, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG, CAST(PRODU AS VARCHAR(600)), CODLO_ANT "
                           "FROM DESPES ORDER BY PKEMP"),
            QStringLiteral("SELECT * FROM DESSUB ORDER BY PKEMP, NUMSUB"),
            QStringLiteral("SELECT * FROM RATEIO_PAGAMENTO ORDER BY ID"),
            QStringLiteral("SELECT * FROM RECEIT ORDER BY 1, 2, 3, 4, 5"),
            QStringLiteral("SELECT * FROM ORDCAI ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"),
            QStringLiteral("SELECT * FROM CONDIA ORDER BY SEQUENCIA"),
            QStringLiteral("SELECT * FROM DESALD ORDER BY 1, 2, 3, 4, 5"),
            QStringLiteral("SELECT * FROM KVBZU_AGENTEPOLITICO ORDER BY CODIGO"),
        };
        // The '|' after each value keeps neighbouring values apart: "1","23" and "12","3" hash
        // differently.
        for (const QString& sql : statements) {
            QSqlQuery q = query(sql);
            const int columns = q.record().count();
            while (q.next()) {
                for (int i = 0; i < columns; ++i)
                    hash.addData((q.value(i).toString() + u'|').toUtf8());
            }
        }
        return hash.result();
    }

private:
    QString name_;
};

// An unreadable or missing file gives an empty array, which then differs from any real content it
// is compared with.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One demo installation at scale 1 shared by the tests.
class DemoInstallationTest : public ::testing::Test {
protected:
    // The installation is built once for the whole suite; the time taken is kept for the first
    // test to judge.
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QElapsedTimer timer;
        timer.start();
        summary_ = DemoInstallation(options()).install();
        buildMilliseconds_ = timer.elapsed();
    }
    // Deleting the QTemporaryDir removes the folder and everything the installation wrote into it.
    static void TearDownTestSuite() { folder_.reset(); }

    static DemoOptions options(bool replace = false)
    {
        // The year is 2012, the third value is the scale of the class comment, and replace is off
        // unless asked for.
        return {folder_->path(), 2012, 1, replace};
    }
    static QString path(const QString& relative) { return QDir(folder_->path()).filePath(relative); }

    // The static members are shared by every test, so a test that replaces the installation leaves
    // its result to the tests that follow.
    static std::unique_ptr<QTemporaryDir> folder_;
    static DemoSummary summary_;
    static qint64 buildMilliseconds_;
};

std::unique_ptr<QTemporaryDir> DemoInstallationTest::folder_;
DemoSummary DemoInstallationTest::summary_;
qint64 DemoInstallationTest::buildMilliseconds_ = 0;

TEST_F(DemoInstallationTest, BuildsInSecondsWithItsConfigurationAndTheCourtsTables)
{
    // Scale 1 must build in under a minute.
    EXPECT_LT(buildMilliseconds_, 60000) << "scale 1 took " << buildMilliseconds_ << " ms";
    const QString separator = QDir::separator();
    const Installation installation(folder_->path());
    const IniFile vora = installation.voraIni();
    EXPECT_EQ(vora.readString(QStringLiteral("VORA"), QStringLiteral("Ano")), QStringLiteral("2012"));
    // No server key is written, so the database path alone names the database file.
    EXPECT_FALSE(vora.hasKey(QStringLiteral("VORA"), QStringLiteral("Servidor")));
    EXPECT_EQ(vora.readString(QStringLiteral("VORA"), QStringLiteral("Caminho_Base_Dados")),
              QDir::toNativeSeparators(path(QStringLiteral("VORA_8"))) + separator);
    // The database file is named after the year, VORA2012.FDB, inside the folder the installation
    // reports under key B.
    EXPECT_EQ(summary_.databasePath, installation.RetornaCaminho(QStringLiteral("B")) + QStringLiteral("VORA2012.FDB"));
    EXPECT_TRUE(QFile::exists(summary_.databasePath));

    const ProgramParameters parameters = ProgramParameters::of(installation);
    EXPECT_EQ(parameters.outputFolder(), QDir::toNativeSeparators(path(QStringLiteral("EXPORTA"))) + separator);
    EXPECT_TRUE(QDir(parameters.outputFolder()).exists());
    const DemoDatabase db(summary_.databasePath);
    // The program's unit code must equal the court code stored for entity 1.
    EXPECT_EQ(parameters.unitCode(), db.value(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")).toString());
    // Exactly one extra-budgetary revenue line of entity 2 and one extra-budgetary expense line of
    // entity 1 carry the chamber accounts named in the parameters.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM RECDIS WHERE EXTRA = 'S' AND EMPRESA = 2 AND BALCO = '%1'")
                           .arg(parameters.chamberRevenueAccount())),
              1);
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM DESDIS WHERE EXTRA = 'S' AND EMPRESA = 1 AND BALCO = '%1'")
                           .arg(parameters.chamberExpenseAccount())),
              1);

    const QString tabdef = installation.RetornaCaminho(QStringLiteral("TD"));
    // The three tables written to the TD folder must hold as many rows as their built-in versions.
    for (const QString& kind : {CodeTable::kExtraRevenue, CodeTable::kExtraExpense, CodeTable::kFundingSources})
        EXPECT_EQ(CodeTable::load(tabdef + CodeTable::fileName(kind)).rows(), CodeTable::builtIn(kind).rows()) << kind.toStdString();
    const CodeTable revenue = CodeTable::load(tabdef + CodeTable::fileName(CodeTable::kBudgetRevenue));
    // Every exported budget revenue line must carry an 8-character code found in the budget
    // revenue table, and there must be more than 20 such lines.
    QSqlQuery lines = db.query(QStringLiteral("SELECT BALCO_KVB FROM RECDIS WHERE EXTRA = 'N' AND EXP_KVB = 'S'"));
    int related = 0;
    while (lines.next()) {
        const QString code = lines.value(0).toString();
        EXPECT_EQ(code.size(), 8);
        EXPECT_TRUE(revenue.find(code).has_value()) << code.toStdString();
        ++related;
    }
    EXPECT_GT(related, 20);
    const CodeTable extraRevenue = CodeTable::load(tabdef + CodeTable::fileName(CodeTable::kExtraRevenue));
    // Every extra-budgetary revenue line must carry a code that the extra-revenue table holds.
    QSqlQuery extra = db.query(QStringLiteral("SELECT BALCO_KVB FROM RECDIS WHERE EXTRA = 'S'"));
    while (extra.next())
        EXPECT_TRUE(extraRevenue.find(extra.value(0).toString()).has_value());
}

TEST_F(DemoInstallationTest, HoldsTheMunicipalitysStructureAndAYearOfMovements)
{
    const DemoDatabase db(summary_.databasePath);
    struct Expected {
        const char* sql;
        qint64 atLeast;
        qint64 atMost;
    };
    // Both bounds are inclusive; rows with equal bounds demand an exact count, such as exactly one
    // unit with PODER '99' or exactly one supplier without a document.
    const Expected counts[] = {
        {"SELECT COUNT(*) FROM TABEMPRESA WHERE CODAUDESP IS NOT NULL", 3, 3},
        {"SELECT COUNT(*) FROM TABUNIDADE", 18, 30},
        {"SELECT COUNT(*) FROM TABUNIDADE WHERE PODER = '99'", 1, 1},
        {"SELECT COUNT(*) FROM CADCLI WHERE MEXER = '2012' AND CLNT1 LIKE 'PREFEITURA MUNICIPAL DE %' "
         "AND CGC IS NOT NULL AND PREN IS NOT NULL AND BLOQBANCO = 'N'", 1, 1},
        {"SELECT COUNT(*) FROM LOGO WHERE LOGO IS NOT NULL", 1, 1},
        {"SELECT COUNT(*) FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND LEI IS NOT NULL", 2, 2},
        {"SELECT COUNT(*) FROM PARAMORC WHERE LEI IS NOT NULL", 1, 1},
        {"SELECT COUNT(*) FROM TABPROJATIV WHERE EXTRACT(MONTH FROM DT_INSERIR) > 1", 2, 10},
        {"SELECT COUNT(*) FROM TABPROJATIV WHERE NOME IS NULL AND EXTRACT(MONTH FROM DT_INSERIR) = 3", 1, 1},
        {"SELECT COUNT(*) FROM DESDIS WHERE EXTRA = 'N' AND DOTAC > 0", 60, 200},
        {"SELECT COUNT(*) FROM DESDIS WHERE EXTRA = 'S' AND (BALCO_KVB IS NULL OR EXP_KVB IS NULL)", 0, 0},
        {"SELECT COUNT(*) FROM DESPES D JOIN DESDIS X ON X.FICHA = D.FICHA "
         "WHERE X.BALCO LIKE '3211%' AND D.DATAE < '01.01.2012'", 10, 100},
        {"SELECT COUNT(*) FROM DESPES WHERE VADEM > 0", 800, 5000},
        {"SELECT COUNT(*) FROM DESPES WHERE VADEM < 0 AND PKEMPA IS NOT NULL", 10, 500},
        {"SELECT COUNT(*) FROM DESSUB WHERE VADEM < 0 AND DATAE IS NOT NULL", 1, 100},
        {"SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE CHEQN = 'DESCONTO'", 100, 5000},
        {"SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE VALOR < 0", 1, 100},
        {"SELECT COUNT(*) FROM RECEIT WHERE PKEMP IS NOT NULL", 100, 5000},
        {"SELECT COUNT(*) FROM CADDECRETO", 8, 30},
        {"SELECT COUNT(*) FROM ORDCAI WHERE DTCONCILIA IS NULL", 1, 500},
        {"SELECT COUNT(*) FROM DESFOR WHERE INSMF IS NULL", 1, 1},
        {"SELECT COUNT(*) FROM (SELECT INSMF FROM DESFOR WHERE INSMF IS NOT NULL GROUP BY INSMF, NOME HAVING COUNT(*) > 1)",
         1, 1},
        {"SELECT COUNT(*) FROM ICADREQ", 200, 5000},
    };
    // Every row is checked even after a failure, and the statement is printed with each failed
    // bound.
    for (const Expected& e : counts) {
        const qint64 n = db.count(QString::fromUtf8(e.sql));
        EXPECT_GE(n, e.atLeast) << e.sql;
        EXPECT_LE(n, e.atMost) << e.sql;
    }
    for (const char* table : {"RECEIT", "ORDCAI", "CONDIA", "RATEIO_PAGAMENTO"}) {
        // CONDIA keeps its date in DATAE, and the other three tables keep it in DTLAN. Each table
        // must have rows in all 12 months from 1 January 2012 on.
        const QString column = QString::fromLatin1(table) == u"CONDIA" ? QStringLiteral("DATAE") : QStringLiteral("DTLAN");
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(DISTINCT EXTRACT(MONTH FROM %1)) FROM %2 WHERE %1 >= '01.01.2012'")
                               .arg(column, QString::fromLatin1(table))),
                  12)
            << table;
    }
    // Every document passes its check digits but the two typed wrong on purpose.
    QSqlQuery suppliers = db.query(QStringLiteral("SELECT INSMF, NOME FROM DESFOR WHERE INSMF IS NOT NULL"));
    QStringList wrong;
    while (suppliers.next()) {
        const QString document = suppliers.value(0).toString();
        // A 14-character document is judged as a CPF and an 18-character one as a CNPJ; any other
        // length counts as wrong.
        if (!(document.size() == 14 ? CpfValido(document) : document.size() == 18 && cnpjValid(document)))
            wrong.append(suppliers.value(1).toString());
    }
    // The list is sorted so the comparison does not depend on the order the rows come back in.
    wrong.sort();
    EXPECT_EQ(wrong, (QStringList{QStringLiteral("JOAQUIM PEREIRA DA COSTA"), QStringLiteral("MADEIREIRA SÃO JOSÉ LTDA")}));
}

TEST_F(DemoInstallationTest, PaymentsAreApportionedOneChequePerOrderAndTheBooksBalance)
{
    const DemoDatabase db(summary_.databasePath);
    // No completed order may have an apportionment row whose ID is null.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM ORDPAG INNER JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG "
                                      "WHERE ID IS NULL AND ORDPAG.COMP = 'S'")),
              0);
    // Leaving out the DESCONTO rows, an order of a positive commitment may have only one row per
    // account code, entity, commitment, parcel and year; a second row would be a second cheque.
    EXPECT_EQ(db.count(QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT C.CODLO, A.ORDPG, A.EMPRESA, A.NEMPG, A.NUMSUB, EXTRACT(YEAR FROM A.DTLAN) AS ANO "
                  "FROM RATEIO_PAGAMENTO A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                  "INNER JOIN DESFOR D ON D.CODIF = B.CODIF INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                  "INNER JOIN DESCON E ON E.CONTA = A.CONTA "
                  "INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO "
                  "WHERE B.VADEM > 0 AND A.CHEQN <> 'DESCONTO' GROUP BY 1, 2, 3, 4, 5, 6 HAVING COUNT(*) > 1)")),
              0);
    // Every journal entry balances within each accounting system, and every
    // account's balance stays above zero all year.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM (SELECT EXTRACT(MONTH FROM DATAE) AS MES, IE, IMP, "
                                      "SUBSTRING(BALCO FROM 1 FOR 1) AS SISTEMA FROM CONDIA "
                                      "GROUP BY 1, 2, 3, 4 HAVING SUM(DEBIT) <> SUM(CREDI))")),
              0);
    // Movements are first summed per account and day, then accumulated by date, so entries on the
    // same day never make a balance dip below zero.
    EXPECT_EQ(db.count(QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT CONTA, SUM(CREDI - DEBIT) OVER (PARTITION BY CONTA ORDER BY DTLAN) AS SALDO "
                  "FROM (SELECT CONTA, DTLAN, SUM(CREDI) AS CREDI, SUM(DEBIT) AS DEBIT FROM ORDCAI GROUP BY 1, 2)) "
                  "WHERE SALDO < 0")),
              0);
    // Each account's stored balance must equal the net of its movements. An account without
    // movements gives a NULL sum, the comparison with NULL is not true, and such an account is not
    // counted.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM DESCON C WHERE C.SALDO <> "
                                      "(SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O WHERE O.CONTA = C.CONTA)")),
              0);
    // The two stored procedures must return rows for the demo's data, the second one in groups 1
    // or 2.
    EXPECT_GT(db.count(QStringLiteral("SELECT COUNT(*) FROM CALCULA_APAGAR('01.01.2012')")), 0);
    EXPECT_GT(db.count(QStringLiteral("SELECT COUNT(*) FROM CONCILIA('31.12.2012') WHERE GRUPO IN (1, 2)")), 0);
}

TEST_F(DemoInstallationTest, NoParcelPaysMoreThanItLiquidatesNorACommitmentLiquidatesMoreThanItKeeps)
{
    const DemoDatabase db(summary_.databasePath);
    // Per commitment and parcel, the amount paid may not exceed the amount liquidated; a payment
    // on a parcel with no liquidation counts against zero.
    EXPECT_EQ(db.count(QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT P.PKEMP, P.NUMSUB, SUM(P.VAPAG) AS PAGO FROM VIEWVAPAG P GROUP BY 1, 2) P "
                  "WHERE P.PAGO > COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L "
                  "WHERE L.PKEMP = P.PKEMP AND L.NUMSUB = P.NUMSUB), 0)")),
              0);
    // A positive commitment may liquidate no more than its own value plus the values of the rows
    // whose PKEMPA points to it.
    EXPECT_EQ(db.count(QStringLiteral(
                  "SELECT COUNT(*) FROM DESPES D WHERE D.VADEM > 0 "
                  "AND COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = D.PKEMP), 0) "
                  "> D.VADEM + COALESCE((SELECT SUM(A.VADEM) FROM DESPES A WHERE A.PKEMPA = D.PKEMP), 0)")),
              0);
    // The bank clears a movement on its day or later.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM ORDCAI WHERE DTCONCILIA < DTLAN")), 0);
}

TEST_F(DemoInstallationTest, RegistersCoverEveryUnitAndEveryMonth)
{
    const DemoDatabase db(summary_.databasePath);
    // Every political agent must have a valid CPF, and there must be at least 15 of them.
    QSqlQuery agents = db.query(QStringLiteral("SELECT CPF FROM KVBZU_AGENTEPOLITICO"));
    int registered = 0;
    while (agents.next()) {
        EXPECT_TRUE(CpfValido(agents.value(0).toString())) << agents.value(0).toString().toStdString();
        ++registered;
    }
    EXPECT_GE(registered, 15);
    // With integer division, 15 agents need at least 8 dated in January.
    EXPECT_GT(db.count(QStringLiteral("SELECT COUNT(*) FROM KVBZU_AGENTEPOLITICO WHERE EXTRACT(MONTH FROM DATA) = 1")),
              registered / 2);
    for (const char* table : {"KVBZU_ORDENADOR", "KVBZU_GESTOR"}) {
        // Every unit outside power '99' needs an entry in each register starting on 1 January
        // 2012, matched on characters 2 to 6 of its CODLO.
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM TABUNIDADE T WHERE T.PODER <> '99' AND NOT EXISTS "
                                          "(SELECT 1 FROM %1 R WHERE R.UNIDADE = SUBSTRING(T.CODLO FROM 2 FOR 5) "
                                          "AND R.DTINI = '01.01.2012')")
                               .arg(QString::fromLatin1(table))),
                  0)
            << table;
    }
    for (int month = 1; month <= 12; ++month) {
        // The reference is written as a two-digit month and the year, such as 03/2012.
        QSqlQuery row = db.query(QStringLiteral("SELECT * FROM KVBZU_ESTATISTICA WHERE REFERENCIA = '%1/2012'")
                                     .arg(month, 2, 10, QChar(u'0')));
        // ASSERT ends the test when a month is missing, since reading fields of an absent row
        // would only add noise.
        ASSERT_TRUE(row.next()) << month;
        // Column 0 is skipped; columns 1 to 21 must all be filled.
        for (int field = 1; field <= 21; ++field)
            EXPECT_FALSE(row.value(field).isNull()) << month << " CAMPO_" << field;
    }
    // The register windows go on numbering after the demo's rows.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GEN_ID(GEN_KVBZU_AGENTEPOLITICO, 0) FROM RDB$DATABASE")).toInt(), registered);
}

TEST_F(DemoInstallationTest, DecemberExportPassesTheRunsChecks)
{
    test::RecordingMessageService messages;
    const Installation installation(folder_->path());
    // The empty callback gives the data module nothing to do when it is called.
    Tdm dm(installation, messages, [] {});
    ExportSettings settings;
    settings.applyMonthDefaults(12);
    settings.entity = QStringLiteral("1");
    settings.unit = ProgramParameters::of(installation).unitCode();
    settings.outputFolder = ProgramParameters::of(installation).outputFolder();
    // With Stop as the policy, several cheques on one order would stop the run, so passing also
    // confirms one cheque per order.
    settings.multipleCheques = MultipleChequesPolicy::Stop;
    ExportObserver observer;
    ExportRun run(dm, messages, observer);
    const ExportRun::Outcome outcome = run.run(settings, QStringLiteral("2012"));
    // Both outcomes are excluded, so any written outcome, with or without findings, passes.
    EXPECT_NE(outcome, ExportRun::Outcome::StoppedByCheck);
    EXPECT_NE(outcome, ExportRun::Outcome::Failed) << run.failure().toStdString();
    // A message with this caption would mean the run was interrupted even if the outcome did not
    // say so.
    for (const UserMessage& m : messages.shown())
        EXPECT_NE(m.caption, QStringLiteral("Lançamento interrompido!!!")) << m.text.toStdString();
}

TEST_F(DemoInstallationTest, RunningAgainWithoutReplaceChangesNothing)
{
    const QByteArray vora = fileContent(path(QStringLiteral("Vora.ini")));
    QByteArray before;
    {
        const DemoDatabase db(summary_.databasePath);
        before = db.movementDigest();
    }
    DemoInstallation again(options());
    EXPECT_TRUE(again.exists());
    // The install must throw an Error whose message names --replace; returning normally is a
    // failure.
    try {
        again.install();
        ADD_FAILURE() << "an existing installation was replaced without being asked to";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("--replace"))) << e.message().toStdString();
    }
    // Neither the configuration file nor the movement tables may change after the refused attempt.
    EXPECT_EQ(fileContent(path(QStringLiteral("Vora.ini"))), vora);
    const DemoDatabase db(summary_.databasePath);
    EXPECT_EQ(db.movementDigest(), before);
}

TEST_F(DemoInstallationTest, ReplacingGivesTheSameDataAgain)
{
    QByteArray before;
    {
        const DemoDatabase db(summary_.databasePath);
        before = db.movementDigest();
    }
    // A file left in the output folder shows whether replacing empties that folder.
    const QString marker = path(QStringLiteral("EXPORTA/left-over.txt"));
    QFile(marker).open(QIODevice::WriteOnly);
    // This replaces the suite's shared installation in place, so the checks below require
    // identical row counts and an identical movement digest, which makes the build repeatable.
    const DemoSummary replaced = DemoInstallation(options(true)).install();
    EXPECT_EQ(replaced.rowCounts, summary_.rowCounts);
    EXPECT_FALSE(QFile::exists(marker));
    const DemoDatabase db(replaced.databasePath);
    EXPECT_EQ(db.movementDigest(), before);
}

} // namespace
