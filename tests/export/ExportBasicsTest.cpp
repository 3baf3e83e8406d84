/*
 * Unit tests of the building blocks the export relies on. They cover reference periods and file
 * names, the numbered list of export files, and the validation log's first-finding-per-key rule
 * with its save and load round trip. They also cover the status list's rows and size texts, and
 * the fixed-width record layout, which writes each field by its kind and refuses values that do
 * not suit it.
 */
#include "export/ExportFiles.h"
#include "export/ExportRun.h"
#include "export/RecordLayout.h"
#include "export/ReferencePeriod.h"
#include "export/StatusList.h"
#include "export/ValidationLog.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(ExportBasicsTest, ReferencePeriodDaysAndTexts)
{
    const struct {
        int month;
        const char* year;
        QDate first;
        QDate last;
        const char* digits;
    } cases[] = {
        {2, "2012", QDate(2012, 2, 1), QDate(2012, 2, 29), "022012"},
        {2, "2011", QDate(2011, 2, 1), QDate(2011, 2, 28), "022011"},
        {3, "2011", QDate(2011, 3, 1), QDate(2011, 3, 31), "032011"},
        {12, "2010", QDate(2010, 12, 1), QDate(2010, 12, 31), "122010"},
        {4, "2012", QDate(2012, 4, 1), QDate(2012, 4, 30), "042012"},
    };
    // The cases cover leap and common February and months of 31 and 30 days; the digits are the
    // zero-padded month followed by the year.
    for (const auto& c : cases) {
        const ReferencePeriod p(c.month, QString::fromLatin1(c.year));
        EXPECT_EQ(p.firstDay(), c.first);
        EXPECT_EQ(p.lastDay(), c.last);
        EXPECT_EQ(p.monthYearDigits(), QString::fromLatin1(c.digits));
        EXPECT_EQ(p.isJanuary(), c.month == 1);
    }
    // A file name joins the unit prefix, the month-year digits and the file's own name: 201001 +
    // 032011 + Orcamento.txt.
    EXPECT_EQ(ExportRun::filePrefix(QStringLiteral("201001"), ReferencePeriod(3, QStringLiteral("2011")))
                  + exportFile(1).name(),
              QStringLiteral("201001032011Orcamento.txt"));
    EXPECT_FALSE(ReferencePeriod(0, QStringLiteral("2011")).isValid());
}

TEST(ExportBasicsTest, FileOrderIsComplete)
{
    // File n sits at position n for each of the kExportFileCount files.
    for (int n = 1; n <= kExportFileCount; ++n)
        EXPECT_EQ(exportFile(n).number, n);
    EXPECT_EQ(exportFile(41).name(), QStringLiteral("DadosEstatisticos.txt"));
    EXPECT_EQ(exportFile(4).captionText(), QStringLiteral("4. AÇÃO"));
}

TEST(ExportBasicsTest, FirstFindingPerKeyWins)
{
    ValidationLog log;
    EXPECT_TRUE(log.ESCREVE_ERRO(1, QStringLiteral("PPA/LDO"), QString(), QStringLiteral("A"), QStringLiteral("s")));
    // The key is the file number, the type compared without case, and the id. A repeat of a key is
    // refused and the first text is kept.
    EXPECT_FALSE(log.ESCREVE_ERRO(1, QStringLiteral("ppa/ldo"), QString(), QStringLiteral("B"), QStringLiteral("s")));
    EXPECT_TRUE(log.ESCREVE_ERRO(2, QStringLiteral("UNIDADE ORCAMENTARIA"), QString(), QStringLiteral("C"), QString()));
    EXPECT_TRUE(log.ESCREVE_ERRO(38, QStringLiteral("AGENTE POLITICO"), QStringLiteral("123"), QStringLiteral("D"), QString()));
    EXPECT_FALSE(log.ESCREVE_ERRO(38, QStringLiteral("Agente Politico"), QStringLiteral("123"), QStringLiteral("E"), QString()));
    ASSERT_EQ(log.findings().size(), 3);
    EXPECT_EQ(log.findings()[0].erro, QStringLiteral("A"));
    // A new finding gets status E.
    EXPECT_EQ(log.findings()[0].status, QStringLiteral("E"));

    QTemporaryDir dir;
    const QString path = dir.filePath(ValidationLog::kFileName);
    // Saved findings are read back in the same order with their type and sequence.
    log.save(path);
    const ValidationLog loaded = ValidationLog::load(path);
    ASSERT_EQ(loaded.findings().size(), 3);
    EXPECT_EQ(loaded.findings()[2].tipo, QStringLiteral("AGENTE POLITICO"));
    EXPECT_EQ(loaded.findings()[2].seq, 38);
}

TEST(ExportBasicsTest, StatusRowsAndSizes)
{
    // Sizes are shown in Kb of 1024 bytes, with at most two decimals, no trailing zeros and the
    // given separator. 2560 gives 2,5 Kb, 5 * 1024 * 1024 + 10 gives 5120,01 Kb, and 48 gives 0,05
    // Kb.
    EXPECT_EQ(StatusList::sizeText(2560, u','), QStringLiteral("2,5 Kb"));
    EXPECT_EQ(StatusList::sizeText(1024, u','), QStringLiteral("1 Kb"));
    EXPECT_EQ(StatusList::sizeText(1536, u','), QStringLiteral("1,5 Kb"));
    EXPECT_EQ(StatusList::sizeText(1536, u'.'), QStringLiteral("1.5 Kb"));
    EXPECT_EQ(StatusList::sizeText(5 * 1024 * 1024 + 10, u','), QStringLiteral("5120,01 Kb"));
    EXPECT_EQ(StatusList::sizeText(48, u','), QStringLiteral("0,05 Kb"));

    StatusList list;
    list.addWriting(QStringLiteral("201001032011Orcamento.txt"));
    EXPECT_EQ(list.rows().last().code, FileStatus::kWriting);
    // A written file with zero lines turns the row into the nothing-found code, with empty line
    // text.
    list.finish(FileStatus::kWritten, 0, 0, QStringLiteral("/out/x"), QDate(2011, 4, 2), u',');
    EXPECT_EQ(list.rows().last().code, FileStatus::kNothing);
    EXPECT_TRUE(list.rows().last().lines.isEmpty());

    list.addWriting(QStringLiteral("201001032011Acao.txt"));
    // The row shows the line count, the date as dd/MM/yyyy and the size through sizeText.
    list.finish(FileStatus::kIncorrect, 3, 2560, QStringLiteral("/out/201001032011Acao.txt"), QDate(2011, 4, 2), u',');
    const StatusRow& row = list.rows().last();
    EXPECT_EQ(row.code, FileStatus::kIncorrect);
    EXPECT_EQ(row.lines, QStringLiteral("3"));
    EXPECT_EQ(row.date, QStringLiteral("02/04/2011"));
    EXPECT_EQ(row.size, QStringLiteral("2,5 Kb"));
    EXPECT_EQ(FileStatus::legend(FileStatus::kNothing), QStringLiteral("Nenhuma Informação Encontrada"));
}

// Each kind of field written through its own operation; what does not suit
// a field is refused, not cut.
TEST(ExportBasicsTest, RecordLayoutWritesEachFieldByItsKind)
{
    // Fields run from start to end column inclusive, so the seven fields fill columns 1 to 42.
    const RecordLayout layout{
        fixedField(1, 1, 6, "000000", "Reservado"),
        {2, 7, 10, FieldKind::Digits, "Código do Programa"},
        {3, 11, 15, FieldKind::Text, "Nome do Programa"},
        {4, 16, 23, FieldKind::Date, "Data"},
        {5, 24, 31, FieldKind::Amount, "Valor"},
        {6, 32, 39, FieldKind::SignedAmount, "Valor com Sinal"},
        {7, 40, 42, FieldKind::Code, "Código"},
    };
    EXPECT_TRUE(layout.isContiguous());
    EXPECT_EQ(layout.width(), 42);
    const Money amount = Money::fromText(QStringLiteral("-12.345"));
    const QString record = layout.record({QStringLiteral("000000"), QStringLiteral("1.2"), QStringLiteral("ABCDEFG"),
                                          QDate(2011, 3, 5), amount, amount, QStringLiteral("12")});
    // 1.2 becomes the digits 0012 and ABCDEFG is cut to its 5 columns. The date goes out as
    // 05032011. -12.345 is rounded to 12,35 and sent unsigned as 00012,35 in the amount field and
    // as -0012,35 in the signed one. The code 12 is blank-padded to 12 followed by a blank.
    EXPECT_EQ(record, QStringLiteral("0000000012ABCDE0503201100012,35-0012,3512 "));
    EXPECT_EQ(layout.split(record)[2], QStringLiteral("ABCDE"));
    // Too few values for the fields throws Error.
    EXPECT_THROW(layout.record({QStringLiteral("000000")}), Error);

    // Starts from a valid value set and replaces one entry, so each throw comes from that entry
    // alone.
    const auto refused = [&](int index, const FieldInput& value) {
        std::vector<FieldInput> values{QStringLiteral("000000"), QStringLiteral("1"), QStringLiteral("A"),
                                       QDate(2011, 3, 5), amount, amount, QStringLiteral("1")};
        values[std::size_t(index)] = value;
        EXPECT_THROW(layout.record(values), Error) << index;
    };
    refused(0, QStringLiteral("000001"));                        // another fixed text
    refused(3, QStringLiteral("05032011"));                      // a text where a date belongs
    refused(4, QStringLiteral("12,35"));                         // a text where an amount belongs
    // 123456,78 needs 9 characters in an 8-column amount field.
    refused(4, Money::fromText(QStringLiteral("123456.78")));    // an amount too wide for its field
    // With its sign, -12345,67 also needs 9 characters in 8 columns.
    refused(5, Money::fromText(QStringLiteral("-12345.67")));

    // Field 2 starts at column 8 while field 1 ends at 6, leaving column 7 uncovered.
    const RecordLayout gap{{1, 1, 6, FieldKind::Text, "A"}, {2, 8, 9, FieldKind::Text, "B"}};
    EXPECT_FALSE(gap.isContiguous());
}

} // namespace
