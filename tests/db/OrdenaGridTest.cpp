/*
 * Drives OrdenaGrid, the column-click sort, over a three-row ClientDataset and checks the row
 * order and index name after each click. Clicking one column alternates between ascending and
 * descending. A different column restarts ascending, and a list already ordered by field names on
 * the clicked column first goes descending. A null, closed or empty dataset gets no index at all.
 * click moves to the last row before each call, so the first-row check shows that the sort moves
 * the cursor.
 */
#include "db/ClientDataset.h"
#include "db/OrdenaGrid.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// A list of three rows (CODIGO, NOME) in the order it was read, with the
// cursor on the last row.
void fillList(ClientDataset& list)
{
    list.create({{QStringLiteral("CODIGO"), QMetaType::fromType<int>(), false, {}},
                 {QStringLiteral("NOME"), QMetaType::fromType<QString>(), false, {}}});
    // Codes 2, 3, 1 sit against the names BRUNO, ANA, CARLA, so sorting by CODIGO gives 1, 2, 3
    // while ascending NOME gives 3, 2, 1, and the two orders can be told apart.
    for (const auto& [code, name] : {std::pair{2, "BRUNO"}, std::pair{3, "ANA"}, std::pair{1, "CARLA"}}) {
        list.append();
        list.setValue(QStringLiteral("CODIGO"), code);
        list.setValue(QStringLiteral("NOME"), QString::fromLatin1(name));
        list.post();
    }
    list.mergeChangeLog();
}

QList<int> codes(const ClientDataset& list)
{
    QList<int> result;
    for (int row = 0; row < list.recordCount(); ++row)
        result << list.value(row, 0).toInt();
    return result;
}

// Clicks the column and tells the order the list then shows.
QList<int> click(ClientDataset& list, const QString& field)
{
    list.last();
    OrdenaGrid(&list, field);
    EXPECT_EQ(list.currentRow(), 0); // every click goes to the first row
    return codes(list);
}

TEST(OrdenaGridTest, ClicksOnOneColumnSortAscendingThenToggle)
{
    ClientDataset list;
    fillList(list);
    EXPECT_EQ(click(list, QStringLiteral("CODIGO")), (QList<int>{1, 2, 3}));
    EXPECT_EQ(list.indexName(), QStringLiteral("idxCODIGOAsc"));
    EXPECT_EQ(click(list, QStringLiteral("CODIGO")), (QList<int>{3, 2, 1}));
    EXPECT_EQ(list.indexName(), QStringLiteral("idxCODIGODec"));
    EXPECT_EQ(click(list, QStringLiteral("CODIGO")), (QList<int>{1, 2, 3}));
    EXPECT_EQ(list.indexName(), QStringLiteral("idxCODIGOAsc"));
}

TEST(OrdenaGridTest, AnotherColumnStartsAscending)
{
    ClientDataset list;
    fillList(list);
    click(list, QStringLiteral("CODIGO"));
    click(list, QStringLiteral("CODIGO"));
    // Ascending by NOME puts ANA, BRUNO, CARLA first to last, which are codes 3, 2, 1.
    EXPECT_EQ(click(list, QStringLiteral("NOME")), (QList<int>{3, 2, 1}));
    EXPECT_EQ(list.indexName(), QStringLiteral("idxNOMEAsc"));
    ASSERT_EQ(list.indexDefs().size(), 2);
    EXPECT_EQ(list.indexDefs()[0].field, QStringLiteral("NOME"));
}

TEST(OrdenaGridTest, AListSortedByFieldNamesOnTheClickedColumnTurnsDescending)
{
    ClientDataset list;
    fillList(list);
    list.setIndexFieldNames(QStringLiteral("CODIGO"));
    // Field-name order on the clicked column counts as already ascending, so the first click turns
    // descending; field-name order on another column leaves the click ascending.
    EXPECT_EQ(click(list, QStringLiteral("CODIGO")), (QList<int>{3, 2, 1}));

    ClientDataset other;
    fillList(other);
    other.setIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(click(other, QStringLiteral("CODIGO")), (QList<int>{1, 2, 3}));
}

TEST(OrdenaGridTest, NothingHappensWithoutRowsOrWithoutDataset)
{
    OrdenaGrid(nullptr, QStringLiteral("CODIGO"));

    ClientDataset closed;
    OrdenaGrid(&closed, QStringLiteral("CODIGO"));
    EXPECT_TRUE(closed.indexDefs().isEmpty());

    ClientDataset empty;
    empty.create({{QStringLiteral("CODIGO"), QMetaType::fromType<int>(), false, {}}});
    OrdenaGrid(&empty, QStringLiteral("CODIGO"));
    EXPECT_TRUE(empty.indexDefs().isEmpty());
}

} // namespace
