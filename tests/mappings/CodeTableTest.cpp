/*
 * Tests CodeTable's built-in lists, its XML file format and the errors it raises for files it
 * cannot use. Files use a DATAPACKET layout with a FIELDS section and one ROW element per entry
 * holding CODIGO and DESCRICAO attributes, as the hand-written file below shows. Saving and
 * loading must give back the same rows in the same order, accented descriptions included, and
 * every unusable file must raise kvbzu::Error naming its path.
 */
#include "mappings/CodeTable.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kvbzu::CodeTable;

namespace {

TEST(CodeTableTest, BuiltInLists)
{
    const CodeTable revenue = CodeTable::builtIn(CodeTable::kExtraRevenue);
    ASSERT_EQ(revenue.rows().size(), 26);
    // The first and last rows pin both ends of the list, so a row added, dropped or reordered at
    // either end is caught.
    EXPECT_EQ(revenue.rows().front(), (CodeTable::Row{QStringLiteral("10000010"), QStringLiteral("CONSIGNAÇÕES - INSS")}));
    EXPECT_EQ(revenue.rows().back(), (CodeTable::Row{QStringLiteral("10000075"), QStringLiteral("Transferência para a Câmara")}));

    const CodeTable expense = CodeTable::builtIn(CodeTable::kExtraExpense);
    ASSERT_EQ(expense.rows().size(), 27);
    EXPECT_EQ(expense.rows().front(), (CodeTable::Row{QStringLiteral("20000010"), QStringLiteral("RESTOS A PAGAR")}));
    EXPECT_EQ(expense.rows().at(1), (CodeTable::Row{QStringLiteral("20000051"), QStringLiteral("Serviços da Dívida")}));
    EXPECT_EQ(expense.rows().back(), (CodeTable::Row{QStringLiteral("20000076"), QStringLiteral("Outras transferências")}));

    const CodeTable sources = CodeTable::builtIn(CodeTable::kFundingSources);
    ASSERT_EQ(sources.rows().size(), 12);
    // find looks a row up by its code; 13 is present and 11 is not.
    EXPECT_EQ(sources.find(QStringLiteral("13"))->description,
              QStringLiteral("Recursos Próprios - (Ordinário, não vinculado)"));
    EXPECT_FALSE(sources.find(QStringLiteral("11")).has_value());

    // Budget revenue has no built-in list, so its table is empty and can only come from a file.
    EXPECT_TRUE(CodeTable::builtIn(CodeTable::kBudgetRevenue).isEmpty());
}

TEST(CodeTableTest, FileRoundTripKeepsOrderAndAccents)
{
    QTemporaryDir dir;
    // The file name comes from fileName for the kind, but the file is placed in a temporary
    // folder.
    const QString path = dir.filePath(CodeTable::fileName(CodeTable::kExtraExpense));
    const CodeTable original = CodeTable::builtIn(CodeTable::kExtraExpense);
    original.save(path);
    EXPECT_EQ(CodeTable::load(path).rows(), original.rows());
}

TEST(CodeTableTest, ReadsAnAnsiFileWithoutDeclaration)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The description ends in one byte outside ASCII and the file declares no encoding; the
    // expected é shows that such a file is read as single-byte text rather than as UTF-8.
    f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"256\"/>"
            "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"256\"/></FIELDS><PARAMS/></METADATA>"
            "<ROWDATA><ROW CODIGO=\"11120200\" DESCRICAO=\"Imposto Predial e Territorial Urbano \xE9\"/>"
            "<ROW CODIGO=\"11120100\" DESCRICAO=\"ITR\"/></ROWDATA></DATAPACKET>");
    f.close();
    const CodeTable table = CodeTable::load(path);
    ASSERT_EQ(table.rows().size(), 2);
    EXPECT_EQ(table.rows().front().code, QStringLiteral("11120200"));
    EXPECT_EQ(table.rows().front().description, QStringLiteral("Imposto Predial e Territorial Urbano é"));
}

TEST(CodeTableTest, InvalidFilesAreClearErrorsNamingTheFile)
{
    QTemporaryDir dir;
    // The three cases are truncated XML, well-formed XML with a different root, and a DATAPACKET
    // whose field is neither CODIGO nor DESCRICAO.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"broken.xml", "<DATAPACKET><METADATA>"},
        {"other.xml", "<?xml version=\"1.0\"?><root/>"},
        {"fields.xml", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        try {
            CodeTable::load(path);
            ADD_FAILURE() << c.name << " was taken as valid";
        } catch (const kvbzu::Error& e) {
            // Each error has to name the full path of the file that was refused.
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
    // A file that does not exist raises Error too, not an empty table.
    EXPECT_THROW(CodeTable::load(dir.filePath(QStringLiteral("missing.xml"))), kvbzu::Error);
}

} // namespace
