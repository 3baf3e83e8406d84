/*
 * Tests how CodeTable::openForPicker gets the list for each kind of code. Funding sources are
 * written into the installation's Tabdef folder from the built-in list on first use and read back
 * from that file afterwards; the extra-budget lists are built from the built-in lists on every
 * opening and also written into the year folder; budget revenue has no built-in list, so a missing
 * file shows a message and yields an empty table. An invalid file raises Error with the file's
 * path instead of being taken as an empty table. The last two tests cover lowestCodeStartingWith
 * and CodeSearch matching.
 */
#include "mappings/CodeSearch.h"
#include "mappings/CodeTable.h"
#include "mappings/TabdefInstallation.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "util/Error.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(CodeTableOpeningTest, FundingSourcesAreSavedIntoTabdefAndReadFromThere)
{
    test::TabdefInstallation setup;
    test::RecordingMessageService messages;
    const QString saved = setup.tabdef() + QStringLiteral("KVBZU_FONTE_RECURSO_2010.XML");
    ASSERT_FALSE(QFile::exists(saved));

    // The file does not exist yet, so this opening writes the built-in list to it and returns
    // those rows.
    const CodeTable first = CodeTable::openForPicker(CodeTable::kFundingSources, setup.installation(), messages);
    EXPECT_EQ(first.rows(), CodeTable::builtIn(CodeTable::kFundingSources).rows());
    ASSERT_TRUE(QFile::exists(saved));

    // The next opening reads the file, whatever it holds now.
    CodeTable({{QStringLiteral("01"), QStringLiteral("Único")}}).save(saved);
    const CodeTable second = CodeTable::openForPicker(CodeTable::kFundingSources, setup.installation(), messages);
    ASSERT_EQ(second.rows().size(), 1);
    EXPECT_EQ(second.rows().front().description, QStringLiteral("Único"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST(CodeTableOpeningTest, ExtraBudgetListsAreSavedIntoTheYearFolderAndBuiltEveryTime)
{
    test::TabdefInstallation setup;
    test::RecordingMessageService messages;
    // Each entry pairs a kind with the file name it is saved under and the size of its built-in
    // list (26 and 27).
    const struct {
        QString kind;
        QString file;
        int rows;
    } kinds[] = {{CodeTable::kExtraRevenue, QStringLiteral("KVBZU_RECEITAEXT_2010.XML"), 26},
                 {CodeTable::kExtraExpense, QStringLiteral("KVBZU_DESPESAEXT_2010.XML"), 27}};
    for (const auto& k : kinds) {
        EXPECT_EQ(CodeTable::openForPicker(k.kind, setup.installation(), messages).rows().size(), k.rows);
        const QString saved = setup.yearFolder() + k.file;
        ASSERT_TRUE(QFile::exists(saved));
        // These lists are written only to the year folder, never to Tabdef.
        EXPECT_FALSE(QFile::exists(setup.tabdef() + k.file));
        // The copy in the year folder is not where the picker looks.
        QFile::remove(saved);
        // Removing the copy does not matter to the picker: the list is rebuilt, the row count is
        // the same, and the file is written again.
        EXPECT_EQ(CodeTable::openForPicker(k.kind, setup.installation(), messages).rows().size(), k.rows);
        EXPECT_TRUE(QFile::exists(saved));
    }
}

TEST(CodeTableOpeningTest, MissingBudgetRevenueTableIsReportedAndEmpty)
{
    test::TabdefInstallation setup;
    test::RecordingMessageService messages;
    // The fresh installation holds no budget revenue file, and there is no built-in list to fall
    // back on.
    EXPECT_TRUE(CodeTable::openForPicker(CodeTable::kBudgetRevenue, setup.installation(), messages).isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    const UserMessage& shown = messages.shown().front();
    EXPECT_EQ(shown.caption, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.text, QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\n\nArquivos Auxiliares "
                                         "(Tabdef)\n\nInstale a Atualização "));
    // Nothing is written for budget revenue, neither in Tabdef nor in the year folder.
    EXPECT_FALSE(QFile::exists(setup.tabdef() + CodeTable::fileName(CodeTable::kBudgetRevenue)));
    EXPECT_FALSE(QFile::exists(setup.yearFolder() + CodeTable::fileName(CodeTable::kBudgetRevenue)));
}

TEST(CodeTableOpeningTest, AnInvalidFileIsAnErrorNamingItNotAnEmptyTable)
{
    test::TabdefInstallation setup;
    test::RecordingMessageService messages;
    for (const QString& kind : {CodeTable::kBudgetRevenue, CodeTable::kExtraRevenue}) {
        // putInTabdef with no rows creates the file, and the file is then overwritten with HTML at
        // the same path that tabdefPath reports.
        test::putInTabdef(setup.installation(), kind, {});
        const QString path = CodeTable::tabdefPath(kind, setup.installation());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html>not a table</html>");
        file.close();
        try {
            CodeTable::openForPicker(kind, setup.installation(), messages);
            ADD_FAILURE() << "an invalid file was taken as a table";
        } catch (const Error& e) {
            // The error message has to contain the full path, so the user can tell which file is
            // bad.
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
        // loadFromTabdef, which reads the same file without the picker, fails the same way.
        EXPECT_THROW(CodeTable::loadFromTabdef(kind, setup.installation()), Error);
    }
    // Invalid files are raised as errors and never shown as messages.
    EXPECT_TRUE(messages.shown().empty());
}

TEST(CodeTableOpeningTest, LowestCodeStartingWithAPrefix)
{
    // The rows are out of order on purpose: 111202009 comes before 111202001, yet the lower code
    // is returned, so the choice is by code and not by position; 11130000 does not start with the
    // prefix at all.
    const CodeTable table({{QStringLiteral("11130000"), QString()},
                           {QStringLiteral("111202009"), QString()},
                           {QStringLiteral("111202001"), QString()}});
    EXPECT_EQ(table.lowestCodeStartingWith(QStringLiteral("11120200"))->code, QStringLiteral("111202001"));
    EXPECT_FALSE(table.lowestCodeStartingWith(QStringLiteral("2")).has_value());
}

TEST(CodeSearchTest, CodeTakesPrecedenceOverDescription)
{
    const CodeTable revenue = CodeTable::builtIn(CodeTable::kExtraRevenue);
    // Returns the codes that the search matches, in the order of the table.
    const auto shown = [&revenue](const CodeSearch& search) {
        QStringList codes;
        for (const CodeTable::Row& row : revenue.rows())
            if (search.matches(row))
                codes << row.code;
        return codes;
    };
    // Each case gives the typed code, the typed description, how many rows should match, and the
    // first code expected ("" when nothing matches).
    const struct {
        const char* code;
        const char* description;
        int rows;
        const char* first;
    } cases[] = {
        {"1000005", "", 9, "10000051"},
        {"", "inss", 6, "10000010"},
        {"1000005", "inss", 9, "10000051"},     // the description box is ignored while a code is typed
        {"", "previdência", 5, "10000070"},     // accented letters compared as typed
        {"", "", 26, "10000010"},
        {"2", "", 0, ""},
        {"", "50%", 0, ""},                     // typed text is literal, not a pattern
    };
    for (const auto& c : cases) {
        const QStringList codes =
            shown({QString::fromUtf8(c.code), QString::fromUtf8(c.description)});
        EXPECT_EQ(codes.size(), c.rows) << c.code << "/" << c.description;
        EXPECT_EQ(codes.value(0), QString::fromUtf8(c.first)) << c.code << "/" << c.description;
    }
    // The nine rows that start with 1000005 run from 10000051 to 10000059.
    EXPECT_EQ(shown({QStringLiteral("1000005"), QString()}).last(), QStringLiteral("10000059"));
}

} // namespace
