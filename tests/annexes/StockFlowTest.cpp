/*
 * Checks annex "II", the stock flow, over stock data that fillStockData writes itself. compute
 * sets the month, the destination code and the byEntity option. lines prints each qrFluxo row as
 * material, destination and six values, with "-" where a value is null. Rows run per material and
 * destination, and the expected lines show a material's balance carrying from one destination to
 * the next. Later tests check the unit and entity filters, the stop raised for an unknown unit,
 * and the page layout.
 */
#include "annexes/AnnexStopped.h"
#include "annexes/FinancialStatementFixture.h"
#include "annexes/StockFlow.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;
using test::AnnexRun;

namespace {

// Rice (ARROZ) entered in February and March and taken out in March by two
// destinations of two entities; pens (CANETA) entered on 1 January and in
// March.
void fillStockData(test::TestDatabase& db)
{
    // Requisitions 1, 2 and 4 have ENTR 'S' and fill QUAN1 and VATO1; requisition 3 has SAID 'S'
    // and fills QUAN2 only. Items reach a destination, and through it an entity, by their
    // CODCCUSTO.
    const QStringList statements{
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M1', 'ARROZ', 'KG')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M2', 'CANETA', 'UN')",
        "INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000012', 'ESCOLA A', 1)",
        "INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000013', 'POSTO B', 2)",
        "INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (1, 'ESCOLA A CC', '000000012')",
        "INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (2, 'POSTO B CC', '000000013')",
        "INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (1, '2012-02-10', 'S', 'N')",
        "INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (2, '2012-03-05', 'S', 'N')",
        "INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (3, '2012-03-10', 'N', 'S')",
        "INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (4, '2012-01-01', 'S', 'N')",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (1, 'M1', 1, 100, 0, 250)",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (2, 'M1', 1, 30, 0, 90)",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (3, 'M1', 1, 0, 20, 0)",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (3, 'M1', 2, 0, 50, 0)",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (2, 'M2', 2, 3, 0, 10)",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (4, 'M2', 2, 7, 0, 7)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

QString number(const QVariant& value)
{
    // Null prints "-", as do the cost columns of a row without entries.
    return value.isNull() ? QStringLiteral("-") : value.value<Money>().toText();
}

QStringList lines(const AnnexData& data)
{
    QStringList lines;
    for (const AnnexRow& row : data.rowsOf(QStringLiteral("qrFluxo"))) {
        // The DESTINO column holds the cost centre's DESCR, such as "ESCOLA A CC", not the
        // destination's name.
        QStringList texts{row.text("DISC1"), row.text("DESTINO")};
        for (const char* name : {"SALDOANT", "ENTRADAS", "SAIDAS", "SALDO", "CUSTOMEDIO", "CUSTOTOTAL"})
            texts << number(row.value(name));
        lines << texts.join(u' ');
    }
    return lines;
}

class StockFlowTest : public ::testing::Test {
protected:
    void SetUp() override { fillStockData(db); }

    AnnexData compute(int month, const QString& destination, bool byEntity = false, const QString& entity = {})
    {
        AnnexSelection selection = AnnexSelection::forMonth(month, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        AnnexOptions options;
        options.destination = destination;
        options.byEntity = byEntity;
        return run.compute(QStringLiteral("II"), selection, options);
    }

    test::TestDatabase db;
    AnnexRun run{db};
};

TEST_F(StockFlowTest, StockRunsOnAcrossDestinationsOfAMaterial)
{
    // ARROZ at ESCOLA A has 100 from February, 30 in and 20 out in March, 110 left, and an average
    // of 90 / 30 = 3. POSTO B then starts at 110 and ends at 110 - 50 = 60. CANETA starts with
    // January's 7 and averages 10 / 3 = 3.3333.
    const QStringList expected{
        "ARROZ ESCOLA A CC 100 30 20 110 3 90",
        "ARROZ POSTO B CC 110 0 50 60 - -",
        "CANETA POSTO B CC 7 3 0 10 3.3333 10",
    };
    EXPECT_EQ(lines(compute(3, {})), expected);
    // Consolidated, the entity option filters nothing.
    EXPECT_EQ(lines(compute(3, {}, true)), expected);
    // January starts on the 1st; a month without requisitions has no rows.
    EXPECT_EQ(lines(compute(1, {})), QStringList{"CANETA POSTO B CC 0 7 0 7 1 7"});
    EXPECT_TRUE(compute(4, {}).rows.isEmpty());
}

TEST_F(StockFlowTest, UnitOrEntityFilter)
{
    // "12" is the nine-digit code 000000012.
    const AnnexData unit = compute(3, QStringLiteral("12"));
    // Only the items of unit 000000012 remain, and the header names that unit.
    EXPECT_EQ(lines(unit), QStringList{"ARROZ ESCOLA A CC 100 30 20 110 3 90"});
    EXPECT_EQ(unit.headerText(QStringLiteral("ppUnidade")), QStringLiteral("UNIDADE/SETOR: ESCOLA A"));
    EXPECT_EQ(nineDigitDestination(QStringLiteral("12")), QStringLiteral("000000012"));

    // For entity 2 the POSTO B rice no longer inherits the ESCOLA A balance, so it starts at 0 and
    // ends at -50; the unit code is ignored and ppUnidade stays empty.
    const QStringList entity2{"ARROZ POSTO B CC 0 0 50 -50 - -", "CANETA POSTO B CC 7 3 0 10 3.3333 10"};
    const AnnexData byEntity = compute(3, QStringLiteral("12"), true, QStringLiteral("02 - CAMARA MUNICIPAL"));
    EXPECT_EQ(lines(byEntity), entity2);
    EXPECT_TRUE(byEntity.headerText(QStringLiteral("ppUnidade")).isEmpty());
}

TEST_F(StockFlowTest, UnknownUnitStopsAndApostropheIsAValue)
{
    // Both an unknown code and a quoted text stop the run with AnnexStopped instead of returning
    // rows.
    for (const char* code : {"99", "1' OR '1'='1"})
        EXPECT_THROW(compute(3, QString::fromLatin1(code)), AnnexStopped) << code;
}

} // namespace

#include "reports/engine/ReportPdf.h"

namespace {

TEST_F(StockFlowTest, LaysOutOnPages)
{
    // The layout only needs at least one page; a PDF is written only when KVBZU_ANNEX_PDF_DIR is
    // set, into that folder.
    const ReportDocument document = layOutAnnexII(compute(3, {}));
    EXPECT_FALSE(document.pages.isEmpty());
    if (!qEnvironmentVariableIsEmpty("KVBZU_ANNEX_PDF_DIR"))
        renderToPdf(document, qEnvironmentVariable("KVBZU_ANNEX_PDF_DIR") + QStringLiteral("/anexo-ii.pdf"));
}

} // namespace
