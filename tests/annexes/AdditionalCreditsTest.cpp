/*
 * Checks the additional-credits annex (key "X") against a small database. The annex puts the
 * decrees of March 2012 into columns by movement code and by whether an allocation counts as
 * supplementary or special, and fills header figures for revenue, the law's percentage and the
 * supplemented share. SetUp fills the fixture's tables before each test, compute runs the annex
 * for the month, and lines turns each row into text so that whole tables can be compared at once.
 * Tests that add rows do so before calling compute.
 */
#include "FinancialStatementFixture.h"
#include "annexes/AdditionalCredits.h"
#include "reports/ReportPages.h"
#include "util/Money.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// "DECRETO a1 a2 ... a7" per row, "-" for an empty amount.
QStringList lines(const AnnexData& data)
{
    QStringList list;
    for (const AnnexRow& row : data.rows) {
        QStringList cells{row.text(QStringLiteral("DECRETO"))};
        for (const char* name : {"ANULACAO", "EXCESSO", "CREDITO", "EXTRA_ANULACAO", "EXTRA_EXCESSO", "EXTRA_CREDITO",
                                 "REMANEJAMENTO"}) {
            const QVariant value = row.value(QString::fromLatin1(name));
            // A null value prints "-", so an empty cell stays distinct from a zero amount.
            cells << (value.isNull() ? QStringLiteral("-") : value.value<Money>().toText());
        }
        list << cells.join(u' ');
    }
    return list;
}

class AdditionalCreditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* statement : {
                 // Supplementary by its appropriation, special with an empty
                 // flag, supplementary by credit type OR over flag S, and
                 // supplementary by appropriation despite type ES.
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (1, 1, 'N', 1000, 'OR', 'N')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (2, 1, 'N', 0, 'OR', '')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (3, 2, 'N', 0, 'OR', 'S')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (4, 1, 'N', 3000, 'ES', 'S')",
                 "INSERT INTO PARAMORC (LEI, DTLEI, PERCE) VALUES ('100/2011', '2011-12-01', 20)",
                 "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, TOTOR) VALUES (10, 1, 'N', 10000)",
                 "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, TOTOR) VALUES (11, 2, 'N', 5000)",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D0', '2012-02-10', '100/2011', '2011-12-01')",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D1', '2012-03-05', '100/2011', '2011-12-01')",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D2', '2012-03-10', '200/2012', '2012-03-01')",
                 "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES ('D3', '2012-03-20', '100/2011', '2011-12-01')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D0', 1, 999, '2012-02-10')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D1', 1, 100, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D1', 1, -30, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D1', 2, 50, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (2, 'D1', 2, 70, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (3, 'D1', 3, 40, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 'D1', 6, 25, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (2, 'D1', 1, -10, '2012-03-05')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (4, 'D2', 4, 200, '2012-03-10')",
                 "INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (2, 'D2', 1, 60, '2012-03-10')",
             })
            db.sql(QString::fromUtf8(statement));
    }

    AnnexData compute(const QString& entity = {})
    {
        // Month 3 of 2012; the selection stays consolidated unless an entity is chosen.
        AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
        if (!entity.isEmpty())
            selection.chooseEntity(entity);
        return run.compute(QStringLiteral("X"), selection);
    }

    test::TestDatabase db;
    test::AnnexRun run{db};
};

TEST_F(AdditionalCreditsTest, DecreesSplitByKindAndFunding)
{
    const AnnexData data = compute();
    // D1's negative annulments leave the special annulment empty; D3 has no
    // movement; February's decree is out.
    EXPECT_EQ(lines(data), (QStringList{"D1 100 50 40 - 70 - 25", "D2 - - 200 60 - - -", "D3 - - - - - - -"}));
    // 40 comes from allocation 3's code-3 movement in D1, plus 200 from allocation 4 in D2.
    EXPECT_EQ(data.totals.value(QStringLiteral("CREDITO")).value<Money>().toText(), QStringLiteral("240"));
    EXPECT_EQ(data.headerText(QStringLiteral("pLEI")), QStringLiteral("100/2011"));
    EXPECT_EQ(data.headerText(QStringLiteral("pDATALEI")), QStringLiteral("01/12/2011"));
    // 10000 + 5000, the revenue of both entities.
    EXPECT_EQ(data.headerText(QStringLiteral("pRECEITA")), QStringLiteral("15.000,00"));
    // 20% of 15000.
    EXPECT_EQ(data.headerText(QStringLiteral("pSUPLEM")), QStringLiteral("20%   ( 3.000,00 )"));
    EXPECT_EQ(data.headerText(QStringLiteral("ppPERIODO")), QStringLiteral("PERIODO: 01/03/2012  até  31/03/2012"));
    // Supplementary movements of codes 1 to 5 of the law's decrees, of any
    // sign, over the appropriation of all allocations.
    EXPECT_EQ(data.headerText(QStringLiteral("ppSuplementado")),
              QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: 160  ( 4% )"));
}

TEST_F(AdditionalCreditsTest, NullAppropriationAndEmptyCreditType)
{
    // An appropriation left null is neither supplementary nor special; an
    // empty credit type leaves no flag, so no appropriation makes it special.
    db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (5, 1, 'N', NULL, 'ES', 'S')"));
    db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (6, 1, 'N', 0, '', 'N')"));
    db.sql(QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (5, 'D3', 2, 30, '2012-03-20')"));
    db.sql(QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (6, 'D3', 2, 15, '2012-03-20')"));
    // Only allocation 6's 15 shows, as a special excess; allocation 5's 30 appears nowhere.
    EXPECT_EQ(lines(compute()).last(), QStringLiteral("D3 - - - - 15 - -"));
}

TEST_F(AdditionalCreditsTest, OneEntity)
{
    const AnnexData data = compute(QStringLiteral("01 - PREFEITURA"));
    // D1's credit of 40 belongs to allocation 3 of entity 2, so it is empty here.
    EXPECT_EQ(lines(data), (QStringList{"D1 100 50 - - 70 - 25", "D2 - - 200 60 - - -", "D3 - - - - - - -"}));
    EXPECT_EQ(data.headerText(QStringLiteral("pRECEITA")), QStringLiteral("10.000,00"));
    // 120 = 100 - 30 + 50, over the same 4000 of appropriations: 3%.
    EXPECT_EQ(data.headerText(QStringLiteral("ppSuplementado")),
              QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: 120  ( 3% )"));
}

TEST_F(AdditionalCreditsTest, SupplementedPercentageKeepsThreePlaces)
{
    // 160 of an appropriation of 7000 is 2.2857%: the ratio keeps its third
    // place, rounded, instead of being cut at two places by the division.
    db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO, ESPECIAL) VALUES (7, 1, 'N', 3000, 'OR', 'N')"));
    EXPECT_EQ(compute().headerText(QStringLiteral("ppSuplementado")),
              QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: 160  ( 2,286% )"));
}

TEST_F(AdditionalCreditsTest, OwnHeaderWithTheLogoAndTheEntity)
{
    // Any small image will do; the test only needs a PNG in the logo table with MOSTRA 'S'.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    QSqlQuery insert(db.connection());
    insert.prepare(QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')"));
    insert.addBindValue(png);
    // The assertion stops the test here, so the layout checks never run without a logo.
    ASSERT_TRUE(insert.exec());
    db.sql(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA DE TESTE'"));

    // The computed data is laid out into pages, and only the first page is checked.
    const ReportDocument document = layOutAnnexX(compute());
    const ReportPage& page = document.pages.first();
    // The logo is the page's only image.
    EXPECT_EQ(page.images.size(), 1);
    const QStringList lines = test::pageLines(page);
    EXPECT_TRUE(lines.contains(QStringLiteral("PREFEITURA DE TESTE | Anexos - Resolução nº 1.605/2007")))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("EXERCÍCIO: 2012"))) << lines.join(u'\n').toStdString();
    // The period text follows the entity in the header, which reads Consolidado by default.
    EXPECT_TRUE(lines.contains(QStringLiteral("Entidade: Consolidado | PERIODO: 01/03/2012  até  31/03/2012")));
}

TEST_F(AdditionalCreditsTest, NoQualifyingMovementReadsZero)
{
    db.sql(QStringLiteral("DELETE FROM DESALD"));
    // With no movement, the total and the ratio read as zero with two decimals, unlike the "160  (
    // 4% )" form of the other tests.
    EXPECT_EQ(compute().headerText(QStringLiteral("ppSuplementado")),
              QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: 0,00  ( 0,00% )"));
}

} // namespace
