/*
 * Checks the building blocks the annexes share. It covers how a month selection fixes its period,
 * date texts and entity labels, how annexJson writes an annex's labels, rows and totals, and the
 * registry's list of annexes with lookup by roman numeral.
 */
#include "annexes/AnnexFrameTexts.h"
#include "annexes/AnnexJson.h"
#include "annexes/AnnexRegistry.h"
#include "annexes/AnnexSelection.h"
#include "util/Money.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(AnnexSelectionTest, MonthFixesThePeriodAndItsTexts)
{
    struct Case {
        int month;
        const char* year;
        QDate dtIni;
        QDate dtFim;
        const char* sDtIni;
        const char* sDtFim;
    };
    // January starts on the 2nd, yet its quoted text still reads 01.01. February follows leap
    // years: 29 days in 2012, 28 in 2011.
    const Case cases[] = {
        {1, "2012", {2012, 1, 2}, {2012, 1, 31}, "'01.01.2012'", "'31.01.2012'"},
        {2, "2012", {2012, 2, 1}, {2012, 2, 29}, "'01.02.2012'", "'29.02.2012'"},
        {2, "2011", {2011, 2, 1}, {2011, 2, 28}, "'01.02.2011'", "'28.02.2011'"},
        {12, "2010", {2010, 12, 1}, {2010, 12, 31}, "'01.12.2010'", "'31.12.2010'"},
    };
    for (const Case& c : cases) {
        const AnnexSelection s = AnnexSelection::forMonth(c.month, QString::fromLatin1(c.year));
        EXPECT_EQ(s.DtIni, c.dtIni) << c.month;
        EXPECT_EQ(s.DtFim, c.dtFim) << c.month;
        EXPECT_EQ(s.sDtIni, QString::fromLatin1(c.sDtIni));
        EXPECT_EQ(s.sDtFim, QString::fromLatin1(c.sDtFim));
        // A selection made by forMonth is consolidated, with entity code "00".
        EXPECT_EQ(s.CodEmp, u"00");
    }
    // Month 0 gives a selection that has no month.
    EXPECT_FALSE(AnnexSelection::forMonth(0, QStringLiteral("2012")).hasMonth());
}

TEST(AnnexSelectionTest, EntityAndReferenceLabels)
{
    AnnexSelection s = AnnexSelection::forMonth(3, QStringLiteral("2010"));
    EXPECT_EQ(entityLabel(s), u"Entidade: Consolidado");
    AnnexClient client;
    client.mexer = QStringLiteral("2010");
    // The reference gives the month in capitals and the year taken from the client's mexer.
    EXPECT_EQ(referenceLabel(s, client), u"Referência : MARÇO DE 2010");

    const QString longName = QStringLiteral("FUNDO MUNICIPAL DE PREVIDENCIA DOS SERVIDORES PUBLICOS");
    s.chooseEntity(AnnexSelection::entityEntry(7, longName));
    // The entity number is padded to two digits: 7 becomes "07".
    EXPECT_EQ(s.CodEmp, u"07");
    // Fifty characters from the fifth, trimmed: the name loses its end.
    EXPECT_EQ(entityLabel(s), QStringLiteral("Entidade: ") + longName.left(49));
    // Choosing kConsolidatedEntry again brings the label back to Consolidado.
    s.chooseEntity(AnnexSelection::kConsolidatedEntry);
    EXPECT_EQ(entityLabel(s), u"Entidade: Consolidado");
}

TEST(AnnexJsonTest, WritesLabelsRowsAndTotalsWithTheirTypes)
{
    AnnexData data;
    data.annex = QStringLiteral("IV");
    data.header.set(QStringLiteral("LReferencia"), QStringLiteral("Referência : MARÇO DE 2010"));
    // A hidden header label is written as JSON null, which is checked below.
    data.hideHeader(QStringLiteral("ppVinc"));
    data.rows << AnnexRow::detail(QStringLiteral("qrReceita"))
                     .set(QStringLiteral("Nome_Conta"), QStringLiteral(" Depósitos"))
                     .set(QStringLiteral("Valor2"), QVariant::fromValue(Money::fromText("-1234.56")))
                     .set(QStringLiteral("DATA"), QDate(2010, 3, 5));
    data.rows << AnnexRow::groupFooter(QStringLiteral("SISTEMA"))
                     .set(QStringLiteral("TOTAL"), QVariant::fromValue(Money::fromText("10")));
    data.totals.set(QStringLiteral("pprecmes"), QVariant::fromValue(Money::fromText("0.1")));
    data.totals.set(QStringLiteral("ppLabel14"), QVariant::fromValue(Money::fromText("98765432109876.5432")));

    const QByteArray json = annexJson(data);
    // Amounts are written with their exact digits, beyond what a double holds.
    EXPECT_TRUE(json.contains("\"ppLabel14\": 98765432109876.5432")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"Valor2\": -1234.56")) << json.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root.value("annex").toString(), u"IV");
    EXPECT_EQ(root.value("header").toObject().value("LReferencia").toString(), u"Referência : MARÇO DE 2010");
    EXPECT_TRUE(root.value("header").toObject().value("ppVinc").isNull());
    const QJsonArray rows = root.value("rows").toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject detail = rows[0].toObject();
    EXPECT_EQ(detail.value("band").toString(), u"detail");
    EXPECT_EQ(detail.value("dataset").toString(), u"qrReceita");
    EXPECT_EQ(detail.value("Nome_Conta").toString(), u" Depósitos");
    // After parsing, amounts that fit a double equal their decimal literals, and the QDate comes
    // out as ISO text.
    EXPECT_EQ(detail.value("Valor2").toDouble(), -1234.56);
    EXPECT_EQ(detail.value("DATA").toString(), u"2010-03-05");
    EXPECT_EQ(rows[1].toObject().value("band").toString(), u"groupFooter");
    EXPECT_EQ(rows[1].toObject().value("group").toString(), u"SISTEMA");
    EXPECT_EQ(root.value("totals").toObject().value("pprecmes").toDouble(), 0.1);
}

// The registry holds thirteen annexes, and findAnnex ignores case: "iv" finds the fourth entry. A
// numeral that is not in the list gives nullptr.
TEST(AnnexRegistryTest, EntriesInListOrder)
{
    ASSERT_EQ(annexEntries().size(), 13);
    EXPECT_EQ(annexEntries().at(11).caption, u"ANEXO XII");
    EXPECT_EQ(findAnnex(QStringLiteral("iv")), &annexEntries().at(3));
    EXPECT_EQ(findAnnex(QStringLiteral("XIV")), nullptr);

}

} // namespace
