/*
 * Tests RelationshipList in its three modes on the RelationshipFixture accounts: opening, entity
 * filters, classification against a code table, court-code states, saving and rollback, marking,
 * and the entity list and picker requests. All lists in one test share the RelationshipSaveMemory
 * member, so a save with nothing to apply reports the outcome of the last save made through any of
 * them. fichas and value read the list's dataset row by row.
 */
#include "mappings/RelationshipList.h"
#include "mappings/RelationshipFixture.h"
#include "mappings/TabdefInstallation.h"
#include "support/Printers.h"

using namespace kvbzu;

namespace {

class RelationshipListTest : public test::RelationshipFixture {
protected:
    // Shared by every list a test creates, and new for each test.
    RelationshipSaveMemory memory;

    QStringList fichas(const RelationshipList& list) const
    {
        QStringList f;
        for (int row = 0; row < list.dataset().recordCount(); ++row)
            f << list.dataset().value(row, list.dataset().fieldIndex(QStringLiteral("FICHA"))).toString();
        return f;
    }
    QString value(const RelationshipList& list, int row, const char* field) const
    {
        return list.dataset().value(row, list.dataset().fieldIndex(QString::fromLatin1(field))).toString();
    }
};

// Opening in budget mode rewrites stored codes and saves at once, returning true and showing the
// saved note.
TEST_F(RelationshipListTest, BudgetRevenueOpeningCorrectsCodesAndSavesAtOnce)
{
    RelationshipList list(dm, RelationshipMode::BudgetRevenue, memory);
    EXPECT_TRUE(list.open());
    // Account 1 had no code and gets its revenue code without points: 1112.02.00 becomes 11120200;
    // account 2's pointed code 1112.04.10 becomes 11120410.
    EXPECT_EQ(stored("RECDIS", 1), QStringLiteral("11120200"));
    EXPECT_EQ(stored("RECDIS", 2), QStringLiteral("11120410"));
    EXPECT_EQ(texts(), QStringList{kSaved});
    EXPECT_EQ(fichas(list), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(list.dataset().changeCount(), 0);

    // Nothing left to correct: the note is not shown again.
    RelationshipList again(dm, RelationshipMode::BudgetRevenue, memory);
    // A second opening finds nothing to correct and returns false.
    EXPECT_FALSE(again.open());
}

// Filtering stores missing codes as the revenue code, points included, and an opening afterwards
// removes the points.
TEST_F(RelationshipListTest, FilterFillsMissingCodesWithTheRevenueCodeAsStored)
{
    RelationshipList list(dm, RelationshipMode::BudgetRevenue, memory);
    EXPECT_TRUE(list.filter(QStringLiteral("00 - CONSOLIDADO")));
    // Filled from 1112.02.00 exactly as RECTAB spells it.
    EXPECT_EQ(stored("RECDIS", 1), QStringLiteral("1112.02.00"));
    EXPECT_EQ(fichas(list).size(), 2);

    EXPECT_TRUE(list.filter(QStringLiteral("12 - CAMARA")));
    EXPECT_EQ(fichas(list), QStringList{QStringLiteral("2")});

    messages.clear();
    // An empty entity text is refused, with a prompt to choose one.
    EXPECT_FALSE(list.filter(QString()));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Selecione uma Entidade ...")});

    // The next opening corrects what the filter stored.
    RelationshipList reopened(dm, RelationshipMode::BudgetRevenue, memory);
    EXPECT_TRUE(reopened.open());
    EXPECT_EQ(stored("RECDIS", 1), QStringLiteral("11120200"));
}

// Extra-budget lists leave out accounts whose BALCO begins with the configured setting, but only
// when filtered.
TEST_F(RelationshipListTest, ExtraBudgetFilterLeavesOutTheConfiguredAccounts)
{
    RelationshipList revenue(dm, RelationshipMode::ExtraRevenue, memory);
    EXPECT_FALSE(revenue.open());
    // Account 11 is listed before account 10.
    EXPECT_EQ(fichas(revenue), (QStringList{QStringLiteral("11"), QStringLiteral("10")}));
    // BALCOEMP is BALCO followed by the two-digit entity: 211100 and entity 01 give 21110001,
    // 111101 and entity 12 give 11110112.
    EXPECT_EQ(value(revenue, 1, "BALCOEMP"), QStringLiteral("21110001"));
    EXPECT_EQ(value(revenue, 0, "BALCOEMP"), QStringLiteral("11110112"));

    setParameter(QStringLiteral("CAM_REC_EXTRA"), QStringLiteral("1111"));
    // BALCO 111101 of account 11 begins with 1111, so only account 10 is left.
    EXPECT_TRUE(revenue.filter(QStringLiteral("00 - CONSOLIDADO")));
    EXPECT_EQ(fichas(revenue), QStringList{QStringLiteral("10")});
    EXPECT_TRUE(revenue.filter(QStringLiteral("12 - CAMARA")));
    EXPECT_TRUE(fichas(revenue).isEmpty());

    // A value with an apostrophe is searched for as written.
    setParameter(QStringLiteral("CAM_REC_EXTRA"), QStringLiteral("11'11"));
    EXPECT_TRUE(revenue.filter(QStringLiteral("00 - CONSOLIDADO")));
    EXPECT_EQ(fichas(revenue).size(), 2);

    // Opening still lists account 20; the filter below applies the setting and drops it, since its
    // BALCO 211200 begins with 2112.
    setParameter(QStringLiteral("CAM_DEP_EXTRA"), QStringLiteral("2112"));
    RelationshipList expense(dm, RelationshipMode::ExtraExpense, memory);
    expense.open();
    EXPECT_EQ(fichas(expense), QStringList{QStringLiteral("20")});
    EXPECT_EQ(value(expense, 0, "NOME"), QStringLiteral("SECRETARIA DE OBRAS"));
    // The expense's name comes from TABUNIDADE through its unit code 0200100.
    EXPECT_TRUE(expense.filter(QStringLiteral("01 - PREFEITURA")));
    EXPECT_TRUE(fichas(expense).isEmpty());
}

// An extra-budget account with a null code makes the opening reload and save, yet the stored code
// stays null.
TEST_F(RelationshipListTest, MissingCodesOfExtraBudgetAccountsReloadAndSave)
{
    db.sql(QStringLiteral("UPDATE RECDIS SET BALCO_KVB = NULL WHERE FICHA = 11"));
    RelationshipList list(dm, RelationshipMode::ExtraRevenue, memory);
    list.open();
    EXPECT_EQ(texts(), QStringList{kSaved});
    EXPECT_EQ(stored("RECDIS", 11), QStringLiteral("<null>"));
}

// Classification fills empty court codes from the code table by revenue prefix, without saving
// them.
TEST_F(RelationshipListTest, ClassificationTakesTheLowestCodeOfTheRevenuePrefix)
{
    // Two more entity-1 accounts with empty court codes: a four-part code and one with no match in
    // the table.
    revenue(3, 1, "N", "1112.02.00.01", "", "''");
    revenue(4, 1, "N", "9000.00.00", "", "''");
    test::putInTabdef(db.installation(), CodeTable::kBudgetRevenue,
                      {{QStringLiteral("11130000"), QStringLiteral("ITBI")},
                       {QStringLiteral("111202009"), QStringLiteral("IPTU OUTROS")},
                       {QStringLiteral("11120200"), QStringLiteral("IPTU")},
                       {QStringLiteral("111202001"), QStringLiteral("IPTU PROPRIO")}});
    RelationshipList list(dm, RelationshipMode::BudgetRevenue, memory);
    list.open();
    ASSERT_EQ(fichas(list), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"),
                                         QStringLiteral("4")}));
    list.classify();
    // 1112.02.00.01 looks for codes beginning with 11120200: the lowest is
    // taken, not the first of the file.
    EXPECT_EQ(value(list, 1, "BALCO_KVB"), QStringLiteral("11120200"));
    // Account 4, code 9000.00.00, has no code in the table with its prefix and stays empty.
    EXPECT_EQ(value(list, 3, "BALCO_KVB"), QString());
    // Classifying leaves the current row at the first.
    EXPECT_EQ(list.dataset().currentRow(), 0);
    EXPECT_EQ(stored("RECDIS", 3), QString()) << "classification saves nothing";

    // Row 0 holds 11120200, which the table has; row 2 holds 11120410, which it lacks; row 3 is
    // empty.
    EXPECT_EQ(list.courtCodeState(0), CourtCodeState::Known);
    EXPECT_EQ(list.courtCodeState(2), CourtCodeState::NotInTable); // 11120410
    EXPECT_EQ(list.courtCodeState(3), CourtCodeState::Empty);
    // A header is 17 spaces, the code, two spaces and its name, and is empty when the code is not
    // in the table.
    EXPECT_EQ(list.courtCodeHeader(1), QString(17, u' ') + QStringLiteral("11120200  IPTU"));
    EXPECT_EQ(list.courtCodeHeader(2), QString());
}

// With no extra-revenue table installed, any non-empty code counts as known.
TEST_F(RelationshipListTest, WithoutReferenceTableOnlyEmptyCodesAreMissing)
{
    RelationshipList list(dm, RelationshipMode::ExtraRevenue, memory);
    list.open();
    list.relate(0, QStringLiteral("99999999"));
    EXPECT_EQ(list.courtCodeState(0), CourtCodeState::Known);
    list.relate(0, QString());
    EXPECT_EQ(list.courtCodeState(0), CourtCodeState::Empty);
    EXPECT_EQ(list.courtCodeHeader(1), QString());

    // Once the built-in rows are installed, codes are checked against them, so 99999999 becomes
    // NotInTable.
    test::putInTabdef(db.installation(), CodeTable::kExtraRevenue, CodeTable::builtIn(CodeTable::kExtraRevenue).rows());
    RelationshipList checked(dm, RelationshipMode::ExtraRevenue, memory);
    checked.open();
    EXPECT_EQ(checked.courtCodeState(0), CourtCodeState::Known);
    EXPECT_EQ(checked.courtCodeHeader(0), QString(17, u' ') + QStringLiteral("10000054  Consignações - IR"));
    checked.relate(0, QStringLiteral("99999999"));
    EXPECT_EQ(checked.courtCodeState(0), CourtCodeState::NotInTable);
}

// Row 0 is account 11 and row 1 is account 10, as the list orders them.
TEST_F(RelationshipListTest, ARefusedRowRollsTheSaveBackAndItsOutcomeStaysUntilTheNextApplication)
{
    RelationshipList list(dm, RelationshipMode::ExtraRevenue, memory);
    list.open();
    list.relate(1, QStringLiteral("10000056"));
    // The database refuses the row, so the whole save fails without a message, account 10's new
    // code is rolled back and both changes stay pending.
    list.relate(0, QStringLiteral("1234567890123456789")); // longer than the column
    messages.clear();
    EXPECT_FALSE(list.save());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stored("RECDIS", 10), QStringLiteral("10000010")) << "the whole save is rolled back";
    // The memory records the one refused row.
    EXPECT_EQ(memory.refusedRows, 1);
    EXPECT_EQ(list.dataset().changeCount(), 2) << "the changes stay pending";

    // A save with nothing to apply repeats the last outcome, in any list.
    RelationshipList other(dm, RelationshipMode::ExtraExpense, memory);
    other.open();
    EXPECT_FALSE(other.save());
    EXPECT_TRUE(messages.shown().empty());

    // With the long code replaced, both pending rows save together and the memory's refused count
    // returns to 0.
    list.relate(0, QStringLiteral("10000055"));
    EXPECT_TRUE(list.save());
    EXPECT_EQ(texts(), QStringList{kSaved});
    EXPECT_EQ(stored("RECDIS", 10), QStringLiteral("10000056"));
    EXPECT_EQ(stored("RECDIS", 11), QStringLiteral("10000055"));
    EXPECT_EQ(memory.refusedRows, 0);
    // The other list now repeats the successful outcome.
    EXPECT_TRUE(other.save());
}

// Marking changes only the dataset until a save writes it.
TEST_F(RelationshipListTest, MarkingIsSavedOnlyWhenAsked)
{
    RelationshipList list(dm, RelationshipMode::ExtraRevenue, memory);
    list.open();
    // Sets EXP_KVB to "S" on every listed row.
    list.markAll(true);
    EXPECT_EQ(value(list, 0, "EXP_KVB"), QStringLiteral("S"));
    // Discards the pending marks, so the table keeps 'N'.
    list.rollBack();
    EXPECT_EQ(stored("RECDIS", 10, "EXP_KVB"), QStringLiteral("N"));

    // Marks and writes in one step, only for the accounts the list shows.
    list.markAllAndSave(true);
    EXPECT_EQ(stored("RECDIS", 10, "EXP_KVB"), QStringLiteral("S"));
    EXPECT_EQ(stored("RECDIS", 11, "EXP_KVB"), QStringLiteral("S"));
    EXPECT_EQ(stored("RECDIS", 1, "EXP_KVB"), QStringLiteral("N")) << "only the list's accounts";
}

// Entity items begin with the consolidated entry 00, then each entity as a two-digit number and
// name.
TEST_F(RelationshipListTest, EntitiesAndPickerRequests)
{
    // Entity 12 shows as "12 - CAMARA", entity 1 as "01 - PREFEITURA".
    EXPECT_EQ(RelationshipList::entityItems(dm), (QStringList{QStringLiteral("00 - CONSOLIDADO"),
                                                              QStringLiteral("01 - PREFEITURA"),
                                                              QStringLiteral("12 - CAMARA")}));
    RelationshipList budget(dm, RelationshipMode::BudgetRevenue, memory);
    budget.open();
    const RelationshipList::PickerRequest revenue = budget.pickerRequest(0);
    EXPECT_EQ(revenue.kind, CodeTable::kBudgetRevenue);
    EXPECT_EQ(revenue.title, QStringLiteral("11 - Código da Receita Orçamentária"));
    EXPECT_EQ(revenue.status, QStringLiteral("1112.02.00 - IPTU"));
    // For a budget revenue row the picker opens at the first four digits of the revenue code, and
    // its status shows the code and its RECTAB name.
    EXPECT_EQ(revenue.code, QStringLiteral("1112"));

    RelationshipList expense(dm, RelationshipMode::ExtraExpense, memory);
    expense.open();
    const RelationshipList::PickerRequest account = expense.pickerRequest(0);
    EXPECT_EQ(account.kind, CodeTable::kExtraExpense);
    EXPECT_EQ(account.status, QStringLiteral("0200100 - SECRETARIA DE OBRAS"));
    // For an expense row the status names the unit, and no start code is given.
    EXPECT_EQ(account.code, QString());
}

} // namespace
