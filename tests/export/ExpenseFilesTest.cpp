/*
 * Tests of the expense files: commitments (file 14), their reversals (15), liquidations (16),
 * payments (17) and retentions (18). It also tests the commitment rules behind them and the widths
 * of their record layouts. The fixture seeds a 2011 test database with appropriations, suppliers,
 * links and one authorizer, and its commit helper adds DESPES rows. Each test builds one file
 * through the builder harness and compares its CRLF-ended fixed-width records byte for byte, along
 * with the findings logged and the record counts under other entities or months.
 */
#include "export/BuilderHarness.h"
#include "export/FindingFix.h"
#include "export/files/CommitmentFields.h"
#include "export/files/CommitmentRules.h"
#include "export/files/ExpenseFiles.h"
#include "support/Printers.h"

#include <QSqlError>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The last argument truncates, so longer text is cut to exactly width bytes; shorter text is
// filled with blanks.
QByteArray pad(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

// The lines of a file without their line breaks; every line must end with
// a carriage return and line feed.
QList<QByteArray> records(const test::BuiltFile& built)
{
    QList<QByteArray> lines;
    // An empty file gives no records and skips the CRLF check.
    if (built.bytes.isEmpty())
        return lines;
    EXPECT_TRUE(built.bytes.endsWith("\r\n"));
    // Chopping the final CRLF before splitting avoids a trailing empty element. Each piece then
    // loses its own carriage return, so a line ending in a bare line feed would pass here too.
    for (const QByteArray& line : built.bytes.chopped(2).split('\n'))
        lines.append(line.endsWith('\r') ? line.chopped(1) : line);
    return lines;
}

// March settings for a single entity with consolidation off, used to check that rows of other
// entities drop out.
ExportSettings entitySettings(const char* entity)
{
    ExportSettings settings = test::monthSettings(3);
    settings.consolidated = false;
    settings.entity = QString::fromLatin1(entity);
    return settings;
}

// Budget appropriations of two entities (one of them holding commitments
// carried over from earlier years, on a 3211 account), an extra-budget
// account, three suppliers (CNPJ, CPF, none), two application links (one
// without court code) and an expense authorizer for unit 02001 only.
class ExpenseFilesTest : public ::testing::Test {
protected:
    // The year string is what fixture.year() returns, and the harness builds the reference period
    // from it.
    test::TestDatabase db{QStringLiteral("2011")};

    // Longer than 50 characters, so commitments using it raise no short-history finding; in the
    // file it appears upper-cased without accents.
    static constexpr const char* kLongHistory =
        "Prestação de serviços de manutenção preventiva dos equipamentos da secretaria";

    void SetUp() override
    {
        // Fichas 1 and 3 belong to entity 1 and ficha 2 to entity 2. In the records, CODLO 1020010
        // comes out as unit 02001 and 1030020 as 03002. Ficha 3 is the 3211 appropriation, and
        // ficha 4 is the extra-budget account with no program data.
        for (const char* row : {"(1, 1, 'N', '1020010', '12', '361', '0001', '2001', '333903')",
                                "(2, 2, 'N', '1030020', '04', '122', '0002', '2002', '333903')",
                                "(3, 1, 'N', '1020010', '12', '361', '0001', '2001', '321100')",
                                "(4, 1, 'S', '1020010', NULL, NULL, NULL, NULL, '211200')"})
            db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                                  "PROJATIV, BALCO) VALUES ")
                   + QString::fromLatin1(row));
        // Supplier 1's formatted CNPJ is sent as its 14 digits, 12345678000190. Supplier 3 has no
        // document, which leads to the invalid-creditor finding.
        for (const char* row : {"(1, 'PAPELARIA CENTRAL', '12.345.678/0001-90')", "(2, 'JOSE DA SILVA', '123.456.789-09')",
                                "(3, 'FORNECEDOR SEM DOCUMENTO', NULL)"})
            db.sql(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES ") + QString::fromLatin1(row));
        // Link group 001 has court code 01 and group 002 has none. This is why commitment 16 gets
        // a blank code in its commitment record and 99 in its payment record.
        db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_KVB) VALUES ('001', '001', '01')"));
        db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_KVB) VALUES ('002', '001', NULL)"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (1, '111.222.333-44', "
                              "'ORDENADOR DA SAUDE')"));
        // Only unit 02001 has an authorizer, whose CPF is sent as 11122233344. Commitments of unit
        // 03002 raise the missing-authorizer finding.
        db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE) VALUES (1, 1, '02001')"));
    }

    // One DESPES row; the fields after the amount have defaults, so each test sets only what it
    // varies.
    struct Commitment {
        int nempg; // also its key PKEMP
        int ficha;
        int codif;
        const char* element; // C.G.MM.EE
        const char* date;
        const char* amount;
        const char* history = nullptr;
        const char* tpem = "OR";
        const char* licit = "DISPENSA DE LICITACAO";
        const char* numlic = "";
        const char* vingrupo = "001";
        int reverses = 0; // PKEMPA of a reversal
    };
    void commit(const Commitment& c)
    {
        // Category, group, modality and element come from the dotted text; value() gives an empty
        // string for any missing part.
        const QStringList element = QString::fromLatin1(c.element).split(u'.');
        QSqlQuery insert(db.connection());
        insert.prepare(QStringLiteral(
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, CATEGORIA, GRUPO, "
            "MODALIDADE, ELEMENTO, TPEM, LICIT, NUMLIC, DATAE, VADEM, PRODU) VALUES (?, ?, ?, ?, ?, ?, '001', ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?)"));
        // The values follow the placeholder order. nempg fills both PKEMP and NEMPG, a zero
        // reverses binds NULL to PKEMPA, and a null history leaves PRODU NULL; VINCODIGO is always
        // '001' in the statement itself.
        const QVariantList values{c.nempg, c.reverses ? QVariant(c.reverses) : QVariant(), c.nempg, c.ficha, c.codif,
                                  QString::fromLatin1(c.vingrupo), element.value(0), element.value(1),
                                  element.value(2), element.value(3), QString::fromLatin1(c.tpem),
                                  QString::fromUtf8(c.licit), QString::fromLatin1(c.numlic),
                                  QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate),
                                  QString::fromLatin1(c.amount),
                                  c.history ? QVariant(QString::fromUtf8(c.history)) : QVariant()};
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values.at(i));
        // An ASSERT inside a void helper leaves only this helper, so the calling test carries on
        // after a failed insert.
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }

    // The commitments of March 2011 used by several files, and some that no
    // file of March sends.
    void marchCommitments()
    {
        // Commitments 15, 16 and 17 are March budget commitments. 14 is dated February, 20 uses
        // the extra-budget ficha 4 and 21 the 3211 ficha, and none of these three reach the March
        // commitments file.
        commit({15, 1, 1, "3.3.90.39", "2011-03-10", "1234.50", kLongHistory, "OR", "TOMADA DE PRECOS", "12/09"});
        commit({16, 2, 3, "3.1.90.11", "2011-03-11", "500.00", "FOLHA\r\nDE MARCO", "XX", "DISPENSA", "7/2010", "002"});
        commit({17, 1, 3, "3.3.90.30", "2011-03-12", "80.00", kLongHistory, "GL", "PREGAO ELETRONICO", ""});
        commit({14, 1, 2, "3.3.90.36", "2011-02-25", "100.00", kLongHistory});
        commit({20, 4, 1, "3.3.90.39", "2011-03-12", "100.00", kLongHistory});
        commit({21, 3, 1, "3.3.90.39", "2011-03-12", "70.00", kLongHistory});
    }

    // Settings default to March for entity 1; the builder lives only for this call.
    test::BuiltFile build(int number, std::unique_ptr<ExportFileBuilder> builder,
                          ExportSettings settings = test::monthSettings(3))
    {
        return test::buildFile(db, number, *builder, settings);
    }
};

TEST_F(ExpenseFilesTest, CommitmentsOfTheMonth)
{
    marchCommitments();
    const test::BuiltFile built = build(14, makeEmpenhosFile());
    const QList<QByteArray> lines = records(built);
    ASSERT_EQ(lines.size(), 4) << "February and the extra-budget account stay out";
    EXPECT_EQ(lines[0].size(), empenhosLayout().width());

    const QByteArray history = "PRESTACAO DE SERVICOS DE MANUTENCAO PREVENTIVA DOS EQUIPAMENTOS DA SECRETARIA";
    // In this worked record, bidding 12/09 appears twice as process 000122009, and 1234.50 becomes
    // 0000000001234,50. The history is upper-cased without accents and blank-padded to 510,
    // followed by the CNPJ digits, link code 01 and the authorizer's CPF.
    EXPECT_EQ(lines[0], "000000" "2011" "02001" "12" "361" "0001" "2001" "000000" "3" "3" "90" "39" "999" "02"
                        "000122009" "0000015" "1" "10032011" "0000000001234,50"
                            + pad(history, 510) + "12345678000190" "1" "000122009" "01" "11122233344" "000000");

    // Payroll element without creditor document, unit without authorizer,
    // a dispensed bidding and a short history with a line break.
    const QStringList payroll = empenhosLayout().split(QString::fromLatin1(lines[1]));
    EXPECT_EQ(payroll[2], "03002");
    EXPECT_EQ(payroll[13], "09");
    EXPECT_EQ(payroll[14], "         ");
    EXPECT_EQ(payroll[16], " ");
    EXPECT_EQ(payroll[19], QStringLiteral("FOLHADE MARCO").leftJustified(510));
    // With no creditor document on a payroll element, the document field goes out as 14 zeros, and
    // the missing authorizer leaves zeros in field 24.
    EXPECT_EQ(payroll[20], "00000000000000");
    EXPECT_EQ(payroll[21], "6");
    EXPECT_EQ(payroll[22], "         ");
    EXPECT_EQ(payroll[23], "  ");
    EXPECT_EQ(payroll[24], "00000000000");

    // Non-payroll element without document: the supplier's code is sent.
    EXPECT_EQ(lines[2].mid(43, 11), "00000000000");
    EXPECT_EQ(lines[2].mid(61, 1), "3");
    EXPECT_EQ(lines[2].mid(596, 15), "000000000000033");

    // Findings arrive in record order. Each is keyed by what it concerns: the unit 03002,
    // commitment 16, and supplier 3.
    const struct {
        const char* id;
        const char* erro;
        const char* solucao;
    } expected[] = {
        {"03002", "UNIDADE ORÇ. SEM ORDENADOR DE DESPESA",
         "INFORME NESSE MÓDULO NO MENU \"CADASTROS AUXILIARES\"> \"CADASTRO DE ORDENADORES DE DESPESA\""},
        {"16", "HISTÓRIO MENOR QUE 50 CARACTERES", "INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS"},
        {"3", "CPF/CNPJ DO CREDOR INVALIDO", "INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"},
    };
    ASSERT_EQ(built.findings.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(built.findings[i].seq, 14);
        EXPECT_EQ(built.findings[i].tipo, QStringLiteral("EMPENHOS"));
        EXPECT_EQ(built.findings[i].id, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(built.findings[i].erro, QString::fromUtf8(expected[i].erro));
        EXPECT_EQ(built.findings[i].solucao, QString::fromUtf8(expected[i].solucao));
    }
    // These findings leave the file marked incorrect.
    EXPECT_TRUE(built.incorrect);
    // "Corrigir" leads the unit without authorizer to the authorizers' register.
    const std::optional<FindingFix> fix = findingFix(built.findings[0]);
    ASSERT_TRUE(fix.has_value());
    EXPECT_EQ(fix->window, FixWindow::Ordenadores);
    EXPECT_EQ(fix->key, QStringLiteral("03002"));
    // A short-history finding offers no fix window.
    EXPECT_FALSE(findingFix(built.findings[1]).has_value());

    // Entity 2 holds only commitment 16. Its number starts at offset 54, after the 54 characters
    // of the fields before it.
    const test::BuiltFile entity = build(14, makeEmpenhosFile(), entitySettings("2"));
    ASSERT_EQ(records(entity).size(), 1);
    EXPECT_EQ(records(entity)[0].mid(54, 7), "0000016");
    // No March commitment falls in April, so that month writes no record.
    EXPECT_EQ(build(14, makeEmpenhosFile(), test::monthSettings(4)).records, 0);
}

TEST(CommitmentRulesTest, ProcessNumberFromTheBiddingNumber)
{
    const struct {
        const char* numlic;
        const char* process;
    } cases[] = {
        {"12/09", "000122009"},  {"5/98", "000051998"},  {"7/1998", "007201998"}, {"15/2010", "15"},
        {"", "000000000"},       {"123", "000000123"},   {"12 / 09", "0012 2009"}, {"12/", "12"},
        {"4/ 1", "000004201"},   {"1/2/3", "1"},
    };
    // Each result is compared exactly as returned, including results shorter than nine characters;
    // a failure names the bidding number.
    for (const auto& c : cases)
        EXPECT_EQ(NumeroProcesso(QString::fromLatin1(c.numlic)), QString::fromLatin1(c.process)) << c.numlic;
    // As sent: zero-filled digits, blanks and slashes gone.
    EXPECT_EQ(CampoNumerico(NumeroProcesso(QStringLiteral("12 / 09")), 9), QStringLiteral("000122009"));
    // CampoNumerico zero-fills the short result 15 to the nine digits of the field.
    EXPECT_EQ(CampoNumerico(NumeroProcesso(QStringLiteral("15/2010")), 9), QStringLiteral("000000015"));
}

TEST(CommitmentRulesTest, BiddingModalityIsTheFirstWordOfTheListFound)
{
    const struct {
        const char* licit;
        const char* modality;
    } cases[] = {
        {"PREGÃO PRESENCIAL", "0"},   {"CONCORRENCIA PUBLICA", "1"}, {"TOMADA DE PRECOS", "2"},
        {"CARTA CONVITE", "3"},       {"CONCURSO", "4"},             {"LEILAO", "5"},
        {"DISPENSA DE LICITAÇÃO", "9"}, {"INEXIGIBILIDADE", "9"},    {"NÃO SE APLICA", "9"},
        {"", "9"},                    {"DISPENSA APOS PREGAO DESERTO", "0"}, {"CONVITE E TOMADA", "2"},
        {"pregão", "9"},
    };
    // Priority follows the list, not the text. CONVITE E TOMADA gives 2, and a dispensation that
    // mentions PREGAO gives 0. Lower-case pregão, unknown text and empty text all give 9.
    for (const auto& c : cases)
        EXPECT_EQ(ModalidadeLicitacao(QString::fromUtf8(c.licit)), QString::fromLatin1(c.modality)) << c.licit;
}

TEST(CommitmentRulesTest, CommitmentTypes)
{
    // Only upper-case codes map: OR and AD give 1, ES and RD give 2, GL gives 3. Unknown, empty
    // and lower-case codes give an empty type.
    for (const auto& [tpem, type] : std::initializer_list<std::pair<const char*, const char*>>{
             {"OR", "1"}, {"AD", "1"}, {"ES", "2"}, {"RD", "2"}, {"GL", "3"}, {"XX", ""}, {"", ""}, {"or", ""}})
        EXPECT_EQ(TipoEmpenho(QString::fromLatin1(tpem)), QString::fromLatin1(type)) << tpem;
}

TEST(CommitmentRulesTest, PayrollElements)
{
    // Payroll here means category 3, group 1, modality 90 with one of the listed elements. Below,
    // a neighbouring element, another group and another modality all fall outside it.
    for (const char* element : {"3.1.90.01", "3.1.90.03", "3.1.90.04", "3.1.90.05", "3.1.90.08", "3.1.90.09",
                                "3.1.90.11", "3.1.90.16", "3.1.90.91", "3.1.90.92"}) {
        const QStringList p = QString::fromLatin1(element).split(u'.');
        EXPECT_TRUE(ElementoFolhaPagamento(p[0], p[1], p[2], p[3])) << element;
    }
    for (const char* element : {"3.1.90.13", "3.3.90.11", "3.1.91.11", "3.3.90.39"}) {
        const QStringList p = QString::fromLatin1(element).split(u'.');
        EXPECT_FALSE(ElementoFolhaPagamento(p[0], p[1], p[2], p[3])) << element;
    }
}

TEST(CommitmentRulesTest, HistoryCleanedAndCut)
{
    // Upper-cases the text and keeps a 49-character history unpadded. It cuts at 510 characters,
    // drops CR and LF without leaving a blank, turns a slash into a blank and removes accents.
    // Empty or blank-only text becomes NADA INFORMADO.
    EXPECT_EQ(HistoricoEmpenho(QString(49, u'a')), QString(49, u'A'));
    EXPECT_EQ(HistoricoEmpenho(QString(50, u'b')).size(), 50);
    EXPECT_EQ(HistoricoEmpenho(QString(600, u'c')), QString(510, u'C'));
    EXPECT_EQ(HistoricoEmpenho(QStringLiteral("Aquisição de\r\nmaterial/limpeza")),
              QStringLiteral("AQUISICAO DEMATERIAL LIMPEZA"));
    EXPECT_EQ(HistoricoEmpenho(QString()), QStringLiteral("NADA INFORMADO"));
    EXPECT_EQ(HistoricoEmpenho(QStringLiteral(" \r\n ")), QStringLiteral("NADA INFORMADO"));
}

TEST_F(ExpenseFilesTest, ReversalsWithTheCommitmentTheyReverse)
{
    marchCommitments();
    // Reversal 19 of commitment 15 in March, with no history.
    Commitment reversal{19, 1, 1, "3.3.90.39", "2011-03-20", "-250.00"};
    reversal.reverses = 15;
    commit(reversal);
    // A partial reversal of half a unit of commitment 16, whose history holds accents and a bare
    // line feed.
    Commitment partial{22, 2, 3, "3.1.90.11", "2011-03-21", "-0.5", "ANULAÇÃO\nPARCIAL"};
    partial.reverses = 16;
    commit(partial);
    // A February reversal, which the March file leaves out.
    Commitment february{23, 1, 1, "3.3.90.39", "2011-02-20", "-10.00"};
    february.reverses = 14;
    commit(february);

    const test::BuiltFile built = build(15, makeEmpenhoEstornoFile());
    const QList<QByteArray> lines = records(built);
    ASSERT_EQ(lines.size(), 2);
    // The amount goes out without its sign, so -250.00 becomes 0000000000250,00. A missing history
    // is sent as NAO INFORMADO padded to 150.
    EXPECT_TRUE(lines.contains("000000" "2011" "02001" "0000015" "0000019" "20032011" "0000000000250,00"
                               + pad("NAO INFORMADO", 150) + "000000"));
    // -0.5 becomes 0000000000000,50, and the history loses its line break and accents.
    EXPECT_TRUE(lines.contains("000000" "2011" "03002" "0000016" "0000022" "21032011" "0000000000000,50"
                               + pad("ANULACAOPARCIAL", 150) + "000000"));
    EXPECT_EQ(lines[0].size(), empenhoEstornoLayout().width());
    EXPECT_TRUE(built.findings.isEmpty());
    // Entity 2 keeps only the reversal of its own commitment 16.
    EXPECT_EQ(build(15, makeEmpenhoEstornoFile(), entitySettings("2")).records, 1);
}

TEST_F(ExpenseFilesTest, LiquidationsPerParcelAndDay)
{
    marchCommitments();
    // Commitments without parcels are liquidated on their issue date.
    db.sql(QStringLiteral("UPDATE DESPES SET DTLIQ = DATAE"));
    // Commitment 17 is liquidated by parcels instead: two on the 15th, an annulment on the 16th
    // and one in April.
    db.sql(QStringLiteral("UPDATE DESPES SET SUBEM = 2, DTLIQ = NULL WHERE PKEMP = 17"));
    for (const char* parcel : {"(17, 1, '2011-03-15', 30.00)", "(17, 2, '2011-03-15', 50.00)",
                               "(17, 3, '2011-03-16', -30.00)", "(17, 4, '2011-04-01', 10.00)"})
        db.sql(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES ") + QString::fromLatin1(parcel));

    const test::BuiltFile built = build(16, makeLiquidacaoFile());
    const QList<QByteArray> lines = records(built);
    const QByteArray tail = "9" + QByteArray(20, '0') + QByteArray(5, '0') + "00" "000000";
    // Whole commitments carry parcel 0000000, and the parcels of 17 carry their own numbers, dates
    // and values. The exact list requires the records ordered by unit, then commitment, then
    // parcel.
    EXPECT_EQ(lines, (QList<QByteArray>{
                         "000000" "2011" "02001" "0000015" "0000000" "10032011" "0000000001234,50" + tail,
                         "000000" "2011" "02001" "0000017" "0000001" "15032011" "0000000000030,00" + tail,
                         "000000" "2011" "02001" "0000017" "0000002" "15032011" "0000000000050,00" + tail,
                         "000000" "2011" "03002" "0000016" "0000000" "11032011" "0000000000500,00" + tail,
                     }))
        << "the annulment, April, February, the extra-budget account and the carried-over commitment stay out";
    EXPECT_EQ(lines[0].size(), liquidacaoLayout().width());
    // Entity 2 keeps only commitment 16.
    EXPECT_EQ(build(16, makeLiquidacaoFile(), entitySettings("2")).records, 1);
}

TEST_F(ExpenseFilesTest, PaymentsCarryTheParcelsTotalOnEveryChequeRecord)
{
    marchCommitments();
    // Bank accounts are sent as 12 digits with non-digits dropped: 67890-1 becomes 000000678901,
    // and CAIXA, having no digits, goes out as zeros.
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU) VALUES ('12345', 1, '311201', NULL)"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU) VALUES ('67890-1', 1, '311301', '')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU) VALUES ('CAIXA', 1, '311101', NULL)"));
    // Each call inserts one payment split whose ORDPG equals its ID, with item 1 and parcel 0.
    const auto split = [this](int id, int nempg, int entity, const char* conta, const char* cheque, const char* day,
                              const char* value) {
        db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, PKEMP, NEMPG, NUMSUB, EMPRESA, CONTA, "
                              "CHEQN, DTLAN, VALOR) VALUES (%1, %1, 1, %2, %2, 0, %3, '%4', '%5', '%6', %7)")
                   .arg(id)
                   .arg(nempg)
                   .arg(entity)
                   .arg(QString::fromLatin1(conta), QString::fromLatin1(cheque), QString::fromLatin1(day),
                        QString::fromLatin1(value)));
    };
    // Commitment 15: two cheques from two bank accounts and the part withheld.
    split(1, 15, 1, "12345", "000101", "2011-03-15", "1000.00");
    split(2, 15, 1, "67890-1", "000202", "2011-03-16", "200.00");
    split(3, 15, 1, "67890-1", "DESCONTO", "2011-03-16", "34.50");
    split(4, 15, 1, "12345", "000099", "2011-02-15", "1.00");
    // Commitment 16, without court code of its link, paid from cash.
    split(5, 16, 2, "CAIXA", "", "2011-03-20", "300.00");
    // Commitment 17: only a reversed payment in the month, nothing paid.
    split(6, 17, 1, "12345", "000303", "2011-03-25", "-80.00");
    // The carried-over commitment stays out.
    split(7, 21, 1, "12345", "000404", "2011-03-25", "70.00");

    const test::BuiltFile built = build(17, makePagamentosFile());
    const QByteArray zeros = "00000000000" "000" "000000" "000000000000";
    // Every record of commitment 15 carries 1234,50, its commitment amount, rather than the split
    // value. The February split, the negative payment of 17 and the carried-over 21 produce no
    // record.
    EXPECT_EQ(records(built), (QList<QByteArray>{
                                  "000000" "2011" "02001" "0000015" "0000000" "15032011" "0000000001234,50"
                                  "000000012345" "000101" + zeros + "01" "1" "000000",
                                  "000000" "2011" "02001" "0000015" "0000000" "16032011" "0000000001234,50"
                                  "000000678901" "000101" + zeros + "01" "5" "000000",
                                  "000000" "2011" "02001" "0000015" "0000000" "16032011" "0000000001234,50"
                                  "000000678901" "000202" + zeros + "01" "5" "000000",
                                  "000000" "2011" "03002" "0000016" "0000000" "20032011" "0000000000300,00"
                                  "000000000000" "000000" + zeros + "99" "1" "000000",
                              }));
    EXPECT_EQ(pagamentosLayout().width(), 112);
    EXPECT_TRUE(built.findings.isEmpty());
    // Entity 2 keeps only the cash payment of commitment 16.
    EXPECT_EQ(build(17, makePagamentosFile(), entitySettings("2")).records, 1);
}

TEST_F(ExpenseFilesTest, RetentionsPerRevenueCodeWithTheirType)
{
    marchCommitments();
    // Fichas 101 to 103 are extra-budget revenue accounts; ficha 1 is a budget one.
    for (const char* line : {"(101, 1, 'S', '1113.05.00.00')", "(102, 1, 'S', '1112.04.00.00')",
                             "(103, 2, 'S', '1721.01.00.00')", "(1, 1, 'N', '1112.04.00.00')"})
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES ") + QString::fromLatin1(line));
    // A retention reaches its commitment through PKEMP and NUMSUB. The February one and the one
    // without a commitment stay out.
    for (const char* retention : {"(101, '2011-03-16', 20.00, 15, NULL)", "(101, '2011-03-17', 14.50, 15, NULL)",
                                  "(102, '2011-03-16', 5.00, 15, 2)", "(103, '2011-03-20', 7.25, 16, 1)",
                                  "(101, '2011-02-16', 9.00, 15, NULL)", "(101, '2011-03-16', 3.00, NULL, NULL)"})
        db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES ")
               + QString::fromLatin1(retention));

    const test::BuiltFile built = build(18, makeRetencaoFile());
    const QList<QByteArray> lines = records(built);
    ASSERT_EQ(lines.size(), 3);
    // The two March retentions of ficha 101 on commitment 15, 20.00 + 14.50, come out as one
    // record of 34,50.
    EXPECT_TRUE(lines.contains("000000" "2011" "02001" "0000015" "0000001" "0000000000034,50" "01" "000000"));
    EXPECT_TRUE(lines.contains("000000" "2011" "02001" "0000015" "0000002" "0000000000005,00" "02" "000000"));
    EXPECT_TRUE(lines.contains("000000" "2011" "03002" "0000016" "0000001" "0000000000007,25" "05" "000000"));
    EXPECT_EQ(retencaoLayout().width(), 53);
    // Entity 1 keeps the two records of commitment 15.
    EXPECT_EQ(build(18, makeRetencaoFile(), entitySettings("1")).records, 2);
}

TEST(ExpenseLayoutsTest, LayoutsAreContiguousAndOfTheirWidth)
{
    // Each layout must cover its columns without gaps and end at the listed width.
    const std::pair<const RecordLayout*, int> layouts[] = {
        {&empenhosLayout(), 639}, {&empenhoEstornoLayout(), 209}, {&liquidacaoLayout(), 87},
        {&pagamentosLayout(), 112}, {&retencaoLayout(), 53},
    };
    for (const auto& [layout, width] : layouts) {
        EXPECT_TRUE(layout->isContiguous());
        EXPECT_EQ(layout->width(), width);
    }
}

} // namespace
