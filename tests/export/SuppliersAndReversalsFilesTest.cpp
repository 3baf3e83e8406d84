/*
 * Tests the builders of export files 31 to 37 against a test database filled through SQL helper
 * methods, each of which inserts rows of one table with literal values. movements() sets up
 * carry-overs and commitments with parcels, invoices and payment splits, and several tests share
 * it. build runs one builder through the harness for a file number and settings. The tests compare
 * its records, sorted because row order is not prescribed, with records assembled field by field,
 * and they also compare its findings. The last test runs a whole export with no movement and
 * checks that the seven files are written empty.
 */
#include "db/Tdm.h"
#include "export/BuilderHarness.h"
#include "export/ExportRun.h"
#include "export/RunPrerequisites.h"
#include "export/files/SuppliersAndReversalsFiles.h"
#include "support/Printers.h"
#include "util/funcoes_kvb.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace kvbzu;

namespace {

// With truncation on, text is padded with spaces or cut to exactly width bytes: pad("AB", 4) is
// "AB  ".
QByteArray pad(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

// The lines of a file without their carriage return and line feed, sorted,
// as the files ask for no order of their rows.
QList<QByteArray> sortedRecords(const test::BuiltFile& built)
{
    // Splitting on LF leaves a CR at each line's end, which is chopped; the empty piece after the
    // final CR LF is dropped.
    QList<QByteArray> lines;
    for (const QByteArray& line : built.bytes.split('\n'))
        if (!line.isEmpty())
            lines.append(line.endsWith('\r') ? line.chopped(1) : line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Month-3 settings narrowed from consolidated to one entity, so only that entity's rows are
// exported.
ExportSettings entitySettings(const char* entity)
{
    ExportSettings settings = test::monthSettings(3);
    settings.consolidated = false;
    settings.entity = QString::fromLatin1(entity);
    return settings;
}

// Fields are joined with no separator, so each argument must already have its width: year 4, CODLO
// 5, NEMPG 7, parcel 7, date 8, value 16. Six zeros go at each end, and the text is padded to 150.
QByteArray reversal(const char* year, const char* codlo, const char* nempg, const char* parcel, const char* date,
                    const QByteArray& value)
{
    return QByteArray("000000") + year + codlo + nempg + parcel + date + value + pad("NADA INFORMADO", 150) + "000000";
}

class SuppliersAndReversalsFilesTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};

    void SetUp() override
    {
        // A supplier without its own city or state falls back to these values (case 9 below).
        db.sql(QStringLiteral("UPDATE CADCLI SET CID = 'Cidade do Cliente', EST = 'MG'"));
        db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_KVB) VALUES ('01', '001', '0100')"));
        // Account 1001 is the one every payment split uses.
        db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('1001', 1, '111120')"));
        // Appropriations: a carry-over and one of the year in entity 1, one of
        // the year without trial-balance account, a carry-over in entity 2.
        appropriation(10, 1, "0200100", "321110");
        appropriation(20, 1, "0200200", "291110");
        appropriation(21, 1, "0200300", nullptr);
        appropriation(30, 2, "0300100", "321110");
    }

    // A null balco goes through literal as SQL NULL, giving an appropriation with no trial-balance
    // account.
    void appropriation(int ficha, int entity, const char* codlo, const char* balco)
    {
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO) VALUES (%1, %2, 'N', '%3', %4)")
                   .arg(ficha)
                   .arg(entity)
                   .arg(QString::fromLatin1(codlo), literal(balco)));
    }
    // Every text column goes through literal, so null pointers become NULL and apostrophes in
    // names are doubled.
    void supplier(int codif, const char* insmf, const char* nome, const char* city = "Itaquari",
                  const char* uf = "MG")
    {
        db.sql(QStringLiteral("INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF) VALUES (%1, %2, %3, %4, %5)")
                   .arg(codif)
                   .arg(literal(insmf), literal(nome), literal(city), literal(uf)));
    }
    // parcels fills SUBEM and liquidated fills DTLIQ, which is NULL when null; date and value are
    // inserted unquoted or as given, so value must be a valid SQL number.
    void commitment(int pkemp, int nempg, int ficha, int codif, const char* date, const char* vadem, int parcels = 0,
                    const char* liquidated = nullptr)
    {
        db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, VINGRUPO, "
                              "VINCODIGO) VALUES (%1, %2, %3, %4, '%5', %6, %7, %8, '01', '001')")
                   .arg(pkemp)
                   .arg(nempg)
                   .arg(ficha)
                   .arg(codif)
                   .arg(QString::fromLatin1(date), QString::fromLatin1(vadem))
                   .arg(parcels)
                   .arg(literal(liquidated)));
    }
    // annulledBy is the number of the parcel that reverses this one, or NULL for none.
    void parcel(int pkemp, int numsub, const char* annulledBy, const char* date, const char* vadem)
    {
        db.sql(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (%1, %2, %3, '%4', %5)")
                   .arg(pkemp)
                   .arg(numsub)
                   .arg(annulledBy ? QString::fromLatin1(annulledBy) : QStringLiteral("NULL"),
                        QString::fromLatin1(date), QString::fromLatin1(vadem)));
    }
    void note(int pkemp, const char* nota, const char* serie)
    {
        db.sql(QStringLiteral("INSERT INTO NOTA (PKEMP, NOTA, SERIE) VALUES (%1, '%2', '%3')")
                   .arg(pkemp)
                   .arg(QString::fromLatin1(nota), QString::fromLatin1(serie)));
    }
    // Every split is of entity 1, account 1001 and one cheque number; only the ids, keys, date and
    // value vary.
    void split(int id, int ordpg, int item, int pkemp, int nempg, int numsub, const char* date, const char* valor)
    {
        db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, PKEMP, NEMPG, NUMSUB, EMPRESA, CONTA, "
                              "CHEQN, DTLAN, VALOR) VALUES (%1, %2, %3, %4, %5, %6, 1, '1001', '000123', '%7', %8)")
                   .arg(id)
                   .arg(ordpg)
                   .arg(item)
                   .arg(pkemp)
                   .arg(nempg)
                   .arg(numsub)
                   .arg(QString::fromLatin1(date), QString::fromLatin1(valor)));
    }
    // Doubles embedded single quotes and wraps the text in quotes; null gives an unquoted NULL, so
    // a null city and an empty one reach the table differently (cases 9 and 10).
    static QString literal(const char* text)
    {
        return text ? u'\'' + QString::fromUtf8(text).replace(u'\'', QStringLiteral("''")) + u'\''
                    : QStringLiteral("NULL");
    }

    // The builder is owned here and destroyed when build returns.
    test::BuiltFile build(int number, std::unique_ptr<ExportFileBuilder> builder,
                          const ExportSettings& settings = test::monthSettings(3))
    {
        return test::buildFile(db, number, *builder, settings);
    }

    // Carry-overs of 2008 and 2009 and a commitment of the year, with their
    // liquidations, reversals and payment splits around March 2011.
    void movements()
    {
        supplier(1, "123.456.789-09", "JOSÉ D'ÁVILA");
        // 2009 carry-over: parcel 1 liquidated in February and reversed by
        // parcel 3 in March; parcel 2 liquidated in March with its invoice.
        commitment(1, 15, 10, 1, "2009-05-10", "300", 3);
        // Parcel 1 names parcel 3 as the parcel that reverses it.
        parcel(1, 1, "3", "2011-02-10", "100");
        parcel(1, 2, nullptr, "2011-03-05", "120");
        parcel(1, 3, nullptr, "2011-03-15", "-100");
        note(1, "NF-000123", "A1");
        // 2008 carry-over liquidated whole in March, without an invoice.
        commitment(2, 7, 10, 1, "2008-11-20", "80.5", 0, "2011-03-10");
        // 2010 carry-over of entity 2, its invoice number only zeros.
        commitment(5, 3, 30, 1, "2010-06-01", "40", 0, "2011-03-12");
        note(5, "000", "B");
        // Commitment of the year: liquidated and reversed within March.
        commitment(10, 101, 20, 1, "2011-03-01", "50", 2);
        parcel(10, 1, "2", "2011-03-02", "50");
        parcel(10, 2, nullptr, "2011-03-20", "-50");
        // One of the year without trial-balance account, reversed in March
        // of a liquidation of February.
        commitment(11, 102, 21, 1, "2011-02-01", "70", 2);
        parcel(11, 1, "2", "2011-02-03", "70");
        parcel(11, 2, nullptr, "2011-03-07", "-70.25");

        // Payments of the year given back in March, two splits on one day;
        // a payment; a carry-over payment given back.
        split(501, 9, 1, 10, 101, 1, "2011-03-25", "-30");
        split(502, 9, 2, 10, 101, 1, "2011-03-25", "-20");
        split(503, 8, 1, 10, 101, 1, "2011-03-05", "50");
        // Split 601 is a carry-over payment given back within the month; split 602 falls in the
        // month before.
        split(601, 11, 1, 1, 15, 2, "2011-03-28", "-150");
        split(602, 12, 1, 1, 15, 2, "2011-02-28", "-10");
    }
};

TEST_F(SuppliersAndReversalsFilesTest, SuppliersAreWrittenWithTheirTypeAndEveryFindingOfTheirDocuments)
{
    struct Case {
        int codif;
        const char* insmf;
        const char* nome;
        const char* city;
        const char* uf;
        QByteArray record;   // without the leading and trailing "000000"
        const char* finding; // ERRO logged under the CODIF, or nullptr
    };
    // Record: a 14-digit document, the name padded to 80, type 1 where the document has CPF form
    // (even with a wrong check digit) and 2 otherwise, the state, and the city padded to 60. Names
    // and cities go upper case without accents; apostrophes become spaces and hyphens are dropped.
    const std::vector<Case> cases = {
        {1, "123.456.789-09", "José d'Ávila", "São João del-Rei", "mg",
         "00012345678909" + pad("JOSE D AVILA", 80) + "1" "MG" + pad("SAO JOAO DELREI", 60), nullptr},
        {2, "123.456.789-00", "CPF ERRADO", "Itaquari", "MG",
         "00012345678900" + pad("CPF ERRADO", 80) + "1" "MG" + pad("ITAQUARI", 60), "CPF/CNPJ DO FORNECEDOR INVALIDO"},
        {3, "11.222.333/0001-81", "EMPRESA CERTA LTDA", "Itaquari", "MG",
         "11222333000181" + pad("EMPRESA CERTA LTDA", 80) + "2" "MG" + pad("ITAQUARI", 60), nullptr},
        {4, "11.222.333/0001-82", "EMPRESA ERRADA LTDA", "Itaquari", "MG",
         "11222333000182" + pad("EMPRESA ERRADA LTDA", 80) + "2" "MG" + pad("ITAQUARI", 60),
         "CPF/CNPJ DO FORNECEDOR INVALIDO"},
        // 16 characters: neither a CPF nor a CNPJ, and long enough.
        {5, "00.123.456/78901", "DOCUMENTO ESTRANHO", "Itaquari", "MG",
         "00012345678901" + pad("DOCUMENTO ESTRANHO", 80) + "2" "MG" + pad("ITAQUARI", 60), nullptr},
        {6, "1234567", "DOCUMENTO CURTO", "Itaquari", "MG",
         "00000001234567" + pad("DOCUMENTO CURTO", 80) + "2" "MG" + pad("ITAQUARI", 60),
         "CPF/CNPJ DO FORNECEDOR INVALIDO"},
        // Without a document the supplier's code stands in its place.
        {7, nullptr, "SEM DOCUMENTO", "Itaquari", "MG",
         "00000000000007" + pad("SEM DOCUMENTO", 80) + "2" "MG" + pad("ITAQUARI", 60), "CPF/CNPJ DO FORNECEDOR INVALIDO"},
        {8, "987.654.321-00", nullptr, "Itaquari", "MG",
         "00098765432100" + pad("", 80) + "1" "MG" + pad("ITAQUARI", 60), "NOME DO FORNECEDOR INVALIDO"},
        // City and state missing: those of the client record.
        {9, "11.444.777/0001-61", "SEM CIDADE", nullptr, nullptr,
         "11444777000161" + pad("SEM CIDADE", 80) + "2" "MG" + pad("CIDADE DO CLIENTE", 60), nullptr},
        {10, "11.444.777/0001-61", "CIDADE EM BRANCO", "", "MG",
         "11444777000161" + pad("CIDADE EM BRANCO", 80) + "2" "MG" + pad("", 60), "CIDADE DO FORNECEDOR INVALIDO"},
        // Zeros alone pass the check-digit sums but are no CNPJ.
        {12, "00.000.000/0000-00", "ZERADO LTDA", "Itaquari", "MG",
         "00000000000000" + pad("ZERADO LTDA", 80) + "2" "MG" + pad("ITAQUARI", 60), "CPF/CNPJ DO FORNECEDOR INVALIDO"},
        {11, "11.444.777/0001-61", "UF EM BRANCO", "Itaquari", "",
         "11444777000161" + pad("UF EM BRANCO", 80) + "2" "  " + pad("ITAQUARI", 60), "UF DO FORNECEDOR INVALIDO"},
    };
    // Each supplier gets a commitment in the month on entity 1's appropriation 20, which brings it
    // into the file.
    for (const Case& c : cases) {
        supplier(c.codif, c.insmf, c.nome, c.city, c.uf);
        commitment(c.codif, c.codif, 20, c.codif, "2011-03-01", "10");
    }
    // Not sent: a commitment after the month only; a commitment of entity 2
    // when entity 1 alone is exported.
    supplier(20, "11.222.333/0001-81", "DE ABRIL");
    commitment(20, 20, 20, 20, "2011-04-01", "10");
    supplier(21, "11.222.333/0001-81", "DA OUTRA ENTIDADE");
    commitment(21, 21, 30, 21, "2011-03-01", "10");

    // Built for entity 1 only, so supplier 21, whose commitment is on entity 2's appropriation, is
    // left out.
    const test::BuiltFile built = build(31, makeFornecedoresFile(), entitySettings("1"));
    QList<QByteArray> expected;
    for (const Case& c : cases)
        expected.append("000000" + c.record + "000000");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedRecords(built), expected);
    // One CR LF per record, with no extra blank line.
    EXPECT_EQ(built.bytes.count("\r\n"), static_cast<qsizetype>(cases.size()));
    EXPECT_TRUE(built.incorrect);

    std::set<std::pair<QString, QString>> findings;
    for (const Finding& f : built.findings) {
        EXPECT_EQ(f.seq, 31);
        EXPECT_EQ(f.tipo, QStringLiteral("FORNECEDORES"));
        EXPECT_EQ(f.solucao, QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));
        // Findings are keyed by CODIF in id; the set makes their order irrelevant.
        findings.insert({f.id, f.erro});
    }
    std::set<std::pair<QString, QString>> expectedFindings;
    for (const Case& c : cases)
        if (c.finding)
            expectedFindings.insert({QString::number(c.codif), QString::fromUtf8(c.finding)});
    EXPECT_EQ(findings, expectedFindings);
    // 169 is 6 + 14 + 80 + 1 + 2 + 60 + 6, the record assembled above.
    EXPECT_EQ(fornecedoresLayout().width(), 169);
    EXPECT_TRUE(fornecedoresLayout().isContiguous());
}

TEST_F(SuppliersAndReversalsFilesTest, SuppliersSharingDocumentAndNameAreLoggedOnceAndBothWritten)
{
    // Suppliers 1 and 2 share document and name, so they are logged once, under the document;
    // supplier 3 shares only the document and draws no finding.
    supplier(1, "11.222.333/0001-81", "PAPELARIA CENTRAL");
    supplier(2, "11.222.333/0001-81", "PAPELARIA CENTRAL");
    supplier(3, "11.222.333/0001-81", "OUTRO NOME");
    for (int codif = 1; codif <= 3; ++codif)
        commitment(codif, codif, 20, codif, "2010-12-01", "10");

    const test::BuiltFile built = build(31, makeFornecedoresFile());
    EXPECT_EQ(sortedRecords(built).size(), 3);
    ASSERT_EQ(built.findings.size(), 1);
    EXPECT_EQ(built.findings[0].id, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(built.findings[0].erro, QStringLiteral("FORNECEDOR EM DUPLICIDADE"));
    EXPECT_EQ(built.findings[0].solucao,
              QStringLiteral("INFORME NESSE MESMO MÓDULO EM UTILITÁRIOS > ACERTA CADASTRO DUPLICADOS"));
    EXPECT_TRUE(built.incorrect);
}

TEST_F(SuppliersAndReversalsFilesTest, ExcessOfCollectionCreditsOfTheMonth)
{
    // Appropriation 50 is entity 1's, 51 is entity 2's.
    db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (50, 1, 'N', '1722.01.01.00')"));
    db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (51, 2, 'N', '1112.02.00.00')"));
    // Only rows with IE 2 inside the month are sent: D3 has IE 1 and D4 falls in the next month.
    // D2's -200 is written without its sign.
    for (const char* row : {"(50, 'D1', 2, 1000.5, '2011-03-10')", "(50, 'D2', 2, -200, '2011-03-11')",
                            "(50, 'D3', 1, 300, '2011-03-12')", "(50, 'D4', 2, 10, '2011-04-01')",
                            "(51, 'D5', 2, 70, '2011-03-15')"})
        db.sql(QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES ") + QString::fromLatin1(row));

    // Record: date, revenue code digits cut to 9 ("1722.01.01.00" gives 172201010), and a
    // 16-character value with a decimal comma; 6 + 8 + 9 + 16 + 6 is the 45 checked below.
    const QByteArray first = "000000" "10032011" "172201010" + QByteArray("0000000001000,50") + "000000";
    const QByteArray annulment = "000000" "11032011" "172201010" + QByteArray("0000000000200,00") + "000000";
    const QByteArray otherEntity = "000000" "15032011" "111202000" + QByteArray("0000000000070,00") + "000000";
    EXPECT_EQ(sortedRecords(build(32, makeExcessoArrecadacaoFile(), entitySettings("1"))),
              (QList<QByteArray>{first, annulment}));
    EXPECT_EQ(sortedRecords(build(32, makeExcessoArrecadacaoFile())),
              (QList<QByteArray>{first, annulment, otherEntity}));
    EXPECT_EQ(excessoArrecadacaoLayout().width(), 45);
}

TEST_F(SuppliersAndReversalsFilesTest, LiquidationReversalsOfCarryOversAndOfTheYear)
{
    movements();
    // A carry-over reversal carries the date of the liquidation it undoes.
    const QByteArray carryOver = reversal("2009", "20010", "0000015", "0000003", "10022011", QByteArray("0000000000100,00"));
    for (const ExportSettings& settings : {test::monthSettings(3), entitySettings("1")})
        EXPECT_EQ(sortedRecords(build(33, makeLiquidacaoRestoEstornoFile(), settings)), QList<QByteArray>{carryOver});
    // Nothing is written for month 2, since the reversal itself falls in month 3.
    EXPECT_TRUE(build(33, makeLiquidacaoRestoEstornoFile(), test::monthSettings(2)).bytes.isEmpty());

    // A reversal of the year carries its own date.
    const QByteArray sameMonth = reversal("2011", "20020", "0000101", "0000002", "20032011", QByteArray("0000000000050,00"));
    const QByteArray earlierMonth =
        reversal("2011", "20030", "0000102", "0000002", "07032011", QByteArray("0000000000070,25"));
    for (const ExportSettings& settings : {test::monthSettings(3), entitySettings("1")})
        EXPECT_EQ(sortedRecords(build(35, makeLiquidacaoEstornoFile(), settings)),
                  (QList<QByteArray>{sameMonth, earlierMonth}));
    // Entity 2 has no reversal of the year, so its file is empty.
    EXPECT_TRUE(build(35, makeLiquidacaoEstornoFile(), entitySettings("2")).bytes.isEmpty());
    // 209 is 6 + 4 + 5 + 7 + 7 + 8 + 16 + 150 + 6.
    EXPECT_EQ(reversalLayout().width(), 209);
    EXPECT_TRUE(reversalLayout().isContiguous());
}

TEST_F(SuppliersAndReversalsFilesTest, PaymentReversalsOfTheYearSummedAndOfCarryOversWithTheirSign)
{
    movements();
    // Splits 501 and 502 of order 9 give one record of 50 without sign, with the parcel field
    // holding NUMSUB 1; split 503 is a payment, not a reversal.
    const QByteArray ofTheYear = reversal("2011", "20020", "0000101", "0000001", "25032011", QByteArray("0000000000050,00"));
    for (const ExportSettings& settings : {test::monthSettings(3), entitySettings("1")})
        EXPECT_EQ(build(34, makePagamentoEstornoFile(), settings).bytes, ofTheYear + "\r\n");

    // One record per split entry, the fiscal year and the entry's ID.
    const QByteArray carryOver = reversal("2011", "20010", "0000015", "0000601", "28032011", QByteArray("-000000000150,00"));
    for (const ExportSettings& settings : {test::monthSettings(3), entitySettings("1")})
        EXPECT_EQ(build(37, makePagamentoRestoEstornoFile(), settings).bytes, carryOver + "\r\n");
    EXPECT_TRUE(build(37, makePagamentoRestoEstornoFile(), entitySettings("2")).bytes.isEmpty());
}

TEST_F(SuppliersAndReversalsFilesTest, CarryOverLiquidationsWithTheirInvoice)
{
    movements();
    // Fields: fiscal year, CODLO, NEMPG, parcel (0 when liquidated whole), liquidation date and
    // value. Then comes 1 followed by the invoice padded to 20, the series padded to 5 and the
    // state, or 9 followed by 27 spaces (20 + 5 + 2) when there is no usable invoice.
    const QByteArray withNote = "000000" "2011" "20010" "0000015" "0000002" "05032011" + QByteArray("0000000000120,00")
        + "1" + pad("NF-000123", 20) + pad("A1", 5) + "MG" + "000000";
    const QByteArray withoutNote = "000000" "2011" "20010" "0000007" "0000000" "10032011" + QByteArray("0000000000080,50")
        + "9" + pad("", 27) + "000000";
    // An invoice number of zeros only is treated as no invoice.
    const QByteArray zeroNote = "000000" "2011" "30010" "0000003" "0000000" "12032011" + QByteArray("0000000000040,00")
        + "9" + pad("", 27) + "000000";
    // Consolidated, entity 2's carry-over joins the two records of entity 1.
    EXPECT_EQ(sortedRecords(build(36, makeLiquidacaoRestoFile())), (QList<QByteArray>{withoutNote, withNote, zeroNote}));
    EXPECT_EQ(sortedRecords(build(36, makeLiquidacaoRestoFile(), entitySettings("1"))),
              (QList<QByteArray>{withoutNote, withNote}));
    // 87 is 6 + 4 + 5 + 7 + 7 + 8 + 16 + 1 + 27 + 6.
    EXPECT_EQ(liquidacaoRestoLayout().width(), 87);
    EXPECT_TRUE(liquidacaoRestoLayout().isContiguous());
}

// A month with registers and structure but no movement: the seven files
// exist empty and show "nothing found", consolidated or for one entity.
TEST_F(SuppliersAndReversalsFilesTest, AMonthWithoutMovementWritesTheFilesEmpty)
{
    test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
    // A supplier with no commitment gives file 31 no record.
    supplier(1, "11.222.333/0001-81", "FORNECEDOR SEM EMPENHO");
    const QString out = db.folder() + QStringLiteral("saida/");
    QDir().mkpath(out);
    // The whole export runs twice into the same output folder, once consolidated and once per
    // entity.
    for (const bool consolidated : {true, false}) {
        test::RecordingMessageService messages;
        Tdm dm(db.installation(), messages, [] {});
        ExportObserver observer;
        ExportRun run(dm, messages, observer);
        ExportSettings settings = test::monthSettings(3);
        settings.consolidated = consolidated;
        settings.unit = QStringLiteral("201001");
        settings.outputFolder = out;
        // Any outcome but Failed passes; failure() gives the reason otherwise.
        EXPECT_NE(run.run(settings, QStringLiteral("2011")), ExportRun::Outcome::Failed) << run.failure().toStdString();
        // None of the findings may come from files 31 to 37.
        for (const Finding& f : run.validationLog().findings())
            EXPECT_TRUE(f.seq < 31 || f.seq > 37) << f.erro.toStdString();
        for (int number = 31; number <= 37; ++number) {
            // The prefix is the unit, the month and the year set above, followed by the export
            // file's name.
            const QString name = QStringLiteral("201001032011") + exportFile(number).name();
            QFile file(out + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(file.size(), 0) << name.toStdString();
            // Each file's status row is found by that name and must read kNothing.
            const auto row = std::find_if(run.statusList().rows().begin(), run.statusList().rows().end(),
                                          [&](const StatusRow& r) { return r.listName == name; });
            ASSERT_NE(row, run.statusList().rows().end()) << name.toStdString();
            EXPECT_EQ(row->code, FileStatus::kNothing) << name.toStdString();
        }
    }
}

} // namespace
