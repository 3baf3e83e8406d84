/*
 * Tests the export builders for budget and extra-budget revenue, extra-budget expenses and
 * carried-over commitments (registration, cancellations, payments and retentions), along with the
 * field helpers those builders use. Each fixture fills a test::TestDatabase with SQL rows and runs
 * a builder through test::buildFile with settings for one month and a consolidation flag. The
 * resulting bytes are split into fields by the file's RecordLayout and compared with expected
 * rows. Findings are flattened to semicolon-joined text so whole messages compare exactly. Where a
 * test does not assert the builder's row order, it sorts the records before comparing.
 */
#include "export/BuilderHarness.h"
#include "export/files/CarryOverFiles.h"
#include "export/files/CommitmentFields.h"
#include "export/files/RevenueMovementFiles.h"
#include "support/Printers.h"
#include "util/funcoes_kvb.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kvbzu;

namespace {

// The records of a file, each split into the fields of its layout.
QList<QStringList> fields(const test::BuiltFile& built, const RecordLayout& layout)
{
    QList<QStringList> records;
    // Splitting on LF leaves an empty piece after the last line terminator, which the check below
    // skips. An empty file therefore yields no records.
    for (const QByteArray& line : built.bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        // Every record must end in CR LF. chopped(1) drops the CR so the width check measures only
        // the record itself.
        EXPECT_TRUE(line.endsWith('\r'));
        const QString record = QString::fromLatin1(line.chopped(1));
        // EXPECT rather than ASSERT, so every malformed record is reported with its text printed,
        // and the split still runs.
        EXPECT_EQ(record.size(), layout.width()) << record.toStdString();
        records.append(layout.split(record));
    }
    return records;
}

// The tests below show that consolidated=true takes rows of every entity. False keeps only entity
// 1's rows unless settings.entity is changed.
ExportSettings settingsFor(int month, bool consolidated = true)
{
    ExportSettings settings = test::monthSettings(month);
    settings.consolidated = consolidated;
    return settings;
}

// Joins seq, tipo, id, erro and solucao with ';'. A finding then reads as one string, e.g.
// "22;RESTOSINSCRITOS;77/1;...", where the seq equals the file number passed to the build.
QStringList findingTexts(const test::BuiltFile& built)
{
    QStringList texts;
    for (const Finding& f : built.findings)
        texts.append(QString::number(f.seq) + u';' + f.tipo + u';' + f.id + u';' + f.erro + u';' + f.solucao);
    return texts;
}

TEST(CommitmentFieldsTest, ProcessNumberObjectTypeCreditorAndRetentionType)
{
    // A year of one or two digits becomes four ("98" gives 1998, "10" gives 2010) and the number
    // is zero-padded in front: "12/09" gives 000122009. Blanks are ignored ("8/ 11 "), a bare
    // number is padded to nine digits, and empty gives nine zeros. A four-digit year or a missing
    // year leaves only the number before the slash ("7/2010" gives "7").
    const std::pair<const char*, const char*> processes[] = {
        {"", "000000000"},       {"12/09", "000122009"}, {"3/10", "000032010"}, {"45/98", "000451998"},
        {"7/2010", "7"},         {"8/ 11 ", "000082011"}, {"123", "000000123"}, {"12/", "12"},
    };
    for (const auto& [numlic, expected] : processes)
        EXPECT_EQ(NumeroProcesso(QString::fromLatin1(numlic)), QString::fromLatin1(expected)) << numlic;

    // Each triple is group, element and expected type. Group 3 with element 14, and the empty
    // pair, both give "7".
    const std::tuple<const char*, const char*, const char*> objects[] = {
        {"1", "39", "6"}, {"3", "35", "1"}, {"3", "36", "1"}, {"3", "39", "1"}, {"3", "30", "3"},
        {"4", "52", "3"}, {"4", "51", "4"}, {"3", "14", "7"}, {"", "", "7"},
    };
    for (const auto& [grupo, elemento, expected] : objects)
        EXPECT_EQ(TipoObjeto(QString::fromLatin1(grupo), QString::fromLatin1(elemento)), QString::fromLatin1(expected))
            << grupo << ' ' << elemento;

    EXPECT_TRUE(ElementoFolhaPagamento(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("90"),
                                       QStringLiteral("11")));
    EXPECT_FALSE(ElementoFolhaPagamento(QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("90"),
                                        QStringLiteral("39")));
    // A true flag yields fourteen zeros whatever the document is. Otherwise the document's digits
    // are kept. A document with no digits (" - ") falls back to the code "8", padded to fourteen.
    EXPECT_EQ(DocumentoCredor(true, QStringLiteral("12.345.678/0001-90"), QStringLiteral("8")),
              QStringLiteral("00000000000000"));
    EXPECT_EQ(DocumentoCredor(false, QStringLiteral("12.345.678/0001-90"), QStringLiteral("8")),
              QStringLiteral("12345678000190"));
    EXPECT_EQ(DocumentoCredor(false, QStringLiteral(" - "), QStringLiteral("8")), QStringLiteral("00000000000008"));

    // The prefix selects the type: 1113.05 gives "1" and 1112.04 gives "2". A string too short to
    // hold a prefix, or a null one, gives "5".
    EXPECT_EQ(TipoRetencao(QStringLiteral("1113.05.00")), QStringLiteral("1"));
    EXPECT_EQ(TipoRetencao(QStringLiteral("1112.04.10")), QStringLiteral("2"));
    EXPECT_EQ(TipoRetencao(QStringLiteral("1113.0")), QStringLiteral("5"));
    EXPECT_EQ(TipoRetencao(QString()), QStringLiteral("5"));

    EXPECT_EQ(AnoData(QDate(2011, 5, 10)), QStringLiteral("2011"));
    // An invalid QDate gives the year "1899" instead of an empty field.
    EXPECT_EQ(AnoData(QDate()), QStringLiteral("1899"));
}

class RevenueMovementFilesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so every test starts from only the rows inserted
    // by SetUp.
    test::TestDatabase db;

    void SetUp() override
    {
        // Budget revenue: a tax of entity 1, a deduction (code 97) and a
        // transfer of entity 2 whose month is negative.
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (1, 1, 'N', '1112.02.00.01')"));
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (2, 1, 'N', '9721.01.00.00')"));
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (3, 2, 'N', '1722.01.01.00')"));
        // The February receipt lies outside month 3, so ficha 1's expected total is 100.00 + 50.25
        // = 150.25.
        receipt(1, "2012-03-01", "100.00");
        receipt(1, "2012-03-31", "50.25");
        receipt(1, "2012-02-28", "999.00");
        // Both negative month totals are expected without a sign: 30,00 and 20,00.
        receipt(2, "2012-03-10", "-30.00");
        receipt(3, "2012-03-10", "-20.00");

        // Extra-budget revenue: one account's month cancels out, another's
        // is negative.
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (10, 1, 'S', '211101')"));
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (11, 2, 'S', '211102')"));
        // 80.00 − 80.00 nets to zero, so ficha 10 gives no row. Ficha 11's March total is −45.10,
        // and its April receipt falls outside the month.
        receipt(10, "2012-03-05", "80.00");
        receipt(10, "2012-03-06", "-80.00");
        receipt(11, "2012-03-07", "-45.10");
        receipt(11, "2012-04-01", "7.00");

        // Extra-budget expense: a payment as a whole and a parcel paid.
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (20, 1, 'S', '211201')"));
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (21, 2, 'S', '211202')"));
        // The first commitment is paid as a whole through DTPAG/VAPAG on DESPES itself (SUBEM 0).
        db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM, SUBEM, DTPAG, VAPAG) VALUES "
                              "(100, 1, 20, 70, 0, '2012-03-15', 70)"));
        // SUBEM 1 makes this commitment's payment come from its DESSUB parcel, paid 90 in March.
        db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM, SUBEM) VALUES (101, 2, 21, 90, 1)"));
        db.sql(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES "
                              "(101, 1, '2012-03-01', 90, '2012-03-20', 90)"));
    }

    void receipt(int ficha, const char* day, const char* value)
    {
        // The date is quoted in the SQL while the value is inserted bare as a number, so a
        // negative string like "-30.00" becomes a negative amount.
        db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (%1, '%2', %3)")
                   .arg(ficha)
                   .arg(QString::fromLatin1(day), QString::fromLatin1(value)));
    }

    // Every build here is for month 3 and must produce no findings. The records are sorted so the
    // expected lists do not depend on the builder's output order.
    QList<QStringList> build(int number, std::unique_ptr<ExportFileBuilder> builder, const RecordLayout& layout,
                             bool consolidated = true)
    {
        const test::BuiltFile built = test::buildFile(db, number, *builder, settingsFor(3, consolidated));
        EXPECT_TRUE(built.findings.isEmpty());
        QList<QStringList> records = fields(built, layout);
        std::sort(records.begin(), records.end());
        return records;
    }
};

QStringList row(std::initializer_list<QString> values)
{
    return QStringList(values);
}

TEST_F(RevenueMovementFilesTest, BudgetRevenueByCodeWithTypeAndAmountWithoutSign)
{
    // Each record is framed by six zeros at its start and end.
    const QString z = QStringLiteral("000000");
    // The code keeps its first eight digits without dots ("1112.02.00.01" gives "11120200"),
    // padded to nine with a space. Amounts use a comma decimal, sixteen characters wide.
    const QList<QStringList> consolidated{
        row({z, QStringLiteral("11120200 "), QStringLiteral("1"), QString::fromLatin1("0000000000150,25"), z}),
        row({z, QStringLiteral("17220101 "), QStringLiteral("2"), QString::fromLatin1("0000000000020,00"), z}),
        row({z, QStringLiteral("97210100 "), QStringLiteral("1"), QString::fromLatin1("0000000000030,00"), z}),
    };
    EXPECT_EQ(build(19, makeReceitaOrcamentariaFile(), receitaOrcamentariaLayout()), consolidated);
    // Without consolidation, the entity 2 row (index 1) disappears, while the order of the other
    // two stays the same.
    EXPECT_EQ(build(19, makeReceitaOrcamentariaFile(), receitaOrcamentariaLayout(), false),
              (QList<QStringList>{consolidated[0], consolidated[2]}));
}

TEST_F(RevenueMovementFilesTest, ExtraBudgetMovementsPerAccountOfEachEntity)
{
    const QString z = QStringLiteral("000000");
    // The account field is BALCO followed by a two-digit entity, left-padded to fourteen: 211102
    // of entity 2 gives 00000021110202. The −45.10 total is written without its sign.
    EXPECT_EQ(build(20, makeReceitaExtraFile(), movimentoExtraLayout()),
              QList<QStringList>{
                  row({z, QStringLiteral("00000021110202"), QStringLiteral("2"), QString::fromLatin1("0000000000045,10"), z})});
    // Entity 1's only account (ficha 10) nets to zero in March, so the file has no records.
    EXPECT_TRUE(build(20, makeReceitaExtraFile(), movimentoExtraLayout(), false).isEmpty());

    const QStringList expense1{z, QStringLiteral("00000021120101"), QStringLiteral("1"), QString::fromLatin1("0000000000070,00"), z};
    const QStringList expense2{z, QStringLiteral("00000021120202"), QStringLiteral("1"), QString::fromLatin1("0000000000090,00"), z};
    // Both payment routes appear: 70 paid on the commitment and 90 paid through its parcel.
    EXPECT_EQ(build(21, makeDespesaExtraFile(), movimentoExtraLayout()), (QList<QStringList>{expense1, expense2}));
    EXPECT_EQ(build(21, makeDespesaExtraFile(), movimentoExtraLayout(), false), QList<QStringList>{expense1});
}

// Carry-overs of 2011 and earlier in the accounts of 2012. Their
// appropriation (account 321101) is today in unit 05001; their units of
// origin are kept in CODLO_ANT.
class CarryOverFilesTest : public ::testing::Test {
protected:
    test::TestDatabase db;

    void SetUp() override
    {
        // The pair ('01','001') maps to "01", which appears in the field after the creditor kind
        // in every registered row.
        db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_KVB) VALUES ('01', '001', '01')"));
        db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_KVB) VALUES ('02', '001', '95')"));
        // Fichas 30 and 31 belong to entities 1 and 2. Both carry the appropriation account of the
        // class comment in unit 0050010.
        for (int entity : {1, 2})
            db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, VINGRUPO, VINCODIGO) "
                                  "VALUES (%1, %2, 'S', '0050010', '321101', '01', '001')")
                       .arg(29 + entity)
                       .arg(entity));
        // Ficha 40 is an ordinary budget ficha (EXTRA 'N'). The commitment of the new year is made
        // on it.
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, VINGRUPO, VINCODIGO) VALUES "
                              "(40, 1, 'N', '0020010', '333903', '01', '001')"));
        // Supplier 7 has a CNPJ. Supplier 8 has none, so its creditor document falls back to its
        // code.
        db.sql(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'PAPELARIA', '12.345.678/0001-90')"));
        db.sql(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (8, 'JOSE', NULL)"));
        // Only unit 02001 has an authorizer, whose CPF 12345678909 fills rows of that unit. Other
        // units get blanks, or a finding when the registration rules apply.
        db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (1, '123.456.789-09', 'ANA')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE) VALUES (1, 1, '02001')"));
    }

    // A commitment of an earlier year: unit, function-programme code and
    // element of its year of origin.
    void carryOver(int pkemp, int nempg, int ficha, int codif, const char* date, const char* vadem, const char* codloAnt,
                   const char* cfproAnt, const char* catecAnt, const char* licit, const char* numlic, const char* tpem,
                   const QString& history, const char* liquidated = nullptr)
    {
        // Each numbered placeholder is filled in order, and the history is swapped in last for
        // '?'. When they are null, liquidated and cfproAnt become SQL NULL; otherwise they are
        // quoted. SUBEM is always 0 and the linkage pair is always '01','001'.
        db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, "
                              "DTLIQ, CODLO_ANT, CFPRO_ANT, CATEC_ANT, LICIT, NUMLIC, TPEM, PRODU) VALUES "
                              "(%1, %2, %3, %4, '01', '001', '%5', %6, 0, %7, '%8', %9, '%10', '%11', '%12', '%13', ?)")
                   .arg(pkemp)
                   .arg(nempg)
                   .arg(ficha)
                   .arg(codif)
                   .arg(QString::fromLatin1(date), QString::fromLatin1(vadem),
                        liquidated ? u'\'' + QString::fromLatin1(liquidated) + u'\'' : QStringLiteral("NULL"),
                        QString::fromLatin1(codloAnt),
                        cfproAnt ? u'\'' + QString::fromLatin1(cfproAnt) + u'\'' : QStringLiteral("NULL"),
                        QString::fromLatin1(catecAnt), QString::fromUtf8(licit), QString::fromLatin1(numlic),
                        QString::fromLatin1(tpem))
                   .replace(QStringLiteral("?"), u'\'' + history + u'\''));
    }

    void split(int id, int pkemp, int nempg, const char* conta, const char* cheqn, const char* day, const char* valor)
    {
        // Each split entry is a payment of a commitment's whole (NUMSUB 0) from the account CONTA,
        // with CHEQN as its cheque.
        db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NEMPG, NUMSUB, CONTA, CHEQN, DTLAN, VALOR) "
                              "VALUES (%1, %2, %3, 0, '%4', '%5', '%6', %7)")
                   .arg(id)
                   .arg(pkemp)
                   .arg(nempg)
                   .arg(QString::fromLatin1(conta), QString::fromLatin1(cheqn), QString::fromLatin1(day),
                        QString::fromLatin1(valor)));
    }

    test::BuiltFile build(int number, std::unique_ptr<ExportFileBuilder> builder, int month, bool consolidated = true)
    {
        // Unlike the revenue fixture, this returns the raw BuiltFile so tests can check findings
        // and the incorrect flag themselves.
        return test::buildFile(db, number, *builder, settingsFor(month, consolidated));
    }
};

TEST_F(CarryOverFilesTest, CarryOversRegisteredInJanuaryWithTheirUnitOfOrigin)
{
    // Unit 0020010 is written as the five characters after the first, "02001". "Aquisição
    // de\r\nmaterial" becomes "AQUISICAO DEMATERIAL": uppercased, without accents, and with CR LF
    // removed without a space.
    carryOver(1, 1234, 30, 7, "2011-05-10", "1500.50", "0020010", "04.122.0001.2001", "3.3.90.39.00",
              "DISPENSA DE LICITAÇÃO", "12/11", "OR", QStringLiteral("Aquisição de\r\nmaterial"), "2011-06-01");
    // A null CFPRO_ANT gives zeros for function, subfunction, programme and action. Being
    // unliquidated, this row carries 0,00 in the first of the two trailing amounts and 200,00 in
    // the second; the liquidated row above has the reverse.
    carryOver(2, 77, 30, 8, "2010-11-03", "200.00", "9990010", nullptr, "4.4.90.52.00", "TOMADA DE PRECOS", "3/10",
              "GL", QStringLiteral("Obra"));
    carryOver(3, 88, 31, 8, "2011-12-20", "40.00", "0030010", "04.122.0001.2002", "3.1.90.11.00", "INEXIGIBILIDADE",
              "5/11", "EX", QString());
    // A payment of part of it before the year began and a commitment of the
    // new year: neither is registered as carried over.
    db.sql(QStringLiteral("UPDATE DESPES SET DTPAG = '2011-12-30', VAPAG = 40 WHERE PKEMP = 3"));
    // Dated 2012, this commitment belongs to the new year.
    carryOver(4, 5, 40, 7, "2012-01-02", "10.00", "0020010", "04.122.0001.2001", "3.3.90.39.00", "", "", "OR",
              QStringLiteral("Novo"));

    const test::BuiltFile january = build(22, makeRestosInscritosFile(), 1);
    const QString z = QStringLiteral("000000");
    const QList<QStringList> expected{
        {z, "2011", "02001", "04", "122", "0001", "2001", z, "3", "3", "90", "39", "999", "6 ", "000000000", "0001234",
         "1", "10052011", QString::fromLatin1("0000000001500,50"),
         CampoTexto(510, QStringLiteral("AQUISICAO DEMATERIAL")), "12345678000190", "1", "01",
         QString::fromLatin1("0000000001500,50"), QString::fromLatin1("0000000000000,00"), "12345678909", "         ", "00000000", z},
        {z, "2010", "99001", "00", "000", "0000", "0000", z, "4", "4", "90", "52", "999", "2 ", "000032010", "0000077",
         "3", "03112010", QString::fromLatin1("0000000000200,00"), CampoTexto(510, QStringLiteral("OBRA")), "00000000000008", "3",
         "01", QString::fromLatin1("0000000000000,00"), QString::fromLatin1("0000000000200,00"), "           ", "000032010", "00000000", z},
    };
    EXPECT_EQ(fields(january, restosInscritosLayout()), expected);
    // The unit of origin beginning with 99 is the only finding of its row,
    // though that row also lacks its function, creditor and authorizer.
    EXPECT_EQ(findingTexts(january),
              QStringList{QStringLiteral("22;RESTOSINSCRITOS;77/1;EMPENHO/ENTIDADE - UNIDADE ORÇAMENTÁRIA INVÁLIDA;"
                                         "INFORME NO MODULO CONTAS MENU DESPESA > \"EMPENHOS\", ALTERE E CORRIJA A "
                                         "UNIDADE ORÇAMENTÁRIA")});
    // A finding is enough to mark the built file as incorrect.
    EXPECT_TRUE(january.incorrect);

    // Of entity 2 only: the payroll commitment still owed 0 after its
    // payment, so nothing; paid less, it is sent with fourteen zeros as
    // creditor and its unit's missing authorizer found.
    db.sql(QStringLiteral("UPDATE DESPES SET VAPAG = 15 WHERE PKEMP = 3"));
    // Non-consolidated settings with entity "2" leave only ficha 31's commitment, pkemp 3.
    ExportSettings entity2 = settingsFor(1, false);
    entity2.entity = QStringLiteral("2");
    const test::BuiltFile second = test::buildFile(db, 22, *makeRestosInscritosFile(), entity2);
    const QList<QStringList> records = fields(second, restosInscritosLayout());
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].mid(1, 2), (QStringList{"2011", "03001"}));
    // Number "5/11" becomes 000052011, as in the process-number table.
    EXPECT_EQ(records[0].mid(13, 2), (QStringList{"8 ", "000052011"}));
    EXPECT_EQ(records[0][16], QStringLiteral("1"));
    // The full value 40,00 stays in field 18. Field 24 holds 40 − 15 = 25,00 still owed.
    EXPECT_EQ(records[0][18], QString::fromLatin1("0000000000040,00"));
    // An empty history becomes 510 spaces.
    EXPECT_EQ(records[0][19], QString(510, u' '));
    EXPECT_EQ(records[0][20], QStringLiteral("00000000000000"));
    EXPECT_EQ(records[0][21], QStringLiteral("6"));
    EXPECT_EQ(records[0][24], QString::fromLatin1("0000000000025,00"));
    // Unit 03001 has no authorizer, so the CPF field is eleven blanks.
    EXPECT_EQ(records[0][25], QStringLiteral("           "));
    EXPECT_EQ(findingTexts(second),
              QStringList{QStringLiteral("22;RESTOSINSCRITOS;03001;UNIDADE ORÇ. SEM ORDENADOR DE DESPESA;INFORME NESSE "
                                         "MÓDULO NO MENU \"CADASTROS AUXILIARES\"> \"CADASTRO DE ORDENADORES DE "
                                         "DESPESA\"")});

    // Outside January the file is written empty, without findings.
    const test::BuiltFile february = build(22, makeRestosInscritosFile(), 2);
    EXPECT_TRUE(february.bytes.isEmpty());
    EXPECT_TRUE(february.findings.isEmpty());
    EXPECT_FALSE(february.incorrect);
}

TEST_F(CarryOverFilesTest, CreditorAndFunctionFindingsOfACarryOver)
{
    // CFPRO_ANT lacks its fourth part, which triggers the function finding. Supplier 8 has no
    // document, which triggers the creditor finding. TPEM "XX" gives a blank in field 16.
    carryOver(1, 300, 30, 8, "2011-05-10", "10.00", "0020010", "04.122.0001", "3.3.90.39.00", "PREGAO", "1/11", "XX",
              QStringLiteral("Linha 1\r\n") + QString(600, u'a'));
    const test::BuiltFile january = build(22, makeRestosInscritosFile(), 1);
    const QList<QStringList> records = fields(january, restosInscritosLayout());
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].mid(13, 4), (QStringList{"0 ", "000012011", "0000300", " "}));
    // The history is cut at 510 characters before its line break goes.
    EXPECT_EQ(records[0][19], QStringLiteral("LINHA 1") + QString(501, u'A') + QStringLiteral("  "));
    EXPECT_EQ(records[0][20], QStringLiteral("00000000000008"));
    // Field 26 repeats the process number 000012011.
    EXPECT_EQ(records[0][26], QStringLiteral("000012011"));
    // The creditor finding, identified by supplier code, comes before the function finding,
    // identified by the commitment number.
    EXPECT_EQ(findingTexts(january),
              (QStringList{
                  QStringLiteral("22;RESTOSINSCRITOS;8;CPF/CNPJ CREDOR INVALIDO;INFORME NO MODULO CONTAS MENU "
                                 "CADASTROS AUXILIARES, 3-FORNECEDORES"),
                  QStringLiteral("22;RESTOSINSCRITOS;300;EMPENHO - FUNCAO, SUB, PROG,PROJATIV IVALIDO;INFORME NO "
                                 "MODULO CONTAS MENU DESPESA > 7 > 9 (CLIQUE EM MANUTENCAO TIPO)"),
              }));
}

TEST_F(CarryOverFilesTest, CancellationsOfCarryOvers)
{
    carryOver(1, 1234, 30, 7, "2011-05-10", "1500.50", "0020010", "04.122.0001.2001", "3.3.90.39.00", "", "", "OR",
              QStringLiteral("Origem"));
    carryOver(2, 77, 31, 7, "2010-11-03", "200.00", "0030010", "04.122.0001.2001", "3.3.90.39.00", "", "", "OR",
              QStringLiteral("Origem"));
    // Cancellations are negative commitments whose PKEMPA points to the commitment they reduce.
    // The rows carry the year and unit of that commitment, its number (1234), then their own
    // number (90) and date as DDMMYYYY.
    db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, CODLO_ANT, PRODU) VALUES "
                          "(10, 1, 90, 30, '2012-03-10', -100.25, '0020010', 'Cancelado\r\npor prescrição')"));
    // A NULL history is written as "NAO INFORMADO". The amount −100.25 above appears unsigned as
    // 100,25.
    db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, CODLO_ANT, PRODU) VALUES "
                          "(11, 2, 91, 31, '2012-03-31', -50, '0030010', NULL)"));
    // Dated April, this cancellation is outside month 3 and gives no row.
    db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, CODLO_ANT, PRODU) VALUES "
                          "(12, 1, 92, 30, '2012-04-01', -5, '0020010', 'Abril')"));

    const QString z = QStringLiteral("000000");
    const QStringList first{z, "2011", "02001", "0001234", "0000090", "10032012", QString::fromLatin1("0000000000100,25"),
                            CampoTexto(120, QStringLiteral("CANCELADOPOR PRESCRICAO")), "0", z};
    const QStringList second{z, "2010", "03001", "0000077", "0000091", "31032012", QString::fromLatin1("0000000000050,00"),
                             CampoTexto(120, QStringLiteral("NAO INFORMADO")), "0", z};
    QList<QStringList> records = fields(build(23, makeEstornoRestosFile(), 3), estornoRestosLayout());
    // Sorting puts the 2010 row before the 2011 row.
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (QList<QStringList>{second, first}));
    // Without consolidation, only the cancellation of ficha 30 (entity 1) remains.
    EXPECT_EQ(fields(build(23, makeEstornoRestosFile(), 3, false), estornoRestosLayout()), QList<QStringList>{first});
}

TEST_F(CarryOverFilesTest, PaymentsAndRetentionsOfCarryOvers)
{
    carryOver(1, 1234, 30, 7, "2011-05-10", "1500.50", "0020010", "04.122.0001.2001", "3.3.90.39.00", "", "", "OR",
              QStringLiteral("Origem"));
    carryOver(2, 2000, 30, 7, "2010-11-03", "200.00", "0030010", "04.122.0001.2001", "3.3.90.39.00", "", "", "OR",
              QStringLiteral("Origem"));
    carryOver(3, 3000, 31, 7, "2011-02-01", "90.00", "0040010", "04.122.0001.2001", "3.3.90.39.00", "", "", "OR",
              QStringLiteral("Origem"));
    // A commitment of the year paid the same month is no carry-over.
    db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM) VALUES "
                          "(4, 4000, 40, '01', '001', '2012-03-01', 60)"));
    // Account "12345-6" is written as 000000123456 in the payment rows.
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU) VALUES ('12345-6', 1, '311301', NULL)"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU) VALUES ('CX1', 1, '311101', '4')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU) VALUES ('777', 2, '311201', '3')"));
    // The cheque field is six characters: "850" gives 000850 and "DESCONTO" is cut to DESCON.
    split(501, 1, 1234, "12345-6", "850", "2012-03-05", "300.00");
    split(502, 1, 1234, "12345-6", "DESCONTO", "2012-03-05", "30.00");
    // Unlike revenue amounts, this negative split keeps its sign: −000000000050,00.
    split(503, 2, 2000, "CX1", "0", "2012-03-31", "-50.00");
    split(504, 3, 3000, "777", "12", "2012-03-08", "90.00");
    // The February split and the split of commitment 4000, made in the current year, are not
    // expected in the file.
    split(505, 1, 1234, "12345-6", "851", "2012-02-28", "10.00");
    split(506, 4, 4000, "12345-6", "852", "2012-03-09", "60.00");

    const QString z = QStringLiteral("000000");
    const auto payment = [&](const char* year, const char* codlo, const char* nempg, const char* id, const char* day,
                             const char* valor, const char* conta, const char* cheqn, const char* kind) {
        return QStringList{z, year, codlo, nempg, id, day, QString::fromLatin1(valor), conta, cheqn, "00000000000", "000", z,
                           "000000000000", "01", kind, z};
    };
    const QStringList bank = payment("2011", "02001", "0001234", "0000501", "05032012", "0000000000300,00",
                                     "000000123456", "000850", "5");
    const QStringList withheld = payment("2011", "02001", "0001234", "0000502", "05032012", "0000000000030,00",
                                         "000000123456", "DESCON", "5");
    const QStringList cash = payment("2010", "03001", "0002000", "0000503", "31032012", "-000000000050,00",
                                     "000000000000", "000000", "1");
    const QStringList entity2 = payment("2011", "04001", "0003000", "0000504", "08032012", "0000000000090,00",
                                        "000000000777", "000012", "3");
    QList<QStringList> payments = fields(build(24, makePagamentosRestosFile(), 3), pagamentosRestosLayout());
    ASSERT_EQ(payments.size(), 4);
    // Only the two rows of commitment 1234, both dated 05/03, are sorted. The order of the
    // remaining two is asserted as built.
    std::sort(payments.begin(), payments.begin() + 2);
    EXPECT_EQ(payments, (QList<QStringList>{bank, withheld, cash, entity2}));
    // Without consolidation, the entity 2 split drops out, and the cash payment is still last.
    QList<QStringList> ofEntity1 = fields(build(24, makePagamentosRestosFile(), 3, false), pagamentosRestosLayout());
    ASSERT_EQ(ofEntity1.size(), 3);
    EXPECT_EQ(ofEntity1.last(), cash);

    // Retentions: one withheld from the payment of commitment 1234 (its split
    // entry named), one of commitment 2000 without a withheld split entry in
    // the month, one of entity 2.
    db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (50, 1, 'S', '1113.05.00.00')"));
    db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (51, 1, 'S', '1112.04.00.00')"));
    db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (52, 2, 'S', '1722.01.00.00')"));
    // Ficha 50's receipts for commitment 1234 total 20 + 10 = 30. This equals split entry 502,
    // whose number fills the row.
    db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (50, '2012-03-05', 20, 1)"));
    db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (50, '2012-03-06', 10, 1)"));
    // −12.5 is written unsigned as 12,50. With no withheld split in the month, its split number is
    // zeros.
    db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (51, '2012-03-31', -12.5, 2)"));
    db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (52, '2012-03-08', 9, 3)"));
    // This receipt of commitment 4000, made in the current year, is not expected among the
    // retentions.
    db.sql(QStringLiteral("INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP) VALUES (50, '2012-03-09', 6, 4)"));
    const QStringList retained1{z, "2011", "02001", "0001234", "0000502", QString::fromLatin1("0000000000030,00"), "01", z};
    const QStringList retained2{z, "2010", "03001", "0002000", "0000000", QString::fromLatin1("0000000000012,50"), "02", z};
    const QStringList retained3{z, "2011", "04001", "0003000", "0000000", QString::fromLatin1("0000000000009,00"), "05", z};
    QList<QStringList> retentions = fields(build(25, makeRetencaoRestosFile(), 3), retencaoRestosLayout());
    // Sorting puts the 2010 row first, then entity 1's 2011 row, then entity 2's.
    std::sort(retentions.begin(), retentions.end());
    EXPECT_EQ(retentions, (QList<QStringList>{retained2, retained1, retained3}));
    // Without consolidation, entity 2's retention is dropped.
    retentions = fields(build(25, makeRetencaoRestosFile(), 3, false), retencaoRestosLayout());
    std::sort(retentions.begin(), retentions.end());
    EXPECT_EQ(retentions, (QList<QStringList>{retained2, retained1}));
}

} // namespace
