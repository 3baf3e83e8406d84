/*
 * Checks the revenue execution annex (V) and the expenditure execution annex (VI) against a small
 * database. fillRevenueData and fillExpenditureData insert the rows, selectionFor builds the
 * month, entity and link selection, and AnnexRun computes an annex by its roman numeral. The
 * helpers line, revenueLines, revenueTotals and expenditureLines turn computed rows and totals
 * into text, so each test compares whole lines with one EXPECT_EQ. The fixtures fill the database
 * in SetUp before any test body runs; the quoting and layout tests build their own database with
 * both data sets.
 */
#include "annexes/AnnexFrameTexts.h"
#include "annexes/FinancialStatementFixture.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;
using test::AnnexRun;

namespace {

// Revenue accounts of two entities: property tax (entity 1, link 001/100)
// collected in January, February and March, transfers (entity 2, link
// 002/100) collected in March.
void fillRevenueData(test::TestDatabase& db)
{
    // The RECDIS rows tie each revenue account to its entity, link group and code and carry its
    // forecast TOTOR, and the RECEIT receipts refer to them by FICHA. Two receipts fall before
    // March and two in March, which the expected MES and ATUAL values depend on.
    const QStringList statements{
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1000.00.00.00', 'RECEITAS CORRENTES')",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1100.00.00.00', 'RECEITA TRIBUTARIA')",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.02.00.00', 'IPTU')",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1700.00.00.00', 'TRANSFERENCIAS CORRENTES')",
        "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1722.01.01.00', 'ICMS')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, VINGRUPO, VINCODIGO, TOTOR) VALUES (10, 1, 'N', '1112.02.00.00', '001', '100', 1000)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, VINGRUPO, VINCODIGO, TOTOR) VALUES (11, 2, 'N', '1722.01.01.00', '002', '100', 500)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (10, '2012-01-01', 10)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (10, '2012-02-15', 100)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (10, '2012-03-10', 250.50)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (11, '2012-03-12', 400)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

// Two budget units: allocation 100 with supplementations and reductions in
// February and March, commitments paid and unpaid and an annulment;
// allocation 101 without movement; allocation 102 of entity 2 with a
// commitment paid in parcels; allocation 103 without function code.
void fillExpenditureData(test::TestDatabase& db)
{
    // UPDATE OR INSERT ... MATCHING lets this run after fillRevenueData, which already inserts
    // entities 1 and 2, without adding them a second time. Allocation 103 leaves out FUNCAO and
    // the other function fields, and commitment 4 is dated in April, so a March run must ignore
    // both.
    const QStringList statements{
        "UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL') MATCHING (EMPRESA)",
        "UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL') MATCHING (EMPRESA)",
        "INSERT INTO TABPODER (PODER, NOME) VALUES ('1', 'EXECUTIVO')",
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '02', 'PREFEITURA')",
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02001', 'GABINETE')",
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02002', 'EDUCACAO')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CFPRO, CATEC, DOTAC, VINGRUPO, VINCODIGO) "
        "VALUES (100, 1, 'N', '02001', '1', '02', '04', '122', '0001', '2001', '04.122.0001.2001', '3.3.90.30', 10000, '001', '100')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CFPRO, CATEC, DOTAC, VINGRUPO, VINCODIGO) "
        "VALUES (101, 1, 'N', '02001', '1', '02', '04', '122', '0001', '2002', '04.122.0001.2002', '3.3.90.39', 5000, '002', '100')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CFPRO, CATEC, DOTAC, VINGRUPO, VINCODIGO) "
        "VALUES (102, 2, 'N', '02002', '1', '02', '12', '361', '0002', '2003', '12.361.0002.2003', '3.1.90.11', 2000, '001', '200')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, CATEC, DOTAC, VINGRUPO, VINCODIGO) "
        "VALUES (103, 1, 'N', '02001', '1', '02', '3.3.90.30', 700, '001', '100')",
        "INSERT INTO DESALD (FICHA, VALOR, DTLAN) VALUES (100, 1000, '2012-02-10')",
        "INSERT INTO DESALD (FICHA, VALOR, DTLAN) VALUES (100, -300, '2012-02-11')",
        "INSERT INTO DESALD (FICHA, VALOR, DTLAN) VALUES (100, 500, '2012-03-10')",
        "INSERT INTO DESALD (FICHA, VALOR, DTLAN) VALUES (100, -200, '2012-03-11')",
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (1, 100, '2012-02-05', 2000, 0, '2012-02-20', 2000)",
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, SUBEM) VALUES (2, 100, '2012-03-05', 1500, 0)",
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, DATAE, VADEM, SUBEM) VALUES (3, 2, 100, '2012-03-20', -100, 0)",
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, SUBEM) VALUES (4, 100, '2012-04-02', 999, 0)",
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, SUBEM) VALUES (5, 102, '2012-03-08', 800, 1)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES (5, 1, '2012-03-08', 300, '2012-03-15', 300)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES (5, 2, '2012-03-08', 500, '2012-04-10', 500)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

// Builds the selection of one month of 2012. An empty entity keeps whatever entity forMonth chose,
// while group and code are assigned even when empty, so leaving them out clears both.
AnnexSelection selectionFor(int month, const QString& entity = {}, const QString& group = {},
                            const QString& code = {})
{
    AnnexSelection selection = AnnexSelection::forMonth(month, QStringLiteral("2012"));
    if (!entity.isEmpty())
        selection.chooseEntity(entity);
    selection.VGRUPO = group;
    selection.VCODIGO = code;
    return selection;
}

// Null prints as "empty" so an absent value is told apart from zero, as where allocation 101
// expects EmpMes=empty but PagosMes=0.
QString money(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("empty") : value.value<Money>().toText();
}

// A row's fields as "NAME=value" texts, amounts exact.
QStringList line(const AnnexRow& row, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names) {
        const QVariant value = row.value(name);
        // Anything convertible to Money, or null, goes through money so amounts print exact;
        // codes, names and other values print as plain strings.
        texts << name + u'=' + (value.canConvert<Money>() || value.isNull() ? money(value) : value.toString());
    }
    return texts;
}

const QStringList kRevenueFields{"NIVEL", "NOME", "PREVISTO", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"};

// One space-joined text per row of the cdsContas dataset; rows of any other dataset are left out.
QStringList revenueLines(const AnnexData& data)
{
    QStringList lines;
    for (const AnnexRow& row : data.rowsOf(QStringLiteral("cdsContas")))
        lines << line(row, kRevenueFields).join(u' ');
    return lines;
}

// A total the annex does not set prints as "empty", so a missing total and a zero total fail
// differently.
QString revenueTotals(const AnnexData& data)
{
    QStringList texts;
    for (const char* name : {"PREVISTO", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"})
        texts << money(data.totals.value(QLatin1String(name)));
    return texts.join(u' ');
}

// SetUp fills the revenue data. run is declared after db, so it is constructed from an already
// constructed database.
class RevenueExecutionTest : public ::testing::Test {
protected:
    void SetUp() override { fillRevenueData(db); }
    test::TestDatabase db;
    AnnexRun run{db};
};

// Entity 2 alone: its only account 1722.01.01.00 is expanded into every level above it, and levels
// missing from RECTAB print an empty NOME. DIF_MENOS is 500 - 400 = 100, and without a link group
// the ppVinc header stays empty.
TEST_F(RevenueExecutionTest, LevelsOfOneEntityWithoutLink)
{
    const AnnexData data = run.compute(QStringLiteral("V"), selectionFor(3, QStringLiteral("02 - CAMARA MUNICIPAL")));
    const QStringList expected{
        "NIVEL=1000.00.00.00 NOME=RECEITAS CORRENTES PREVISTO=500 MES=400 ATUAL=400 DIF_MAIS=0 DIF_MENOS=100",
        "NIVEL=1700.00.00.00 NOME=TRANSFERENCIAS CORRENTES PREVISTO=500 MES=400 ATUAL=400 DIF_MAIS=0 DIF_MENOS=100",
        "NIVEL=1720.00.00.00 NOME= PREVISTO=500 MES=400 ATUAL=400 DIF_MAIS=0 DIF_MENOS=100",
        "NIVEL=1722.00.00.00 NOME= PREVISTO=500 MES=400 ATUAL=400 DIF_MAIS=0 DIF_MENOS=100",
        "NIVEL=1722.01.00.00 NOME= PREVISTO=500 MES=400 ATUAL=400 DIF_MAIS=0 DIF_MENOS=100",
        "NIVEL=1722.01.01.00 NOME=ICMS PREVISTO=500 MES=400 ATUAL=400 DIF_MAIS=0 DIF_MENOS=100",
    };
    EXPECT_EQ(revenueLines(data), expected);
    EXPECT_EQ(revenueTotals(data), QStringLiteral("500 400 400 0 100"));
    EXPECT_TRUE(data.headerText(QStringLiteral("ppVinc")).isEmpty());
}

// Consolidated March: PREVISTO 1000 + 500 = 1500, MES the March receipts 250.50 + 400 = 650.5,
// ATUAL everything up to March 10 + 100 + 250.50 + 400 = 760.5, and DIF_MENOS 1500 - 760.5 =
// 739.5.
TEST_F(RevenueExecutionTest, ConsolidatedTotalsAndJanuaryStartsOnTheSecond)
{
    const AnnexData march = run.compute(QStringLiteral("V"), selectionFor(3));
    EXPECT_EQ(revenueLines(march).first(),
              "NIVEL=1000.00.00.00 NOME=RECEITAS CORRENTES PREVISTO=1500 MES=650.5 ATUAL=760.5 DIF_MAIS=0 DIF_MENOS=739.5");
    EXPECT_EQ(revenueTotals(march), QStringLiteral("1500 650.5 760.5 0 739.5"));

    // The receipt of 1 January counts up to the month but not in January.
    const AnnexData january = run.compute(QStringLiteral("V"), selectionFor(1));
    // ATUAL is only the 10 received on 1 January while MES stays 0, leaving 1500 - 10 = 1490.
    EXPECT_EQ(revenueTotals(january), QStringLiteral("1500 0 10 0 1490"));
}

// With group 001 and code 100 only entity 1's IPTU qualifies, and the level 1000.00.00.00 drops
// out of the list. Allocation 30 shows as its own zero row before the level row that sums IPTU:
// 1000 forecast, 250.5 in March, 10 + 100 + 250.5 = 360.5 to date, 1000 - 360.5 = 639.5 short.
TEST_F(RevenueExecutionTest, LinkGroupSelectsLevelsWhoseCodeBelongsToIt)
{
    // An allocation on the level code 1100 belongs to the link as well.
    db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, VINGRUPO, VINCODIGO, TOTOR) "
                          "VALUES (30, 1, 'N', '1100.00.00.00', '001', '100', 0)"));
    const AnnexData data = run.compute(QStringLiteral("V"), selectionFor(3, {}, QStringLiteral("001"), QStringLiteral("100")));
    const QStringList expected{
        "NIVEL=1100.00.00.00 NOME=RECEITA TRIBUTARIA PREVISTO=0 MES=0 ATUAL=0 DIF_MAIS=0 DIF_MENOS=0",
        "NIVEL=1100.00.00.00 NOME=RECEITA TRIBUTARIA PREVISTO=1000 MES=250.5 ATUAL=360.5 DIF_MAIS=0 DIF_MENOS=639.5",
        "NIVEL=1112.02.00.00 NOME=IPTU PREVISTO=1000 MES=250.5 ATUAL=360.5 DIF_MAIS=0 DIF_MENOS=639.5",
    };
    EXPECT_EQ(revenueLines(data), expected);
    EXPECT_EQ(revenueTotals(data), QStringLiteral("1000 250.5 360.5 0 639.5"));
    EXPECT_EQ(data.headerText(QStringLiteral("ppVinc")), QStringLiteral("VINGRUPO = 001 VINCODIGO = 100"));

    // The link together with an entity: the entity of the link's accounts
    // keeps them, the other entity has none.
    const QString prefeitura = QStringLiteral("01 - PREFEITURA MUNICIPAL");
    // An empty code and code 100 give the same lines, because the group 001 accounts all have code
    // 100.
    for (const QString& code : {QString(), QStringLiteral("100")}) {
        const AnnexData entity = run.compute(QStringLiteral("V"), selectionFor(3, prefeitura, QStringLiteral("001"), code));
        EXPECT_EQ(revenueLines(entity), expected) << code.toStdString();
        EXPECT_EQ(revenueTotals(entity), QStringLiteral("1000 250.5 360.5 0 639.5")) << code.toStdString();
    }
    // Entity 2 has no account in group 001: no rows, yet the totals are still set, as zeros.
    const AnnexData other = run.compute(QStringLiteral("V"), selectionFor(3, QStringLiteral("02 - CAMARA MUNICIPAL"),
                                                                          QStringLiteral("001")));
    EXPECT_TRUE(other.rows.isEmpty());
    EXPECT_EQ(revenueTotals(other), QStringLiteral("0 0 0 0 0"));

    // The group decides: a code without group applies no link.
    const AnnexData codeOnly = run.compute(QStringLiteral("V"), selectionFor(3, {}, {}, QStringLiteral("999")));
    // These are the consolidated March totals, so code 999 filtered nothing.
    EXPECT_EQ(revenueTotals(codeOnly), QStringLiteral("1500 650.5 760.5 0 739.5"));
}

// Detail fields of one allocation; unit total rows use kUnitTotals, which leaves out FICHA,
// PagosMes and PagosAcu.
const QStringList kAllocationFields{"CODLO", "FICHA", "DotacaoAtu", "Suplementacao", "EmpMes", "EmpAcu",
                                    "EmpAnuMes", "EmpAnuAcu", "SaldoDisponivel", "SubPagMes", "SubPagAcu",
                                    "PagosMes", "PagosAcu", "RestosPagar"};
const QStringList kUnitTotals{"CODLO", "DotacaoAtu", "Suplementacao", "EmpMes", "EmpAcu", "EmpAnuMes", "EmpAnuAcu",
                              "SaldoDisponivel", "SubPagMes", "SubPagAcu", "RestosPagar"};

// Detail rows print as allocation lines and every other band as a TOTAL line with the unit sums,
// in the order data.rows holds them.
QStringList expenditureLines(const AnnexData& data)
{
    QStringList lines;
    for (const AnnexRow& row : data.rows)
        lines << (row.band == AnnexRow::Band::Detail ? line(row, kAllocationFields)
                                                     : QStringList{"TOTAL"} + line(row, kUnitTotals))
                     .join(u' ');
    return lines;
}

class ExpenditureExecutionTest : public ::testing::Test {
protected:
    void SetUp() override { fillExpenditureData(db); }
    test::TestDatabase db;
    AnnexRun run{db};
};

// Allocation 100: DotacaoAtu 10000 + 1000 - 300 = 10700 takes February's changes, Suplementacao
// March's 500 - 200 = 300. EmpAcu 2000 + 1500 = 3500 leaves out April's 999; SaldoDisponivel 10700
// + 300 - 3500 + 100 = 7600 adds the annulment back; RestosPagar 3500 - 100 - 2000 = 1400.
// Allocation 102 counts only the parcel paid on 15 March, leaving 800 - 300 = 500. Allocation 103,
// without function, is absent.
TEST_F(ExpenditureExecutionTest, AllocationsByUnitWithChangesOfTheSameMonth)
{
    const AnnexData data = run.compute(QStringLiteral("VI"), selectionFor(3));
    const QStringList expected{
        "CODLO=02001 FICHA=100 DotacaoAtu=10700 Suplementacao=300 EmpMes=1500 EmpAcu=3500 EmpAnuMes=-100 "
        "EmpAnuAcu=-100 SaldoDisponivel=7600 SubPagMes=empty SubPagAcu=empty PagosMes=0 PagosAcu=2000 RestosPagar=1400",
        "CODLO=02001 FICHA=101 DotacaoAtu=5000 Suplementacao=0 EmpMes=empty EmpAcu=empty EmpAnuMes=empty "
        "EmpAnuAcu=empty SaldoDisponivel=5000 SubPagMes=empty SubPagAcu=empty PagosMes=0 PagosAcu=0 RestosPagar=0",
        "TOTAL CODLO=02001 DotacaoAtu=15700 Suplementacao=300 EmpMes=1500 EmpAcu=3500 EmpAnuMes=-100 EmpAnuAcu=-100 "
        "SaldoDisponivel=12600 SubPagMes=0 SubPagAcu=0 RestosPagar=1400",
        "CODLO=02002 FICHA=102 DotacaoAtu=2000 Suplementacao=0 EmpMes=800 EmpAcu=800 EmpAnuMes=empty "
        "EmpAnuAcu=empty SaldoDisponivel=1200 SubPagMes=300 SubPagAcu=300 PagosMes=0 PagosAcu=0 RestosPagar=500",
        "TOTAL CODLO=02002 DotacaoAtu=2000 Suplementacao=0 EmpMes=800 EmpAcu=800 EmpAnuMes=0 EmpAnuAcu=0 "
        "SaldoDisponivel=1200 SubPagMes=300 SubPagAcu=300 RestosPagar=500",
    };
    // Unit totals show 0 where every detail is empty, as SubPagMes of unit 02001.
    EXPECT_EQ(expenditureLines(data), expected);
    // 15700 + 2000 = 17700, so the 700 of allocation 103 is not counted; 1400 + 500 = 1900.
    EXPECT_EQ(money(data.totals.value(QStringLiteral("DotacaoAtu"))), QStringLiteral("17700"));
    EXPECT_EQ(money(data.totals.value(QStringLiteral("RestosPagar"))), QStringLiteral("1900"));
}

// Each case lists the FICHA values of qrContas in order. Group 001 keeps 100 and 102 but not 103,
// which has no function; code 2 keeps only 102, whose code is 200; entity 1 alone keeps 100 and
// 101; entity 2 with group 001 keeps 102.
TEST_F(ExpenditureExecutionTest, LinkAndEntityFilterAllocationsAndSums)
{
    struct Case {
        const char* entity;
        const char* group;
        const char* code;
        QStringList fichas;
    };
    const QList<Case> cases{
        {"", "001", "", {"100", "102"}},
        {"", "001", "2", {"102"}},
        {"01 - PREFEITURA MUNICIPAL", "", "", {"100", "101"}},
        {"02 - CAMARA MUNICIPAL", "001", "", {"102"}},
    };
    for (const Case& c : cases) {
        const AnnexData data = run.compute(
            QStringLiteral("VI"), selectionFor(3, QString::fromLatin1(c.entity), QString::fromLatin1(c.group),
                                               QString::fromLatin1(c.code)));
        QStringList fichas;
        for (const AnnexRow& row : data.rowsOf(QStringLiteral("qrContas")))
            fichas << row.text(QStringLiteral("FICHA"));
        // The streamed case fields name the failing case in the test output.
        EXPECT_EQ(fichas, c.fichas) << c.entity << c.group << c.code;
    }
}

// A group and a code containing apostrophes must neither raise an exception nor match any row, in
// either annex.
TEST(BudgetExecutionQuoting, ApostrophesInTheLinkChangeNoStatement)
{
    test::TestDatabase db;
    fillRevenueData(db);
    fillExpenditureData(db);
    AnnexRun run(db);
    for (const char* roman : {"V", "VI"}) {
        const AnnexSelection selection = selectionFor(3, {}, QStringLiteral("0' OR '1'='1"), QStringLiteral("1'"));
        // Default-constructed first so it is still defined for the emptiness check when compute
        // throws.
        AnnexData data;
        EXPECT_NO_THROW(data = run.compute(QString::fromLatin1(roman), selection)) << roman;
        EXPECT_TRUE(data.rows.isEmpty()) << roman;
    }
}

} // namespace

#include "annexes/ExpenditureExecution.h"
#include "annexes/RevenueExecution.h"
#include "reports/engine/ReportPdf.h"

namespace {

// Lays out both March annexes and checks each yields at least one page. When KVBZU_ANNEX_PDF_DIR
// is set, both are also written as anexo-v.pdf and anexo-vi.pdf into that directory.
TEST(BudgetExecutionLayout, BothLayOutOnPages)
{
    test::TestDatabase db;
    fillRevenueData(db);
    fillExpenditureData(db);
    AnnexRun run(db);
    const ReportDocument revenue = layOutAnnexV(run.compute(QStringLiteral("V"), selectionFor(3)));
    const ReportDocument expenditure = layOutAnnexVI(run.compute(QStringLiteral("VI"), selectionFor(3)));
    EXPECT_FALSE(revenue.pages.isEmpty());
    EXPECT_FALSE(expenditure.pages.isEmpty());
    if (!qEnvironmentVariableIsEmpty("KVBZU_ANNEX_PDF_DIR")) {
        renderToPdf(revenue, qEnvironmentVariable("KVBZU_ANNEX_PDF_DIR") + QStringLiteral("/anexo-v.pdf"));
        renderToPdf(expenditure, qEnvironmentVariable("KVBZU_ANNEX_PDF_DIR") + QStringLiteral("/anexo-vi.pdf"));
    }
}

} // namespace
