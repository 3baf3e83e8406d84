/*
 * Exercises the report layout engine on in-memory rows: group sums, running sums reset by a group,
 * stretching texts, page breaks with page headers and footers, and groups kept together. It also
 * covers bands taller than a page, conditional bands and elements, empty data and a missing field.
 * Each test builds a ReportDefinition, feeds it rows through RowListDataSource and checks the
 * placed texts and boxes. Most checks go through pageLines, which joins texts sharing a top into
 * one line with " | ". Positions are millimetres on A4, where 10 mm margins leave 277 mm of height
 * in portrait.
 */
#include "reports/ReportPages.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <gtest/gtest.h>

using namespace kvbzu;
using test::findText;
using test::pageLines;

namespace {

const QMarginsF kMargins(10, 10, 10, 10);

// One ledger row of entity, account and value, with the value kept as given so tests can mix
// doubles, decimal text and null.
QVariantMap entry(const QString& entity, const QString& account, const QVariant& value)
{
    return {{QStringLiteral("EMPRESA"), entity}, {QStringLiteral("CONTA"), account}, {QStringLiteral("VALOR"), value}};
}

// The data source lives only for this call; the returned document holds everything placed.
ReportDocument layOut(const ReportDefinition& report, const QList<QVariantMap>& rows)
{
    RowListDataSource data(rows);
    return layOutReport(report, data);
}

// Rows numbered 1 to `count` in the field N.
QList<QVariantMap> numberedRows(int count)
{
    QList<QVariantMap> rows;
    for (int n = 1; n <= count; ++n)
        rows << QVariantMap{{QStringLiteral("N"), n}};
    return rows;
}

// A field's text in the current row behind a fixed label, for expression elements.
QString prefixed(const QString& prefix, const QString& field, const ReportRow& row)
{
    return prefix + row.text(field);
}

TEST(ReportLayoutTest, GroupsBreakOnTheirKeysAndSumsRestartWithTheirGroup)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    ReportGroup& entity = report.group(QStringLiteral("EMPRESA"));
    entity.header(6).expression({0, 0, 60, 5}, [](const ReportRow& r) { return prefixed("Entidade ", "EMPRESA", r); });
    ReportBand& entityFooter = entity.footer(6);
    entityFooter.text({0, 0, 60, 5}, QStringLiteral("Total entidade"));
    entityFooter.sum({100, 0, 40, 5}, QStringLiteral("VALOR")).money();

    ReportGroup& account = report.group(QStringLiteral("CONTA"));
    ReportBand& accountHeader = account.header(6);
    accountHeader.expression({0, 0, 60, 5}, [](const ReportRow& r) { return prefixed("Conta ", "CONTA", r); });
    accountHeader.sum({100, 0, 40, 5}, QStringLiteral("VALOR")).money(); // the whole group, ahead of its rows
    ReportBand& accountFooter = account.footer(6);
    accountFooter.text({0, 0, 60, 5}, QStringLiteral("Subtotal conta"));
    accountFooter.sum({100, 0, 40, 5}, QStringLiteral("VALOR")).money();

    ReportBand& detail = report.detail(6);
    detail.field({0, 0, 60, 5}, QStringLiteral("valor")).money();
    detail.sum({100, 0, 40, 5}, QStringLiteral("VALOR")).money().resetOn(entity); // running within the entity

    ReportBand& summary = report.summary(6);
    summary.text({0, 0, 60, 5}, QStringLiteral("Total geral"));
    summary.sum({100, 0, 40, 5}, QStringLiteral("VALOR")).money();
    // A sum restricted to rows whose account is B.
    summary.sum({150, 0, 40, 5}, QStringLiteral("VALOR")).money().onlyRows([](const ReportRow& r) {
        return r.text(QStringLiteral("CONTA")) == u"B";
    });

    // The second entity starts with the account the first one ended with:
    // the outer break opens the inner group again.
    const ReportDocument document =
        layOut(report, {entry("01", "A", 10.10), entry("01", "A", 20.20), entry("01", "B", 5),
                        entry("02", "B", QStringLiteral("0.10")), entry("02", "B", 0.2), entry("02", "B", QVariant())});

    // Traced: entity 01 totals 10.10 + 20.20 + 5 = 35.30 and entity 02 totals 0.10 + 0.2 = 0.30.
    // The null value adds nothing, and its row prints only the running 0,30. The grand total is
    // 35.60 and the account-B sum is 5 + 0.30 = 5.30.
    ASSERT_EQ(document.pages.size(), 1);
    EXPECT_EQ(pageLines(document.pages[0]),
              (QStringList{"Entidade 01", "Conta A | 30,30", "10,10 | 10,10", "20,20 | 30,30", "Subtotal conta | 30,30",
                           "Conta B | 5,00", "5,00 | 35,30", "Subtotal conta | 5,00", "Total entidade | 35,30",
                           "Entidade 02", "Conta B | 0,30", "0,10 | 0,10", "0,20 | 0,30", "0,30",
                           "Subtotal conta | 0,30", "Total entidade | 0,30", "Total geral | 35,60 | 5,30"}));
}

TEST(ReportLayoutTest, AStretchingTextMakesItsBandTallerAndMovesWhatFollows)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    ReportBand& detail = report.detail(12);
    // The box grows with the band, while the second field wraps its text but stays one line tall.
    detail.box({0, 0, 190, 12}).stretchWithBand();
    detail.field({0, 1, 40, 5}, QStringLiteral("NOME")).stretch();
    detail.field({50, 1, 40, 5}, QStringLiteral("NOME")).wordWrap(); // wraps but keeps its height
    detail.text({0, 6, 40, 5}, QStringLiteral("abaixo"));

    const QString longName = QStringLiteral("um nome longo que nao cabe em quarenta milimetros de largura e "
                                            "precisa de varias linhas para ser impresso por inteiro");
    const ReportDocument document =
        layOut(report, {{{QStringLiteral("NOME"), longName}}, {{QStringLiteral("NOME"), QStringLiteral("curto")}}});
    ASSERT_EQ(document.pages.size(), 1);
    const ReportPage& page = document.pages[0];

    const PlacedText& stretched = page.texts[0];
    const PlacedText& clipped = page.texts[1];
    const PlacedText& below = page.texts[2];
    ASSERT_GE(stretched.lines.size(), 3);
    EXPECT_EQ(stretched.lines.join(u' '), longName);
    EXPECT_EQ(clipped.lines.size(), 1);
    EXPECT_EQ(clipped.lines[0], stretched.lines[0]);

    // Growth is the stretched field's height beyond its designed 5 mm; the later text, the box and
    // the next row all move down by that same amount.
    const double growth = stretched.lines.size() * stretched.lineHeight - 5;
    // Top margin 10 plus the field's 1 mm offset.
    EXPECT_NEAR(stretched.rect.top(), 11, 1e-6);
    EXPECT_NEAR(below.rect.top(), 16 + growth, 1e-6);
    EXPECT_NEAR(page.boxes[0].rect.height(), 12 + growth, 1e-6);

    const PlacedText* nextRow = findText(page, QStringLiteral("curto"));
    ASSERT_NE(nextRow, nullptr);
    // The second row starts after the grown first band, and its own box keeps the designed 12 mm.
    EXPECT_NEAR(nextRow->rect.top(), 11 + 12 + growth, 1e-6);
    EXPECT_NEAR(page.boxes[1].rect.height(), 12, 1e-6);
}

TEST(ReportLayoutTest, PagesBreakBetweenBandsAndNumberThemselvesPageNOfM)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    ReportBand& header = report.pageHeader(10);
    header.pageNumber({140, 0, 50, 5}).align(Qt::AlignRight);
    header.expression({0, 0, 100, 5}, [](const ReportRow& r) { return prefixed("Primeira linha ", "N", r); });
    header.sum({0, 5, 100, 5}, QStringLiteral("N")).format([](const QVariant& v) {
        return "Transporte " + v.toString();
    });
    ReportBand& footer = report.pageFooter(10);
    footer.pageNumber({0, 5, 50, 5}, QStringLiteral("Folha %1/%2"));
    footer.sum({100, 5, 50, 5}, QStringLiteral("N"));
    report.detail(10).field({0, 0, 50, 5}, QStringLiteral("N"));

    // 277 mm between the margins, 10 for the header and 10 for the footer:
    // 25 rows of 10 mm per page.
    const ReportDocument document = layOut(report, numberedRows(60));
    // 60 rows at 25 per page split as 25, 25 and 10, so three pages.
    ASSERT_EQ(document.pages.size(), 3);

    // The header sum carries the total of earlier pages: empty on page 1, then 1 to 25 is 325 and
    // 1 to 50 is 1275. The footer sum runs through the current page (1 to 60 is 1830). The header
    // expression shows the page's first row.
    const QList<QStringList> expectedEnds = {{"Primeira linha 1 | Página 1 de 3", "Transporte ", "1", "25",
                                              "Folha 1/3 | 325"},
                                             {"Primeira linha 26 | Página 2 de 3", "Transporte 325", "26", "50",
                                              "Folha 2/3 | 1275"},
                                             {"Primeira linha 51 | Página 3 de 3", "Transporte 1275", "51", "60",
                                              "Folha 3/3 | 1830"}};
    for (int p = 0; p < 3; ++p) {
        const QStringList lines = pageLines(document.pages[p]);
        EXPECT_EQ((QStringList{lines[0], lines[1], lines[2], lines[lines.size() - 2], lines.last()}), expectedEnds[p])
            << "page " << p + 1;
        const PlacedText* folha = findText(document.pages[p], QStringLiteral("Folha %1/3").arg(p + 1));
        ASSERT_NE(folha, nullptr);
        EXPECT_NEAR(folha->rect.top(), 297 - 10 - 10 + 5, 1e-6); // the footer sits on the bottom margin
    }
    // Two header lines, the rows, and one footer line.
    EXPECT_EQ(pageLines(document.pages[0]).size(), 2 + 25 + 1);
    EXPECT_EQ(pageLines(document.pages[2]).size(), 2 + 10 + 1);
}

// Group G with a 10 mm header, rows of 10 mm; 277 mm per page.
ReportDocument groupsLaidOut(bool keepTogether, const QList<std::pair<QString, int>>& groups)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    ReportGroup& group = report.group(QStringLiteral("G"));
    group.keepTogether(keepTogether);
    group.header(10).expression({0, 0, 50, 5}, [](const ReportRow& r) { return prefixed("Grupo ", "G", r); });
    report.detail(10).field({0, 0, 50, 5}, QStringLiteral("N"));
    QList<QVariantMap> rows;
    // Rows of each group are numbered from 1 in the order given, so G changes only at group
    // boundaries.
    for (const auto& [name, count] : groups)
        for (int n = 1; n <= count; ++n)
            rows << QVariantMap{{QStringLiteral("G"), name}, {QStringLiteral("N"), n}};
    RowListDataSource data(rows);
    return layOutReport(report, data);
}

TEST(ReportLayoutTest, AGroupKeptTogetherMovesToANewPageWhenItFitsOnOne)
{
    // A takes 210 mm; B (110 mm) does not fit in the 67 mm left; C (310 mm)
    // fits on no page and follows B where it is.
    const QList<std::pair<QString, int>> groups = {{"A", 20}, {"B", 10}, {"C", 30}};

    // Page 1 ends with A's last row and B starts at the top margin of page 2; C follows B there
    // instead of taking its own page.
    const ReportDocument together = groupsLaidOut(true, groups);
    ASSERT_EQ(together.pages.size(), 3);
    EXPECT_EQ(pageLines(together.pages[0]).last(), QStringLiteral("20"));
    EXPECT_EQ(pageLines(together.pages[1]).first(), QStringLiteral("Grupo B"));
    EXPECT_NEAR(findText(together.pages[1], QStringLiteral("Grupo B"))->rect.top(), 10, 1e-6);
    EXPECT_NE(findText(together.pages[1], QStringLiteral("Grupo C")), nullptr);

    const ReportDocument apart = groupsLaidOut(false, groups);
    // Without keepTogether B starts right after A on the first page.
    EXPECT_NE(findText(apart.pages[0], QStringLiteral("Grupo B")), nullptr);
}

TEST(ReportLayoutTest, ABandTallerThanAPageContinuesOnTheNextPagesWithoutLosingLines)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    report.pageHeader(10).text({0, 0, 100, 5}, QStringLiteral("Cabeçalho"));
    ReportBand& detail = report.detail(6);
    detail.text({0, 0, 20, 5}, QStringLiteral("Texto:"));
    // One field stretching over 150 lines, far more than one page can hold.
    detail.field({20, 0, 170, 5}, QStringLiteral("TEXTO")).stretch().frame();
    report.summary(6).text({0, 0, 100, 5}, QStringLiteral("Fim"));

    QStringList paragraphs;
    for (int i = 1; i <= 150; ++i)
        paragraphs << QStringLiteral("linha %1").arg(i);
    const ReportDocument document = layOut(report, {{{QStringLiteral("TEXTO"), paragraphs.join(u'\n')}}});
    ASSERT_GE(document.pages.size(), 2);

    QStringList printed;
    for (const ReportPage& page : document.pages) {
        // Each continuation page repeats the page header.
        EXPECT_EQ(pageLines(page).first(), QStringLiteral("Cabeçalho"));
        for (const PlacedText& text : page.texts) {
            if (text.text().startsWith(u"linha"))
                printed << text.lines;
            // Nothing spills past the bottom margin at 297 - 10 = 287 mm.
            EXPECT_LE(text.rect.bottom(), 287 + 1e-6);
        }
        for (const PlacedBox& frame : page.boxes)
            EXPECT_LE(frame.rect.bottom(), 287 + 1e-6);
    }
    // Every line appears exactly once and in order across the pages.
    EXPECT_EQ(printed, paragraphs);
    EXPECT_EQ(pageLines(document.pages.last()).last(), QStringLiteral("Fim"));
}

TEST(ReportLayoutTest, BandsAndElementsPrintOnlyWhereTheirConditionHolds)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    ReportBand& detail = report.detail(6);
    detail.field({0, 0, 50, 5}, QStringLiteral("N"));
    detail.text({60, 0, 50, 5}, QStringLiteral("par")).visibleWhen([](const ReportRow& r) {
        return r.value(QStringLiteral("N")).toInt() % 2 == 0;
    });
    // Row 3's whole band is dropped and takes no space.
    detail.visibleWhen([](const ReportRow& r) { return r.value(QStringLiteral("N")).toInt() != 3; });

    const ReportDocument document = layOut(report, numberedRows(4));
    EXPECT_EQ(pageLines(document.pages[0]), (QStringList{"1", "2 | par", "4 | par"}));
    // Rows 1 and 2 take 6 mm each and row 3 none, so row 4 sits at 10 + 12.
    EXPECT_NEAR(findText(document.pages[0], QStringLiteral("4"))->rect.top(), 10 + 12, 1e-6);
}

TEST(ReportLayoutTest, AReportWithoutRowsIsOneBlankPageOrItsNoDataMessage)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Landscape, kMargins);
    report.pageHeader(10).text({0, 0, 100, 5}, QStringLiteral("Cabeçalho"));
    report.detail(6).field({0, 0, 50, 5}, QStringLiteral("N"));

    const ReportDocument blank = layOut(report, {});
    ASSERT_EQ(blank.pages.size(), 1);
    // With no rows and no message the single page is blank, even though a page header is defined.
    EXPECT_TRUE(blank.pages[0].isBlank());

    report.setNoDataMessage(QStringLiteral("Nenhum registro encontrado"));
    const ReportDocument message = layOut(report, {});
    ASSERT_EQ(message.pages.size(), 1);
    // The no-data message is the only text, and the page keeps the report's landscape orientation.
    EXPECT_EQ(pageLines(message.pages[0]), QStringList{"Nenhum registro encontrado"});
    EXPECT_EQ(message.pageLayout.orientation(), QPageLayout::Landscape);
}

TEST(ReportLayoutTest, AFieldTheDataDoesNotHaveIsAnError)
{
    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, kMargins);
    report.detail(6).field({0, 0, 50, 5}, QStringLiteral("NUMERO"));
    try {
        layOut(report, numberedRows(1));
        FAIL() << "no error";
    } catch (const Error& error) {
        // numberedRows supplies only N, so layout throws an Error naming the missing field.
        EXPECT_EQ(error.message(), QStringLiteral("O campo \"NUMERO\" não existe nos dados do relatório."));
    }
}

} // namespace
