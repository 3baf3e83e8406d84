/*
 * Checks the two data sources the report layout reads from, a list of row maps and a client
 * dataset, for field names, lookups, row order and cursor position.
 */
#include "db/ClientDataset.h"
#include "reports/ReportPages.h"
#include "reports/engine/ClientDatasetDataSource.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"
#include "support/Printers.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace kvbzu;
using test::pageLines;

namespace {

TEST(ReportDataSourceTest, ARowListGivesTheFieldsOfAllRowsAndNullWhereARowLacksOne)
{
    RowListDataSource data({{{QStringLiteral("NOME"), QStringLiteral("ANA")}},
                            {{QStringLiteral("nome"), QStringLiteral("BIA")}, {QStringLiteral("IDADE"), 30}}});
    // Field names are the union over all rows in first-seen order, matched without regard to case:
    // the second row's "nome" folds into the first row's NOME.
    EXPECT_EQ(data.fieldNames(), (QStringList{"NOME", "IDADE"}));

    data.open();
    ASSERT_TRUE(data.next());
    // Lookups ignore case as well, and a field the current row lacks reads as null.
    EXPECT_EQ(data.value(QStringLiteral("Nome")), QVariant(QStringLiteral("ANA")));
    EXPECT_TRUE(data.value(QStringLiteral("IDADE")).isNull());
    ASSERT_TRUE(data.next());
    EXPECT_EQ(data.value(QStringLiteral("NOME")), QVariant(QStringLiteral("BIA")));
    // Past the last row next keeps returning false; open rewinds to the first row.
    EXPECT_FALSE(data.next());
    EXPECT_FALSE(data.next());

    data.open();
    EXPECT_TRUE(data.next());
}

TEST(ReportDataSourceTest, AClientDatasetPrintsInItsIndexOrderWithoutMovingItsCursor)
{
    ClientDataset agents;
    agents.create({{QStringLiteral("CODIGO"), QMetaType::fromType<int>(), true, {}},
                   {QStringLiteral("NOME"), QMetaType::fromType<QString>(), false, {}},
                   {QStringLiteral("POSSE"), QMetaType::fromType<QDate>(), false, {}}});
    const QList<std::tuple<int, QString, QVariant>> rows = {{1, "CARLA", QDate(2009, 1, 1)},
                                                            {2, "ANA", QDate(2010, 2, 3)},
                                                            {3, "BRUNO", QVariant()}};
    for (const auto& [code, name, since] : rows) {
        agents.append();
        agents.setValue(QStringLiteral("CODIGO"), code);
        agents.setValue(QStringLiteral("NOME"), name);
        agents.setValue(QStringLiteral("POSSE"), since);
        agents.post();
    }
    agents.mergeChangeLog();
    // The index on NOME fixes the print order, and the cursor is parked on row 1 to see whether
    // layout disturbs it.
    agents.setIndexFieldNames(QStringLiteral("NOME"));
    agents.moveTo(1);

    ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    ReportBand& detail = report.detail(6);
    detail.field({0, 0, 20, 5}, QStringLiteral("codigo"));
    detail.field({20, 0, 60, 5}, QStringLiteral("Nome"));
    detail.field({80, 0, 30, 5}, QStringLiteral("POSSE"));
    ClientDatasetDataSource data(agents);
    const ReportDocument document = layOutReport(report, data);

    // Rows print sorted by name with dates as day/month/year; BRUNO's null date prints no text, so
    // his line has two parts.
    EXPECT_EQ(pageLines(document.pages[0]),
              (QStringList{"2 | ANA | 03/02/2010", "3 | BRUNO", "1 | CARLA | 01/01/2009"}));
    // Laying the report out leaves the dataset's cursor where it was.
    EXPECT_EQ(agents.currentRow(), 1);
}

} // namespace
