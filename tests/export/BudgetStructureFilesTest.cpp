/*
 * Checks the builders of the budget-structure export files (budget laws, budget units, programmes,
 * actions, appropriations, chart of accounts and bank account register) against rows seeded into a
 * test database. The fixture's helpers insert rows with plain SQL. Each test then runs
 * test::buildFile with a builder from its make...File factory and with month or entity settings.
 * It compares the fixed-width, CRLF-ended records byte by byte, along with the record count, the
 * incorrect flag and each finding's type, key, error and solution. In these tests January builds
 * take every row, March builds take only rows inserted in March, and entity settings narrow a
 * build to one entity; the account-type functions and the layouts' widths are also checked
 * directly.
 */
#include "export/files/AccountTypes.h"
#include "export/files/BudgetStructureFiles.h"
#include "support/Printers.h"
#include "export/BuilderHarness.h"
#include "export/FindingFix.h"
#include "util/funcoes_kvb.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

using namespace kvbzu;

namespace {

// `text` padded with spaces (or cut) to `width` bytes.
QByteArray pad(const QByteArray& text, int width)
{
    // Passing true as the truncate flag cuts longer text, so every expected field comes out
    // exactly `width` bytes, as in the fixed-width records the builders write.
    return text.leftJustified(width, ' ', true);
}

// The lines of a file without their carriage return and line feed.
QList<QByteArray> records(const test::BuiltFile& built)
{
    QList<QByteArray> lines;
    // Splitting on '\n' leaves an empty piece after the file's final CRLF; skipping empty pieces
    // drops it, so the list holds only real records.
    for (const QByteArray& line : built.bytes.split('\n'))
        if (!line.isEmpty())
            lines.append(line.endsWith('\r') ? line.chopped(1) : line);
    return lines;
}

// The record whose bytes at `offset` begin with `key`.
QByteArray recordWith(const test::BuiltFile& built, qsizetype offset, const QByteArray& key)
{
    // Lines are scanned in file order and the first match wins; an empty array when none matches
    // lets tests assert that a record was left out.
    for (const QByteArray& line : records(built))
        if (line.mid(offset, key.size()) == key)
            return line;
    return {};
}

// Turns a month's settings into a non-consolidated export limited to one entity code, so builders
// keep only that entity's rows (e.g. units whose DESORC row carries EMPRESA 2).
ExportSettings entitySettings(int month, const char* entity)
{
    ExportSettings settings = test::monthSettings(month);
    settings.consolidated = false;
    settings.entity = QString::fromLatin1(entity);
    return settings;
}

class BudgetStructureFilesTest : public ::testing::Test {
protected:
    // Built with "2011", the same value the expected records carry in their year fields.
    test::TestDatabase db{QStringLiteral("2011")};

    // The CPF is stored as typed, with dots and dash; the unit record expects only its eleven
    // digits, and an empty CPF becomes eleven zeros with a finding.
    void agent(int code, const char* cpf)
    {
        db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (%1, '%2', 'Agente')")
                   .arg(code)
                   .arg(QString::fromLatin1(cpf)));
    }

    void unit(const char* codlo, const QString& nome, const char* poder, const char* inserted, int entity,
              int managerAgent)
    {
        db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, DT_INSERIR) VALUES ('%1', '%2', '%3', '%4')")
                   .arg(QString::fromLatin1(codlo), nome, QString::fromLatin1(poder), QString::fromLatin1(inserted)));
        // DESORC ties the unit to an entity's budget, and entity exports pick units through it.
        db.sql(QStringLiteral("INSERT INTO DESORC (EMPRESA, CODLO, PROJATIV) VALUES (%1, '%2', '2001')")
                   .arg(entity)
                   .arg(QString::fromLatin1(codlo)));
        // Zero means the unit gets no manager row. The manager row keys the unit by characters 1
        // to 5 of CODLO, e.g. "1020010" gives "02001", the same code the unit record carries at
        // offset 6.
        if (managerAgent != 0)
            db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, %1, '%2', "
                                  "'2011-01-01')")
                       .arg(managerAgent)
                       .arg(QString::fromLatin1(codlo).mid(1, 5)));
    }

    void chartAccount(const char* balco, const QString& titco, const char* dc, const char* inserted = "2011-01-01",
                      int entity = 1)
    {
        // A null `dc` is written as SQL NULL rather than as a quoted string, so a missing balance
        // nature can be tested.
        db.sql(QStringLiteral("INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C, DT_INSERIR) VALUES (%1, '%2', "
                              "'%3', %4, '%5')")
                   .arg(entity)
                   .arg(QString::fromLatin1(balco), titco,
                        dc ? u'\'' + QString::fromLatin1(dc) + u'\'' : QStringLiteral("NULL"),
                        QString::fromLatin1(inserted)));
    }

    void standardAccount(const char* balco, const QString& titco, const char* dc)
    {
        db.sql(QStringLiteral("INSERT INTO CONPLA (BALCO, TITCO, D_C) VALUES ('%1', '%2', '%3')")
                   .arg(QString::fromLatin1(balco), titco, QString::fromLatin1(dc)));
    }

    void bankAccount(const char* conta, int entity, const char* banco, const char* agencia, const QString& recur,
                     const char* balco, const char* classzu, const char* inserted = "2011-01-01")
    {
        // Nullable columns (bank, agency, classification) become SQL NULL for a null pointer and a
        // quoted literal otherwise, so the checks can tell NULL from ''.
        const auto literal = [](const char* value) {
            return value ? u'\'' + QString::fromLatin1(value) + u'\'' : QStringLiteral("NULL");
        };
        db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, CLASSZU, DT_INSERIR) "
                              "VALUES ('%1', %2, %3, %4, '%5', '%6', %7, '%8')")
                   .arg(QString::fromLatin1(conta))
                   .arg(entity)
                   .arg(literal(banco), literal(agencia), recur, QString::fromLatin1(balco), literal(classzu),
                        QString::fromLatin1(inserted)));
    }
};

TEST_F(BudgetStructureFilesTest, BudgetLawsInOneRecordWithoutLineBreak)
{
    // The PPA was approved on 15/12/2009 with law 123 and the LDO on 30/06/2010 with law 45; the
    // third row has TIPO_LANC 'AL', and its law 999 must not reach the record.
    db.sql(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('PPA', 'NV', '123', "
                          "'2009-12-15')"));
    db.sql(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('LDO', 'NV', '45', "
                          "'2010-06-30')"));
    db.sql(QStringLiteral("INSERT INTO PPA_CADASTRO (MODULO, TIPO_LANC, LEI, DTAPROV) VALUES ('PPA', 'AL', '999', "
                          "'2010-01-01')"));
    auto builder = makeOrcamentoFile();

    const auto january = test::buildFile(db, 1, *builder, test::monthSettings(1));
    // 48 bytes: six zeros, the year, the PPA date as DDMMYYYY, law 123 as "0123" plus the year,
    // the LDO date, law 45 as "0045" plus the year, and six zeros. No CRLF follows the single
    // record.
    EXPECT_EQ(january.bytes, QByteArray("000000" "2011" "15122009" "01232011" "30062010" "00452011" "000000"));
    EXPECT_TRUE(january.findings.isEmpty());
    EXPECT_FALSE(january.incorrect);

    // An empty approval date is written as day 0 of the date scale; of the
    // record's findings, which share one key, only the first is logged.
    db.sql(QStringLiteral("UPDATE PPA_CADASTRO SET DTAPROV = NULL WHERE MODULO = 'PPA'"));
    // A null law number is written as "0000"; together with the null date it gives two problems in
    // one record.
    db.sql(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = NULL WHERE MODULO = 'LDO'"));
    const auto emptyDate = test::buildFile(db, 1, *builder, test::monthSettings(1));
    // The record stays 48 bytes even with the empty values, since each field keeps its width.
    EXPECT_EQ(emptyDate.bytes, QByteArray("000000" "2011" "30121899" "01232011" "30062010" "00002011" "000000"));
    EXPECT_EQ(emptyDate.bytes.size(), 48);
    EXPECT_TRUE(emptyDate.incorrect);
    ASSERT_EQ(emptyDate.findings.size(), 1);
    EXPECT_EQ(emptyDate.findings[0].seq, 1);
    EXPECT_EQ(emptyDate.findings[0].tipo, QStringLiteral("PPA/LDO"));
    EXPECT_EQ(emptyDate.findings[0].id, QString());
    EXPECT_EQ(emptyDate.findings[0].erro, QStringLiteral("DATA DA APROVAÇÃO DO PPA INVALIDA"));

    // Left out with the initial files: nothing is read, nothing is written.
    ExportSettings march = test::monthSettings(3);
    // Guards the premise that the helper's March settings skip the initial files, of which this
    // file is one.
    ASSERT_TRUE(march.skipInitialFiles);
    const auto skipped = test::buildFile(db, 1, *builder, march);
    EXPECT_TRUE(skipped.bytes.isEmpty());
    EXPECT_TRUE(skipped.findings.isEmpty());
}

TEST_F(BudgetStructureFilesTest, BudgetLawsMissingAreLoggedAndNothingIsWritten)
{
    auto builder = makeOrcamentoFile();
    // With no PPA_CADASTRO row the record is not written at all, and the single finding carries id
    // "0" and names the module and menu where the laws are entered.
    const auto built = test::buildFile(db, 1, *builder, test::monthSettings(1));
    EXPECT_TRUE(built.bytes.isEmpty());
    EXPECT_EQ(built.records, 0);
    ASSERT_EQ(built.findings.size(), 1);
    EXPECT_EQ(built.findings[0].id, QStringLiteral("0"));
    EXPECT_EQ(built.findings[0].erro, QStringLiteral("CADASTRO NÃO ENCONTRADO"));
    EXPECT_EQ(built.findings[0].solucao, QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO"));
}

TEST_F(BudgetStructureFilesTest, BudgetUnitsWithAManager)
{
    agent(1, "123.456.789-09");
    agent(2, "");
    unit("1020010", QStringLiteral("Secretaria de Educação"), "02", "2011-01-05", 1, 1);
    unit("1020020", QStringLiteral("Secretaria de Saúde"), "02", "2011-03-10", 2, 2);
    unit("1020030", QStringLiteral("Sem gestor"), "02", "2011-03-12", 1, 0);
    unit("9990010", QStringLiteral("Extra-orçamentária"), "99", "2011-03-12", 1, 1);
    auto builder = makeUnidadeOrcamentariaFile();

    // Unlike March, January's build also takes 02002, which was inserted in March; 1020030 (no
    // manager) and 9990010 (PODER "99") are left out.
    const auto january = test::buildFile(db, 2, *builder, test::monthSettings(1));
    ASSERT_EQ(january.records, 2);
    // 150 bytes: six zeros, the unit code, the name in 50 bytes upper-cased without accents, the
    // manager's CPF digits, 71 spaces and the closing "4000000".
    EXPECT_EQ(recordWith(january, 6, "02001"),
              "000000" "02001" + pad("SECRETARIA DE EDUCACAO", 50) + "12345678909" + QByteArray(71, ' ') + "4000000");
    // Each record, the last one included, ends with CRLF.
    EXPECT_TRUE(january.bytes.endsWith("4000000\r\n"));

    // March: only the units inserted in March; a manager without CPF.
    const auto march = test::buildFile(db, 2, *builder, test::monthSettings(3));
    // Only units with DT_INSERIR in March are kept; of those, 1020030 has no manager and 9990010
    // has PODER "99", so one record remains.
    ASSERT_EQ(records(march).size(), 1);
    EXPECT_EQ(records(march)[0],
              "000000" "02002" + pad("SECRETARIA DE SAUDE", 50) + "00000000000" + QByteArray(71, ' ') + "4000000");
    // Agent 2 has an empty CPF: the record still goes out with eleven zeros, and the file is
    // marked incorrect with one finding under the unit's code.
    EXPECT_TRUE(march.incorrect);
    ASSERT_EQ(march.findings.size(), 1);
    EXPECT_EQ(march.findings[0].tipo, QStringLiteral("UNIDADE ORCAMENTARIA"));
    EXPECT_EQ(march.findings[0].id, QStringLiteral("02002"));
    EXPECT_EQ(march.findings[0].erro, QStringLiteral("GESTOR NÃO ENCONTRADO"));
    // "Corrigir" leads it to the managers' register, at the unit.
    ASSERT_TRUE(findingFix(march.findings[0]).has_value());
    EXPECT_EQ(findingFix(march.findings[0])->window, FixWindow::Gestores);
    EXPECT_EQ(findingFix(march.findings[0])->key, QStringLiteral("02002"));

    // An entity's export keeps the units of that entity's budget.
    const auto entity2 = test::buildFile(db, 2, *builder, entitySettings(1, "2"));
    ASSERT_EQ(records(entity2).size(), 1);
    EXPECT_EQ(records(entity2)[0].mid(6, 5), "02002");
}

TEST_F(BudgetStructureFilesTest, ProgrammesWithTheirObjectives)
{
    // 21 characters of words plus 79 'x' make exactly 100, longer than the 70-byte name field.
    const QString longName = QStringLiteral("Programa de educação ") + QString(79, u'x');
    ASSERT_EQ(longName.size(), 100);
    db.sql(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', '%1', '2011-01-03')")
               .arg(longName));
    // Programme 0002 has an empty name; 0001 has no PPATABPROGRAMAS row.
    db.sql(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', '', '2011-03-04')"));
    // These objectives embed a CR LF pair, to check that the line break does not survive into the
    // record.
    db.sql(QStringLiteral("INSERT INTO PPATABPROGRAMAS (PROGRAMA, OBJETIVOS) VALUES ('0002', 'Ampliar o acesso' || "
                          "ASCII_CHAR(13) || ASCII_CHAR(10) || 'à educação')"));
    auto builder = makeProgramasFile();

    const auto january = test::buildFile(db, 3, *builder, test::monthSettings(1));
    ASSERT_EQ(january.records, 2);
    const QByteArray name = "PROGRAMA DE EDUCACAO " + QByteArray(79, 'X');
    // 236 bytes: six zeros, the code, the name in 70 bytes, the objectives in 150 and six zeros.
    // The name keeps only its first 69 characters (21 plus 48 x's) and a space fills the 70th;
    // missing objectives become "NADA INFORMADO".
    EXPECT_EQ(recordWith(january, 6, "0001"),
              "000000" "0001" + name.left(69) + " " + pad("NADA INFORMADO", 150) + "000000");

    const auto march = test::buildFile(db, 3, *builder, test::monthSettings(3));
    ASSERT_EQ(records(march).size(), 1);
    // The empty name is written as 70 spaces and logged. The CR LF pair and the accent vanish,
    // leaving "AMPLIAR O ACESSO A EDUCACAO" with single spaces between the words.
    EXPECT_EQ(records(march)[0], "000000" "0002" + QByteArray(70, ' ') + pad("AMPLIAR O ACESSO A EDUCACAO", 150) + "000000");
    ASSERT_EQ(march.findings.size(), 1);
    EXPECT_EQ(march.findings[0].id, QStringLiteral("0002"));
    EXPECT_EQ(march.findings[0].erro, QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"));
    EXPECT_TRUE(march.incorrect);
}

TEST_F(BudgetStructureFilesTest, ActionsWithTheirType)
{
    // Each action code with its insertion date and the type digit its record must carry; here
    // codes starting with 1 or 2 expect '1', and codes starting with 0 or 3 expect '0'.
    const struct {
        const char* projativ;
        const char* inserted;
        char type;
    } actions[] = {{"1001", "2011-01-10", '1'}, {"2005", "2011-01-10", '1'}, {"0009", "2011-01-10", '0'},
                   {"3001", "2011-03-10", '0'}};
    for (const auto& a : actions)
        db.sql(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, DT_INSERIR) VALUES ('%1', 'Construção de "
                              "escola', '%2')")
                   .arg(QString::fromLatin1(a.projativ), QString::fromLatin1(a.inserted)));
    // 2006 has a null name and, like 3001, is inserted in March.
    db.sql(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, DT_INSERIR) VALUES ('2006', NULL, '2011-03-11')"));
    auto builder = makeAcaoFile();

    const auto january = test::buildFile(db, 4, *builder, test::monthSettings(1));
    // Five records, because January also takes the two actions inserted in March.
    EXPECT_EQ(january.records, 5);
    for (const auto& a : actions)
        EXPECT_EQ(recordWith(january, 6, a.projativ),
                  "000000" + QByteArray(a.projativ) + pad("CONSTRUCAO DE ESCOLA", 70) + a.type + "000000");

    const auto march = test::buildFile(db, 4, *builder, test::monthSettings(3));
    EXPECT_EQ(march.records, 2);
    // A null name is written as 70 spaces, the record still goes out, and the single finding is
    // keyed by the action code.
    EXPECT_EQ(recordWith(march, 6, "2006"), "000000" "2006" + QByteArray(70, ' ') + "1000000");
    ASSERT_EQ(march.findings.size(), 1);
    EXPECT_EQ(march.findings[0].id, QStringLiteral("2006"));
    EXPECT_EQ(march.findings[0].erro, QStringLiteral("DENOMINACAO DA ACAO INVALIDA"));
}

// The amount carries a comma and two decimals whatever the workstation's
// settings: the tests run under a point, and the test runs itself once more
// under Brazilian settings to get the same bytes.
TEST_F(BudgetStructureFilesTest, AppropriationsSummedPerClassification)
{
    // Every row shares one classification (function 12, subfunction 361, programme 0001, action
    // 2001, category 3, group 3, modality 90, element 39), so only the unit, entity, EXTRA flag,
    // amount and date tell rows apart.
    const auto appropriation = [&](int ficha, int entity, const char* extra, const char* codlo, const char* dotac,
                                   const char* inserted) {
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                              "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, DT_INSERIR) VALUES (%1, %2, "
                              "'%3', '%4', '12', '361', '0001', '2001', '3', '3', '90', '39', %5, '%6')")
                   .arg(ficha)
                   .arg(entity)
                   .arg(QString::fromLatin1(extra), QString::fromLatin1(codlo), QString::fromLatin1(dotac),
                        QString::fromLatin1(inserted)));
    };
    // Fichas 1 and 2 share unit 1020010 and are summed: 1000.25 + 500.25 = 1500.50.
    appropriation(1, 1, "N", "1020010", "1000.25", "2011-01-01");
    appropriation(2, 1, "N", "1020010", "500.25", "2011-01-01");
    appropriation(3, 1, "S", "9990010", "700.00", "2011-01-01");
    appropriation(4, 1, "N", "1020020", "0", "2011-01-01");
    appropriation(5, 2, "N", "1020030", "2.5", "2011-03-02");
    auto builder = makeDotacaoFile();

    const auto january = test::buildFile(db, 5, *builder, test::monthSettings(1));
    ASSERT_EQ(january.records, 2);
    // The unit code sits at offset 10, after six zeros and the year.
    const QByteArray line = recordWith(january, 10, "02001");
    // 94 bytes: the classification fields in fixed widths, six zeros, the summed amount as 16
    // characters with a comma and two decimals, then 38 zeros.
    EXPECT_EQ(line, "000000" "2011" "02001" "12" "361" "0001" "2001" "000000" "3" "3" "90" "39"
                        + QByteArray("0000000001500,50") + QByteArray(38, '0'));
    EXPECT_TRUE(january.findings.isEmpty());

    const auto march = test::buildFile(db, 5, *builder, test::monthSettings(3));
    ASSERT_EQ(records(march).size(), 1);
    // March keeps only ficha 5, inserted on 2011-03-02, and 2.5 is written as "0000000000002,50"
    // at offset 40.
    EXPECT_EQ(records(march)[0].mid(40, 16), "0000000000002,50");
    // Entity 1 has no appropriation inserted in March, so its March export is empty.
    EXPECT_EQ(test::buildFile(db, 5, *builder, entitySettings(3, "1")).records, 0);

    // This variable is set only in the child process started below; there the separator must be a
    // comma, and the test returns so that the child starts no child of its own.
    if (qEnvironmentVariableIsSet("KVBZU_BRAZILIAN_SETTINGS")) {
        EXPECT_EQ(workstationDecimalSeparator(), u',');
        return;
    }
    EXPECT_EQ(workstationDecimalSeparator(), u'.');
    // Reruns this one test in a new process of the same binary under LC_ALL pt_BR.UTF-8, where the
    // checks above must give the same bytes with a comma separator.
    QProcess brazilian;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
    environment.insert(QStringLiteral("KVBZU_BRAZILIAN_SETTINGS"), QStringLiteral("1"));
    brazilian.setProcessEnvironment(environment);
    brazilian.setProcessChannelMode(QProcess::MergedChannels);
    brazilian.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=BudgetStructureFilesTest.AppropriationsSummedPerClassification")});
    // Waits up to 60 seconds; merged channels let the child's output appear in the failure
    // message.
    ASSERT_TRUE(brazilian.waitForFinished(60000));
    const QByteArray output = brazilian.readAll();
    // A filter that matched no test would also exit with zero, so the output must also report one
    // passed test.
    EXPECT_EQ(brazilian.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(BudgetStructureFilesTest, ChartOfAccountsWithParentsLevelsAndTheCashAccount)
{
    // Entity 1's accounts: CodigoContaEntidade appends the entity as two digits, e.g. "111100"
    // gives "11110001".
    chartAccount("111100", QStringLiteral("Disponivel"), "D");
    chartAccount("111101", QStringLiteral("Caixa geral"), "D");
    chartAccount("410000", QStringLiteral("Receita corrente"), "C");
    // The standard chart's synthetic accounts come once more, under other
    // titles, as consolidated accounts.
    standardAccount("111100", QStringLiteral("Disponível"), "D");
    standardAccount("410000", QStringLiteral("Receitas correntes"), "C");
    standardAccount("111101", QStringLiteral("Caixa"), "D");
    standardAccount("100000", QStringLiteral("Ativo"), "D");
    standardAccount("411000", QStringLiteral("Receita tributaria"), "C");
    // The operation text of 111101, shared by its entity account and its consolidated copy.
    db.sql(QStringLiteral("INSERT INTO CONPLA_FUNCAO (BALCO, FUNCIONAMENTO) VALUES ('111101', 'Débito: entradas / "
                          "Crédito: saídas')"));
    auto builder = makeElencoContasFile();

    const auto built = test::buildFile(db, 6, *builder, test::monthSettings(1));
    const QList<QByteArray> lines = records(built);
    // Eight accounts plus the cash account "CAIXA MORVEX", which comes last.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(built.findings.isEmpty());
    // Codes are read from offset 10 (14 bytes) and sorted, since this test does not fix the order
    // of the first eight lines.
    QByteArrayList codes;
    for (const QByteArray& line : lines.mid(0, 8))
        codes.append(line.mid(10, 14));
    std::sort(codes.begin(), codes.end());
    // The three entity accounts (suffix "01"), their consolidated copies (suffix "00") and the
    // standard accounts 100000 and 411000; the standard 111100, 410000 and 111101 add no line
    // beyond those copies.
    EXPECT_EQ(codes, QByteArrayList({"00000010000000", "00000011110000", "00000011110001", "00000011110100",
                                     "00000011110101", "00000041000000", "00000041000001", "00000041100000"}));

    // Builds a 458-byte record: the code at 10, the title (80 bytes) at 24, the 8-digit code at
    // 104, the parent (120 bytes) at 112, the nature at 232, the operation (200 bytes) at 233,
    // posted at 433, accounting kind at 434 and type at 435. Six zeros, the parent again, the
    // two-digit level and six zeros follow.
    const auto row = [](const char* code, const QByteArray& titco, const char* code8, const char* parent, char nature,
                        const QByteArray& operation, char posted, char contabil, char type, const char* level) {
        return "000000" "2011" + QByteArray(code) + pad(titco, 80) + code8 + pad(parent, 120) + nature
            + pad(operation, 200) + posted + contabil + type + "000000" + parent + level + "000000";
    };
    // Rules 1 and 2: an entity's account ending in "00" has the level 4.
    EXPECT_EQ(recordWith(built, 10, "00000011110001"),
              row("00000011110001", "DISPONIVEL", "11110001", "11100000", '0', "NADA DEFINIDO", 'N', '1', '2', "04"));
    // An analytical account of an entity has the level 6, its consolidated
    // copy the level 5 and is not posted.
    EXPECT_EQ(recordWith(built, 10, "00000011110101"),
              row("00000011110101", "CAIXA GERAL", "11110101", "11110100", '0', "DEBITO: ENTRADAS   CREDITO: SAIDAS",
                  'S', '1', '2', "06"));
    // The consolidated copy takes the entity's title "CAIXA GERAL", not the standard chart's
    // "CAIXA", and the same operation text, in which the accents are dropped and " / " becomes
    // three spaces.
    EXPECT_EQ(recordWith(built, 10, "00000011110100"),
              row("00000011110100", "CAIXA GERAL", "11110100", "11110000", '0', "DEBITO: ENTRADAS   CREDITO: SAIDAS",
                  'N', '1', '2', "05"));
    // Rules 1 to 4: "410000" has the level 2 under "40000000".
    const QByteArray revenue = recordWith(built, 10, "00000041000000");
    // The parent field holds eight digits padded to 120 bytes; nature "1" comes from a C balance,
    // as D gives '0' above.
    EXPECT_EQ(revenue.mid(112, 120), pad("40000000", 120));
    EXPECT_EQ(revenue.mid(232, 1), "1");
    // Offset 436 holds six zeros, the parent and the level, so the last two digits "02" are the
    // level.
    EXPECT_EQ(revenue.mid(436, 16), "0000004000000002");
    EXPECT_EQ(revenue.mid(435, 1), "7");
    // Rules 1 to 3, and all five: the top account has the level 1 under
    // "00000000".
    EXPECT_EQ(recordWith(built, 10, "00000041100000").mid(436, 16), "0000004100000003");
    EXPECT_EQ(recordWith(built, 10, "00000010000000").mid(436, 16), "0000000000000001");

    // The cash account closes the file with fixed values: code 31110199 under 31110100, posted
    // 'S', accounting kind '3', type '1' and level 06.
    EXPECT_EQ(lines.last(), row("00000031110199", "CAIXA MORVEX", "31110199", "31110100", '0', "CAIXA MORVEX", 'S',
                                '3', '1', "06"));
    EXPECT_TRUE(built.bytes.endsWith("06000000\r\n"));
}

TEST_F(BudgetStructureFilesTest, ChartOfAccountsFindingsAndOptions)
{
    // "Ab - " is a title that fails the check, 211200 has a null nature, and 511100 has D, which
    // the test expects to be logged as an invalid nature.
    chartAccount("211100", QStringLiteral("Ab - "), "D", "2011-03-05");
    chartAccount("211200", QStringLiteral("Obrigações"), nullptr, "2011-03-05");
    chartAccount("511100", QStringLiteral("Variações"), "D", "2011-03-05");
    chartAccount("111101", QStringLiteral("Caixa geral"), "D", "2011-01-05");
    auto builder = makeElencoContasFile();

    // Not asked for: nothing is written.
    const auto skipped = test::buildFile(db, 6, *builder, test::monthSettings(3));
    EXPECT_TRUE(skipped.bytes.isEmpty());

    ExportSettings march = test::monthSettings(3);
    march.exportChart = true;
    const auto built = test::buildFile(db, 6, *builder, march);
    // Three accounts of March, each also consolidated, and the cash account.
    EXPECT_EQ(built.records, 7);
    // 111101 was inserted in January, so its entity code "11110101" is absent from March's build.
    EXPECT_TRUE(recordWith(built, 10, "00000011110101").isEmpty());
    // The cash account is still the last line, starting right after six zeros and the year.
    EXPECT_TRUE(records(built).last().startsWith("000000201100000031110199"));
    EXPECT_TRUE(built.incorrect);
    // Each of the three accounts brings one finding, keyed by BALCO (e.g. "211100") rather than by
    // the 8-digit code.
    ASSERT_EQ(built.findings.size(), 3);
    std::map<QString, QString> byAccount;
    for (const Finding& f : built.findings) {
        EXPECT_EQ(f.tipo, QStringLiteral("ELENCO CONTA CONTABIL"));
        byAccount[f.id] = f.erro;
    }
    EXPECT_EQ(byAccount[QStringLiteral("211100")], QStringLiteral("TITULO DA CONTA CONTABIL INVALIDO"));
    EXPECT_EQ(byAccount[QStringLiteral("211200")], QStringLiteral("NATUREZA DO SALDO INVALIDO"));
    EXPECT_EQ(byAccount[QStringLiteral("511100")], QStringLiteral("NATUREZA DO SALDO INVALIDO"));
    // The null nature is written as "2", and the record is still written.
    EXPECT_EQ(recordWith(built, 10, "00000021120001").mid(232, 1), "2");

    // An entity's export: its own accounts and their consolidated copies.
    chartAccount("311101", QStringLiteral("Caixa da câmara"), "D", "2011-03-06", 2);
    ExportSettings entity2Settings = entitySettings(3, "2");
    entity2Settings.exportChart = true;
    const auto entity2 = test::buildFile(db, 6, *builder, entity2Settings);
    EXPECT_EQ(entity2.records, 3);
    EXPECT_FALSE(recordWith(entity2, 10, "00000031110102").isEmpty());
    EXPECT_FALSE(recordWith(entity2, 10, "00000031110100").isEmpty());

    // No account: no line, not even the cash account.
    ExportSettings april = test::monthSettings(4);
    april.exportChart = true;
    // Nothing was inserted in April, so even the cash account line is omitted.
    EXPECT_TRUE(test::buildFile(db, 6, *builder, april).bytes.isEmpty());
}

TEST_F(BudgetStructureFilesTest, BankAccountsWithoutTheCashAccounts)
{
    // Each call passes the account number, entity, bank, agency, title, accounting account and ZU
    // classification.
    bankAccount("12345-6", 1, "001", "1234-5", QStringLiteral("Banco do Brasil"), "311201", "2");
    bankAccount("777", 1, "000", "0001", QStringLiteral("Conta movimento"), "311301", nullptr);
    bankAccount("888", 1, nullptr, "0002", QStringLiteral("Conta aplicação"), "311401", "x3");
    bankAccount("999", 1, "001", "0001", QStringLiteral("Caixa tesouraria"), "311101", "1");
    bankAccount("555", 2, "104", "0003", QStringLiteral("Conta da câmara"), "312101", nullptr, "2011-03-08");
    auto builder = makeCadastroContasFile();

    const auto january = test::buildFile(db, 7, *builder, test::monthSettings(1));
    EXPECT_EQ(january.records, 4);
    // 999 sits on account 311101 and is not in the register.
    EXPECT_TRUE(recordWith(january, 6, "000000000999").isEmpty());
    // 108 bytes: six zeros, the account digits zero-padded to 12, the bank in 3, the agency digits
    // in 6, the title in 60, six zeros and the entity account code, the kind and six zeros; "2"
    // here is the classification as given.
    EXPECT_EQ(recordWith(january, 6, "000000123456"),
              "000000" "000000123456" "001" "012345" + pad("BANCO DO BRASIL", 60) + "00000031120101" "2" "000000");
    // Bank "000" is written as given, yet it is logged as invalid.
    EXPECT_EQ(recordWith(january, 6, "000000000777").mid(18, 3), "000");
    // With no classification the kind comes from the account, and 311301 gives "5".
    EXPECT_EQ(recordWith(january, 6, "000000000777").mid(101, 1), "5");
    // An empty bank number is written as "000" and is no finding.
    EXPECT_EQ(recordWith(january, 6, "000000000888"),
              "000000" "000000000888" "000" "000002" + pad("CONTA APLICACAO", 60) + "00000031140101" "3" "000000");
    EXPECT_TRUE(january.incorrect);
    // 888 and 999 bring no finding. 777 also lacks a classification, but only its first failing
    // check, the bank, is logged.
    ASSERT_EQ(january.findings.size(), 2);
    EXPECT_EQ(january.findings[0].tipo, QStringLiteral("CADASTRO DE CONTA BANCARIA"));
    EXPECT_EQ(january.findings[0].id, QStringLiteral("777"));
    EXPECT_EQ(january.findings[0].erro, QStringLiteral("NUMERO DO BANCO INVALIDO"));
    // 555 was inserted in March, yet it is in January's build.
    EXPECT_EQ(january.findings[1].id, QStringLiteral("555"));
    EXPECT_EQ(january.findings[1].erro, QStringLiteral("CLASSIF. ZU NÃO INFORMADA"));

    const auto march = test::buildFile(db, 7, *builder, test::monthSettings(3));
    ASSERT_EQ(march.records, 1);
    // Offset 87 holds six zeros and "31210102" (account 312101 of entity 2), then kind "5" from
    // the account, since the classification is null.
    EXPECT_EQ(records(march)[0].mid(87, 15), "000000312101025");
    // Only 555, of entity 2, was inserted in March.
    EXPECT_EQ(test::buildFile(db, 7, *builder, entitySettings(3, "1")).records, 0);
}

// The checks of a bank account share its key, so the first failing one is
// logged; a title is measured as stored.
TEST_F(BudgetStructureFilesTest, BankAccountChecksInTheirOrder)
{
    // Each case names the finding expected for that account, or null for none. The checks run
    // bank, agency, title, classification, so an account failing two checks expects the earlier
    // one; "Abcd" (four characters) fails as a title while "Ab   " (five, trailing spaces
    // included) passes.
    const struct {
        const char* conta;
        const char* banco;
        const char* agencia;
        const char* recur;
        const char* classzu;
        const char* erro;
    } cases[] = {
        {"101", "000", "0001", "Conta movimento", "1", "NUMERO DO BANCO INVALIDO"},
        {"102", "0.0", "", "Abc", nullptr, "NUMERO DO BANCO INVALIDO"},
        {"103", nullptr, "0001", "Conta movimento", "1", nullptr},
        {"104", "001", nullptr, "Conta movimento", "1", "NUMERO DA AGENCIA INVALIDO"},
        {"105", "001", "", "Abc", nullptr, "NUMERO DA AGENCIA INVALIDO"},
        {"106", "001", "0001", "Abcd", nullptr, "TITULO DA CONTA INVALIDO"},
        {"107", "001", "0001", "", "1", "TITULO DA CONTA INVALIDO"},
        {"108", "001", "0001", "Ab   ", "1", nullptr},
        {"109", "001", "0001", "Conta movimento", nullptr, "CLASSIF. ZU NÃO INFORMADA"},
        {"110", "001", "0001", "Conta movimento", "", "CLASSIF. ZU NÃO INFORMADA"},
    };
    // Every case uses account 311201 and entity 1, so only the checked fields differ.
    for (const auto& c : cases)
        bankAccount(c.conta, 1, c.banco, c.agencia, QString::fromUtf8(c.recur), "311201", c.classzu);
    auto builder = makeCadastroContasFile();

    const auto built = test::buildFile(db, 7, *builder, test::monthSettings(1));
    // Every account is written, whatever its findings.
    EXPECT_EQ(built.records, static_cast<qint64>(std::size(cases)));
    EXPECT_TRUE(built.incorrect);
    std::map<QString, QString> byAccount;
    for (const Finding& f : built.findings) {
        EXPECT_EQ(f.tipo, QStringLiteral("CADASTRO DE CONTA BANCARIA"));
        EXPECT_EQ(f.solucao, QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO"));
        byAccount[f.id] = f.erro;
    }
    // Accounts with a null `erro` must bring no finding at all.
    for (const auto& c : cases) {
        const auto found = byAccount.find(QString::fromLatin1(c.conta));
        if (c.erro)
            EXPECT_TRUE(found != byAccount.end() && found->second == QString::fromUtf8(c.erro)) << c.conta;
        else
            EXPECT_TRUE(found == byAccount.end()) << c.conta;
    }
}

TEST(AccountTypesTest, ChartAccountTypeByLeadingCharacters)
{
    const struct {
        const char* balco;
        const char* type;
    } cases[] = {{"311101", "1"}, {"312000", "1"}, {"111101", "2"}, {"111800", "2"}, {"153000", "2"},
                 {"162000", "2"}, {"121000", "3"}, {"163100", "3"}, {"111900", "2"}, {"411900", "2"},
                 {"240000", "5"}, {"320000", "6"}, {"113000", "7"}, {"100000", "7"}, {"", "7"}};
    // Cases sharing a first digit, such as "111101" (2), "111900" (2) and "113000" (7), show how
    // many leading characters decide the type; an empty code gives "7".
    for (const auto& c : cases)
        EXPECT_EQ(TipoContaContabil(QString::fromLatin1(c.balco)), QString::fromLatin1(c.type)) << c.balco;
}

TEST(AccountTypesTest, BankAccountKindByClassificationOrAccount)
{
    const struct {
        const char* balco;
        const char* classificacao;
        const char* kind;
    } cases[] = {{"311301", "", "5"}, {"312101", "", "5"}, {"311401", "", "2"}, {"311201", "", "1"},
                 {"311101", "", "1"}, {"999999", "", "1"}, {"311301", " 3 ", "3"}, {"311301", "ab", "5"},
                 {"311201", "12", "12"}};
    // The classification's digits win when there are any (" 3 " gives "3", "12" gives "12").
    // Otherwise the kind follows the account: e.g. "311401" gives "2" and the unknown "999999"
    // gives "1".
    for (const auto& c : cases)
        EXPECT_EQ(TipoContaBancaria(QString::fromLatin1(c.balco), QString::fromLatin1(c.classificacao)),
                  QString::fromLatin1(c.kind))
            << c.balco << " " << c.classificacao;
    // The entity code is BALCO followed by the entity as two digits, zero-padded.
    EXPECT_EQ(CodigoContaEntidade(QStringLiteral("111100"), QStringLiteral("1")), QStringLiteral("11110001"));
    EXPECT_EQ(CodigoContaEntidade(QStringLiteral("111100"), QStringLiteral("12")), QStringLiteral("11110012"));
}

TEST(BudgetStructureLayoutsTest, LayoutsAreContiguousAndOfTheirWidth)
{
    const struct {
        const RecordLayout& layout;
        int width;
    } layouts[] = {{orcamentoLayout(), 48},    {unidadeOrcamentariaLayout(), 150}, {programasLayout(), 236},
                   {acaoLayout(), 87},         {dotacaoLayout(), 94},              {elencoContasLayout(), 458},
                   {cadastroContasLayout(), 108}};
    // The widths match the records built above, e.g. 458 for the chart-of-accounts record that
    // `row` assembles.
    for (const auto& l : layouts) {
        EXPECT_TRUE(l.layout.isContiguous());
        EXPECT_EQ(l.layout.width(), l.width);
    }
}

} // namespace
