/*
 * Builds the relationship and budget files 8 to 13 (budget revenue, extra revenue, extra expense,
 * revenue forecast, budget changes and decrees) from rows inserted into a test database for 2011.
 * Rows whose court code is null are missing a relationship, and they stop the build, or a whole
 * ExportRun, with an ATENÇÃO message that names the menu entry. Court codes that are empty, or
 * that are absent from an installed code table, produce findings while their records are still
 * sent. Other tests check record layouts, entity filtering, the EXP_KVB export mark, sums per
 * code, the type of a budget change and the law of a decree.
 */
#include "export/BuilderHarness.h"
#include "export/ExportRun.h"
#include "export/RunPrerequisites.h"
#include "export/files/RelationshipFiles.h"
#include "mappings/TabdefInstallation.h"
#include "support/Printers.h"
#include "util/Error.h"
#include "util/funcoes_kvb.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

class RelationshipFilesTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};

    void SetUp() override
    {
        // RECTAB names the revenue codes, and their names reach the budget revenue records. The
        // 9000.00.00 row is the code every extra revenue line uses.
        for (const char* rectab : {"('1112.02.00.00', 'Imposto Predial e Territorial Urbano')",
                                   "('1722.01.01.00', 'Cota-Parte do FPM')", "('9000.00.00', 'CONSIGNACOES')"})
            db.sql(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ") + QString::fromUtf8(rectab));
        db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0200100', 'SECRETARIA')"));
    }

    // A null court code is stored as NULL, meaning no relationship. The forecast is spliced
    // unquoted, so it must be a numeric literal.
    void budgetRevenue(int ficha, int entity, const char* codre, const char* forecast, const char* courtCode,
                       const char* exported = "S")
    {
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR, BALCO_KVB, EXP_KVB) VALUES "
                              "(%1, %2, 'N', '%3', %4, %5, '%6')")
                   .arg(ficha)
                   .arg(entity)
                   .arg(QString::fromLatin1(codre), QString::fromLatin1(forecast), sqlText(courtCode),
                        QString::fromLatin1(exported)));
    }
    void extraRevenue(int ficha, int entity, const char* balco, const char* courtCode, const char* exported = "S")
    {
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, BALCO_KVB, EXP_KVB) VALUES "
                              "(%1, %2, 'S', '9000.00.00', '%3', %4, '%5')")
                   .arg(ficha)
                   .arg(entity)
                   .arg(QString::fromLatin1(balco), sqlText(courtCode), QString::fromLatin1(exported)));
    }
    // Always entity 1 and unit 0200100, so file 10's lines can only be left out through EXP_KVB.
    void extraExpense(int ficha, const char* balco, const char* courtCode, const char* exported = "S")
    {
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, BALCO_KVB, EXP_KVB) VALUES "
                              "(%1, 1, 'S', '0200100', '%2', %3, '%4')")
                   .arg(ficha)
                   .arg(QString::fromLatin1(balco), sqlText(courtCode), QString::fromLatin1(exported)));
    }
    // Separates a missing relationship (nullptr gives NULL) from an empty code ("" gives ''). The
    // two lead to a stop and to a finding respectively.
    static QString sqlText(const char* text)
    {
        return text ? u'\'' + QString::fromLatin1(text) + u'\'' : QStringLiteral("NULL");
    }

    test::BuiltFile build(int number, std::unique_ptr<ExportFileBuilder> builder,
                          ExportSettings settings = test::monthSettings(3))
    {
        return test::buildFile(db, number, *builder, settings);
    }

    // The message of the run stopped by a file, or an empty text when the
    // file was built.
    QString stopMessage(int number, std::unique_ptr<ExportFileBuilder> builder,
                        ExportSettings settings = test::monthSettings(3))
    {
        try {
            build(number, std::move(builder), settings);
        } catch (const ExportRunStopped& stop) {
            EXPECT_EQ(stop.caption, QStringLiteral("ATENÇÃO"));
            return stop.message;
        }
        return QString();
    }
};

ExportSettings entitySettings(const char* entity)
{
    ExportSettings settings = test::monthSettings(3);
    settings.consolidated = false;
    settings.entity = QString::fromLatin1(entity);
    return settings;
}

// The relationship and menu entry are placed inside a fixed message. The callers pass the
// relationship name with a trailing space.
QString stopText(const char* relationship, const char* menuEntry)
{
    return QStringLiteral("Existem Registro Sem Relacionamento de ") + QString::fromUtf8(relationship)
        + QStringLiteral("\n\nCaso tenha Efetuado o Relacionamento Anteriormente basta acessar o Menu >>\n"
                         "Relacionamento das Tabelas >>\n")
        + QString::fromUtf8(menuEntry)
        + QStringLiteral("\nentão Será Exibido a Mensagem: \n        Informações Salvas Com Sucesso!\n\n"
                         "Caso não tenha Relacionado Ainda Será Necessário Relacionar...");
}

TEST_F(RelationshipFilesTest, MissingRelationshipsStopTheRun)
{
    budgetRevenue(1, 1, "1112.02.00.01", "1000", nullptr);
    extraRevenue(10, 1, "211100", nullptr);
    extraExpense(20, "211200", nullptr);

    EXPECT_EQ(stopMessage(8, makeRelacionamentoReceitaOrcamentariaFile()),
              stopText("Receita Orçamentária ", "        11. Relacionamento Receita Orçamentária"));
    EXPECT_EQ(stopMessage(9, makeRelacionamentoReceitaExtraFile()),
              stopText("Receita Extra ", "        09. Relacionamento Receita Extra"));
    EXPECT_EQ(stopMessage(10, makeRelacionamentoDespesaExtraFile()),
              stopText("Despesa Extra ", "        10. Relacionamento Despesa Extra"));

    // Only lines of the chosen entity that are marked for export count.
    EXPECT_EQ(stopMessage(8, makeRelacionamentoReceitaOrcamentariaFile(), entitySettings("2")), QString());
    EXPECT_EQ(stopMessage(9, makeRelacionamentoReceitaExtraFile(), entitySettings("2")), QString());
    // With the extra expense line unmarked for export, its missing relationship no longer matters.
    db.sql(QStringLiteral("UPDATE DESDIS SET EXP_KVB = 'N'"));
    EXPECT_EQ(stopMessage(10, makeRelacionamentoDespesaExtraFile()), QString());
}

TEST_F(RelationshipFilesTest, AMissingBudgetRevenueRelationshipStopsTheWholeRunAtFileEight)
{
    // The run needs its usual prerequisites in place, so that file 8's data is what stops it.
    test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
    budgetRevenue(1, 1, "1112.02.00.01", "1000", nullptr);

    test::RecordingMessageService messages;
    // The empty callback passed to Tdm is not exercised by this run.
    Tdm dm(db.installation(), messages, [] {});
    ExportObserver observer;
    ExportRun run(dm, messages, observer);
    ExportSettings settings = test::monthSettings(3);
    settings.unit = QStringLiteral("201001");
    settings.outputFolder = db.folder() + QStringLiteral("saida/");
    QDir().mkpath(settings.outputFolder);

    // The run stops on its data, leaves the status list empty, and shows the stop text as its last
    // message.
    EXPECT_EQ(run.run(settings, QStringLiteral("2011")), ExportRun::Outcome::StoppedByData);
    EXPECT_TRUE(run.statusList().rows().empty());
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().caption, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(messages.shown().back().text,
              stopText("Receita Orçamentária ", "        11. Relacionamento Receita Orçamentária"));
    // A file written before file 8 stays in the folder, while file 9 and later files such as
    // Decretos (file 13) are never written.
    const QStringList written = QDir(settings.outputFolder).entryList(QDir::Files);
    EXPECT_TRUE(written.contains(QStringLiteral("201001032011CadastroContas.txt")));
    EXPECT_FALSE(written.contains(QStringLiteral("201001032011RelacionamentoReceitaExtra.txt")));
    EXPECT_FALSE(written.contains(QStringLiteral("201001032011Decretos.txt")));
}

TEST_F(RelationshipFilesTest, BudgetRevenueCodesAreSentOnceWithTheFirstEntity)
{
    // The statement returns its lines ordered by their columns: with equal
    // amounts, entity 1's line comes first.
    budgetRevenue(1, 1, "1112.02.00.01", "500", "11120200");
    // Entities 1 and 2 share court code 11120200, so it goes out once, on entity 1's line. Ficha 3
    // is not marked for export, and ficha 4, with a zero forecast and no receipts, is left out.
    budgetRevenue(2, 2, "1112.02.00.02", "500", "11120200");
    budgetRevenue(3, 1, "1722.01.01.00", "800", "17220101", "N");
    budgetRevenue(4, 1, "1990.00.00.00", "0", "19900000");

    const test::BuiltFile built = build(8, makeRelacionamentoReceitaOrcamentariaFile());
    ASSERT_EQ(built.records, 1);
    // The record holds the court code padded to 9, the RECTAB name of 1112.02.00.00 upper-cased
    // and padded to 80, the code again and a 14-digit field ending in the entity "01":
    // 6+9+80+9+14+6 = 124.
    const QByteArray expected = "000000" "11120200 "
        + QByteArray("IMPOSTO PREDIAL E TERRITORIAL URBANO").leftJustified(80, ' ') + "11120200 " "00000011110101"
        + "000000\r\n";
    EXPECT_EQ(built.bytes, expected);
    EXPECT_EQ(built.bytes.size() - 2, relacionamentoReceitaOrcamentariaLayout().width());
    EXPECT_FALSE(built.incorrect);

    // The chosen entity's own line carries its own entity.
    EXPECT_TRUE(build(8, makeRelacionamentoReceitaOrcamentariaFile(), entitySettings("2"))
                    .bytes.contains("11120200 00000011110102000000"));
}

TEST_F(RelationshipFilesTest, BudgetRevenueCourtCodesAreCheckedAgainstTheCourtTable)
{
    budgetRevenue(1, 1, "1112.02.00.01", "1000", "11120200");
    // An empty court code is a finding, not a stop.
    budgetRevenue(4, 1, "1722.01.01.00", "300", "");
    // A zero forecast is still sent when the revenue has a March receipt.
    budgetRevenue(5, 1, "1325.00.00.00", "0", "13250099");
    db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (5, '2011-03-10', 50)"));

    // Without the code table, only the empty code is reported. Its id is the revenue code cut to
    // three groups, 1722.01.01.
    const test::BuiltFile unchecked = build(8, makeRelacionamentoReceitaOrcamentariaFile());
    EXPECT_EQ(unchecked.records, 3);
    ASSERT_EQ(unchecked.findings.size(), 1);
    EXPECT_EQ(unchecked.findings[0].erro, QStringLiteral("CODIGO DA RECEITA INVALIDO"));
    EXPECT_EQ(unchecked.findings[0].id, QStringLiteral("1722.01.01"));
    EXPECT_EQ(unchecked.findings[0].tipo, QStringLiteral("RELACIONAMENTO RECEITA ORÇAMENTÁRIA"));

    // Once the table is installed, 13250099, which the table lacks, is also reported. A table row
    // with an empty description still counts as present.
    test::putInTabdef(db.installation(), CodeTable::kBudgetRevenue,
                      {{QStringLiteral("11120200"), QStringLiteral("IPTU")}, {QStringLiteral("17220101"), QString()}});
    const test::BuiltFile checked = build(8, makeRelacionamentoReceitaOrcamentariaFile());
    // Findings never remove records: all three lines are still sent.
    EXPECT_EQ(checked.records, 3);
    ASSERT_EQ(checked.findings.size(), 2);
    EXPECT_EQ(checked.findings[0].id, QStringLiteral("1325.00.00"));
    EXPECT_EQ(checked.findings[0].erro, QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"));
    EXPECT_TRUE(checked.incorrect);
}

TEST_F(RelationshipFilesTest, ExtraRevenueRelationships)
{
    extraRevenue(10, 1, "211100", "10000010");
    extraRevenue(11, 12, "211200", "10000099");
    extraRevenue(12, 1, "211300", "10000051", "N");
    // Installs the built-in extra revenue rows. The finding below shows that 10000099 is not among
    // them while 10000010 is.
    test::putInTabdef(db.installation(), CodeTable::kExtraRevenue, CodeTable::builtIn(CodeTable::kExtraRevenue).rows());

    const test::BuiltFile built = build(9, makeRelacionamentoReceitaExtraFile());
    // Each record holds six zeros, the account zero-filled to 12, the two-digit entity, the court
    // code and six zeros: 6+12+2+8+6 = 34. Ficha 12 is not marked for export.
    EXPECT_EQ(built.bytes, QByteArray("0000000000002111000110000010000000\r\n"
                                      "0000000000002112001210000099000000\r\n"));
    ASSERT_EQ(built.findings.size(), 1);
    EXPECT_EQ(built.findings[0].tipo, QStringLiteral("RELACIONAMENTO RECEITA EXTRA"));
    EXPECT_EQ(built.findings[0].id, QStringLiteral("211200"));
    EXPECT_EQ(built.findings[0].erro, QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"));
    EXPECT_TRUE(built.incorrect);
    EXPECT_EQ(relacionamentoExtraLayout().width(), 34);

    // Entity 12 alone gets only its own line.
    EXPECT_EQ(build(9, makeRelacionamentoReceitaExtraFile(), entitySettings("12")).records, 1);
}

TEST_F(RelationshipFilesTest, AnUnreadableCourtTableEndsTheRunBeforeTheFirstRecord)
{
    // The only line has no code to check: the table is read all the same.
    extraRevenue(10, 1, "211100", "");
    const QString tabdef = db.installation().RetornaCaminho(QStringLiteral("TD"));
    QDir().mkpath(tabdef);
    QFile table(tabdef + CodeTable::fileName(CodeTable::kExtraRevenue));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // A table file with no fields cannot be read, so the build must throw an Error that names the
    // file.
    table.write("<DATAPACKET><METADATA><FIELDS/></METADATA><ROWDATA/></DATAPACKET>");
    table.close();

    try {
        build(9, makeRelacionamentoReceitaExtraFile());
        ADD_FAILURE() << "the file was built";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(CodeTable::fileName(CodeTable::kExtraRevenue))) << e.message().toStdString();
    }
}

TEST_F(RelationshipFilesTest, ExtraExpenseRelationships)
{
    extraExpense(20, "211200", "20000010");
    extraExpense(21, "211300", "20000051", "N");
    extraExpense(22, "211400", "");

    const test::BuiltFile built = build(10, makeRelacionamentoDespesaExtraFile());
    // The empty court code of 211400 is zero-filled and listed before 211200. The unmarked ficha
    // 21 is absent.
    EXPECT_EQ(built.bytes, QByteArray("0000000000002114000100000000000000\r\n"
                                      "0000000000002112000120000010000000\r\n"));
    ASSERT_EQ(built.findings.size(), 1);
    EXPECT_EQ(built.findings[0].tipo, QStringLiteral("RELACIONAMENTO DESPESA EXTRA"));
    EXPECT_EQ(built.findings[0].id, QStringLiteral("211400"));
    EXPECT_EQ(built.findings[0].erro, QStringLiteral("CODIGO DA DESPESA EXTRA INVALIDO"));
    // The finding carries the menu path where the relationship is corrected.
    EXPECT_EQ(built.findings[0].solucao,
              QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 10. RELACIONAMENTO DE DESPESA EXTRA"));
}

TEST_F(RelationshipFilesTest, RevenueForecastSumsEachCode)
{
    budgetRevenue(1, 1, "1112.02.00.01", "1000.25", "11120200");
    budgetRevenue(2, 2, "1112.02.00.02", "500.25", "11120200");
    budgetRevenue(3, 1, "1722.01.01.00", "0", "17220101");

    ExportSettings january = test::monthSettings(1);
    const test::BuiltFile built = build(11, makePrevisaoReceitaFile(), january);
    // Both entities' forecasts for 11120200 are summed, 1000.25 + 500.25 = 1500,50, with a decimal
    // comma and zero-filled to 16. The zero forecast of 17220101 is not sent.
    EXPECT_EQ(built.bytes, "000000" "2011" "11120200 " + QByteArray("0000000001500,50") + "000000\r\n");
    EXPECT_EQ(previsaoReceitaLayout().width(), 41);

    // In March this file is skipped under the default settings.
    EXPECT_EQ(build(11, makePrevisaoReceitaFile(), entitySettings("2")).records, 0) << "March leaves it out";
    ExportSettings entity = entitySettings("2");
    // With skipInitialFiles cleared, entity 2 is sent with its own 500,25 instead of the sum.
    entity.skipInitialFiles = false;
    EXPECT_TRUE(build(11, makePrevisaoReceitaFile(), entity).bytes.contains(QByteArray("0000000000500,25")));
}

TEST_F(RelationshipFilesTest, BudgetChangesOfTheMonthWithTheirType)
{
    const auto appropriation = [this](int ficha, const char* codlo, const char* dotac) {
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                              "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) VALUES (%1, 1, 'N', '%2', '12', '361', "
                              "'0001', '2001', '3', '3', '90', '39', %3)")
                   .arg(ficha)
                   .arg(QString::fromLatin1(codlo), QString::fromLatin1(dotac)));
    };
    const auto movement = [this](int ficha, const char* decree, int ie, const char* value, const char* date) {
        db.sql(QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (%1, '%2', %3, %4, '%5')")
                   .arg(ficha)
                   .arg(QString::fromLatin1(decree))
                   .arg(ie)
                   .arg(QString::fromLatin1(value), QString::fromLatin1(date)));
    };
    db.sql(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN) VALUES ('15', '2011-03-05')"));
    appropriation(30, "1020010", "1000");
    appropriation(31, "1020020", "0");
    movement(30, "15", 1, "-250.00", "2011-03-05");
    movement(31, "15", 2, "100.00", "2011-03-05");
    // The February movement lies outside March and is not sent.
    movement(31, "15", 2, "90.00", "2011-02-05");

    const test::BuiltFile built = build(12, makeAtualizacaoOrcamentariaFile());
    ASSERT_EQ(built.records, 2);
    const QList<QByteArray> lines = built.lines();
    // Ficha 30's unit 02001 comes from CODLO 1020010. Decree 15 is written with its year as
    // 00152011. The negative movement of kind 1 has type 11, and its value is sent as 250,00
    // without a sign: the record is 72 characters in all.
    EXPECT_EQ(lines[0], "000000" "2011" "02001" "12" "361" "0001" "2001" "000000" "00152011" "11" "3" "3" "90" "39"
                            + QByteArray("0000000000250,00") + "000000\r");
    // The type sits at offset 42 and the value at offset 50. A kind 2 change on a zero
    // appropriation is type 9, sent as "09".
    EXPECT_EQ(lines[1].mid(42, 2), QByteArray("09"));
    EXPECT_EQ(lines[1].mid(50, 16), QByteArray("0000000000100,00"));
    EXPECT_TRUE(built.findings.isEmpty());
    EXPECT_EQ(atualizacaoOrcamentariaLayout().width(), 72);

    // A kind of change without a court type is sent as "00" and reported.
    movement(30, "15", 6, "10.00", "2011-03-06");
    const test::BuiltFile other = build(12, makeAtualizacaoOrcamentariaFile());
    ASSERT_EQ(other.findings.size(), 1);
    EXPECT_EQ(other.findings[0].id, QStringLiteral("15"));
    EXPECT_TRUE(other.bytes.contains("0015201100"));
}

TEST(ChangeTypeTest, CourtTypeByKindOfChangeAndInitialAmount)
{
    const struct {
        const char* ie;
        int dotac;
        int valor;
        const char* type;
    } cases[] = {
        {"1", 0, 10, "8"},  {"1", 0, -10, "11"}, {"1", 5, 10, "4"},   {"1", 5, -10, "11"},
        {"2", 0, 10, "9"},  {"2", 5, 10, "3"},   {"3", 0, 10, "7"},   {"3", 5, 10, "2"},
        {"4", 0, 10, "6"},  {"4", 5, 10, "1"},   {"5", 0, 10, "2"},   {"5", 5, 10, "2"},
        {"8", 0, 10, "13"}, {"9", 5, -10, "12"}, {"6", 5, 10, ""},    {"", 5, 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TipoAlteracaoOrcamentaria(QString::fromLatin1(c.ie), Money::fromVariant(c.dotac),
                                            Money::fromVariant(c.valor)),
                  QString::fromLatin1(c.type))
            << c.ie << " " << c.dotac << " " << c.valor;
}

TEST_F(RelationshipFilesTest, DecreesOfTheMonthWithTheirLaw)
{
    db.sql(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES ('15', '2011-03-05', NULL)"));
    db.sql(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES ('16', '2011-03-20', '33')"));
    // Decree 9 dates from February and never appears in March's file.
    db.sql(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES ('9', '2011-02-20', '33')"));

    // Without PARAMORC, decree 15, which has no law of its own, cannot get one and is reported.
    const test::BuiltFile withoutBudgetLaw = build(13, makeDecretosFile());
    ASSERT_EQ(withoutBudgetLaw.findings.size(), 1);
    EXPECT_EQ(withoutBudgetLaw.findings[0].id, QStringLiteral("15"));
    EXPECT_EQ(withoutBudgetLaw.findings[0].erro, QStringLiteral("NUMERO DA LEI INVALIDO"));

    // Once the budget law 12 exists, decree 15 takes it, written as 00122011 with year 2011 rather
    // than the law's 2010 date. Each record is 6+4+8+8+8+6 = 40 characters.
    db.sql(QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('12', '2010-12-10')"));
    const test::BuiltFile built = build(13, makeDecretosFile());
    EXPECT_EQ(built.bytes, QByteArray("000000" "2011" "00152011" "00122011" "05032011" "000000\r\n"
                                      "000000" "2011" "00162011" "00332011" "20032011" "000000\r\n"));
    EXPECT_TRUE(built.findings.isEmpty());
    EXPECT_EQ(decretosLayout().width(), 40);
}

TEST(RelationshipLayoutsTest, LayoutsAreContiguous)
{
    for (const RecordLayout* layout : {&relacionamentoReceitaOrcamentariaLayout(), &relacionamentoExtraLayout(),
                                       &previsaoReceitaLayout(), &atualizacaoOrcamentariaLayout(), &decretosLayout()})
        EXPECT_TRUE(layout->isContiguous());
    // The budget revenue relationship layout adds up as 6+9+80+9+14+6 = 124.
    EXPECT_EQ(relacionamentoReceitaOrcamentariaLayout().width(), 124);
}

} // namespace
