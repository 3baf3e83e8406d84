#include "export/DemoRun.h"
#include "export/ExportFiles.h"
#include "export/FileFields.h"
#include "export/RecordFieldsModel.h"
#include "export/files/ExportFileLayouts.h"
#include "util/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// A record of `file` with every field holding `fill` of the right width,
// then the given fields replaced.
QString recordOf(int file, const std::map<int, QString>& fields, QChar fill = u'0')
{
    const RecordLayout& layout = exportFileLayout(file);
    QString record(layout.width(), fill);
    for (const auto& [number, content] : fields) {
        const FieldLayout& f = layout.fields().at(static_cast<std::size_t>(number - 1));
        record.replace(f.first - 1, f.width(), content.leftJustified(f.width(), u' ', true));
    }
    return record;
}

FieldValue fieldOf(int file, const QString& record, int number)
{
    return splitRecord(exportFileLayout(file), record).at(number - 1);
}

TEST(FileFieldsTest, NameTellsTheFileByItsLongestEnding)
{
    const struct {
        const char* name;
        int number; // 0: no export file
    } cases[] = {
        {"201001032011Empenhos.txt", 14},
        {"201001032011empenhos.TXT", 14},
        {"201001032011ReceitaExtra.txt", 20},
        {"201001032011RelacionamentoReceitaExtra.txt", 9},
        {"201001032011DespesaExtra.txt", 21},
        {"201001032011RelacionamentoDespesaExtra.txt", 10},
        {"201001032011PagamentoEstorno.txt", 34},
        {"201001032011PagamentoRestoEstorno.txt", 37},
        {"201001032011LiquidacaoResto.txt", 36},
        {"201001032011LiquidacaoRestoEstorno.txt", 33},
        {"Empenhos.txt.bak", 0},
        {"LOG_ERROS.XML", 0},
    };
    for (const auto& c : cases) {
        const ExportFileInfo* file = exportFileOfName(QString::fromLatin1(c.name));
        EXPECT_EQ(file ? file->number : 0, c.number) << c.name;
    }
}

TEST(FileFieldsTest, EveryFileHasItsOwnWritersLayout)
{
    for (int n = 1; n <= kExportFileCount; ++n) {
        const RecordLayout& layout = exportFileLayout(n);
        EXPECT_TRUE(layout.isContiguous()) << n;
        // Every field has its name; a date is always eight positions.
        for (const FieldLayout& f : layout.fields()) {
            EXPECT_GT(qstrlen(f.name), 1u) << n << " " << f.number;
            EXPECT_TRUE(f.kind != FieldKind::Date || f.width() == 8) << n << " " << f.number;
        }
    }
    EXPECT_EQ(&exportFileLayout(9), &exportFileLayout(10));
    EXPECT_EQ(&exportFileLayout(33), &exportFileLayout(35));
    // File 37 keeps the sign of its amount; the other reversal files drop it.
    EXPECT_EQ(exportFileLayout(37).fields().at(6).kind, FieldKind::SignedAmount);
    EXPECT_EQ(exportFileLayout(33).fields().at(6).kind, FieldKind::Amount);
    EXPECT_THROW(exportFileLayout(42), Error);
}

// Each kind of field, by a field of a real layout, with a content that fits
// and contents that break it.
TEST(FileFieldsTest, FieldsThatBreakTheirFormatAreMarked)
{
    const struct {
        int file;
        int field;
        const char* content;
        bool marked;
    } cases[] = {
        {14, 1, "000000", false},            // fixed text
        {14, 1, "000001", true},
        {14, 3, "02010", false},             // CODLO, CampoNumerico(5)
        {14, 3, "0201A", true},
        {14, 3, "02 10", true},
        {14, 18, "28022011", false},         // DATAE, FormataData
        {14, 18, "29022011", true},          // no such day
        {14, 18, "2802201A", true},
        {14, 18, "30121899", true},          // the empty date
        {14, 19, "0000000001234,50", false}, // VADEM, FormataValor + CampoNumerico
        {14, 19, "000000001234,5 ", true},
        {14, 19, "00000000001234.5", true},
        {14, 19, "-000000001234,50", true},  // no sign in this field
        {17, 7, "-000000001234,50", false},  // payments keep the sign
        {14, 20, "QUALQUER HISTÓRICO 123", false}, // text takes anything
        {2, 5, "", false},                   // 71 spaces
        {2, 5, "X", true},
        {19, 2, "1112040", false},           // SoNumeros, CampoTexto(9)
        {19, 2, "11120A0", true},
        {19, 2, "11 12", true},
        {13, 4, "0012A011", true},           // "the same" as field 3: digits
        {1, 6, "0012201A", true},            // "as field 4": digits
        {1, 6, "00122011", false},
    };
    for (const auto& c : cases) {
        const QString record = recordOf(c.file, {{c.field, QString::fromUtf8(c.content)}});
        const FieldValue v = fieldOf(c.file, record, c.field);
        EXPECT_EQ(v.isMarked(), c.marked) << c.file << "/" << c.field << " [" << c.content << "] "
                                          << v.problem.toStdString();
    }
}

TEST(FileFieldsTest, SplitNamesEachFieldByItsLayoutRow)
{
    const QString record = recordOf(14, {{3, QStringLiteral("02010")}, {16, QStringLiteral("0000042")}});
    const QList<FieldValue> fields = splitRecord(exportFileLayout(14), record);
    ASSERT_EQ(fields.size(), static_cast<qsizetype>(exportFileLayout(14).fields().size()));
    const FieldValue& nempg = fields.at(15);
    EXPECT_EQ(nempg.number, 16);
    EXPECT_EQ(nempg.name, QStringLiteral("Número do Empenho"));
    EXPECT_EQ(nempg.key, QStringLiteral("numero_do_empenho"));
    // Names the layout gives twice get their field's number in the key.
    EXPECT_EQ(fields.at(0).key, QStringLiteral("reservado_1"));
    EXPECT_EQ(fields.at(25).key, QStringLiteral("reservado_26"));
    EXPECT_EQ(nempg.first, 55);
    EXPECT_EQ(nempg.last, 61);
    EXPECT_EQ(nempg.width(), 7);
    EXPECT_EQ(nempg.content, QStringLiteral("0000042"));
    EXPECT_EQ(fields.at(2).content, QStringLiteral("02010"));
}

TEST(FileFieldsTest, RecordsOfTheWrongWidthOrLineBreakAreMarked)
{
    const QString good = recordOf(41, {});
    const QByteArray bytes = good.toLatin1() + "\r\n"          // 1: fits
                             + good.chopped(10).toLatin1() + "\r\n" // 2: ten positions short
                             + good.toLatin1() + "XY\r\n"    // 3: two positions over
                             + good.toLatin1() + "\n"        // 4: line feed alone
                             + good.toLatin1();              // 5: no line break at the end
    const FileFields file(exportFile(41), bytes);
    ASSERT_EQ(file.records().size(), 5);
    EXPECT_FALSE(file.records().at(0).isMarked());
    EXPECT_EQ(file.records().at(1).problem, QStringLiteral("registro com 128 posições; o leiaute tem 138"));
    EXPECT_EQ(file.records().at(1).markedFields, 2); // field 22 incomplete, field 23 absent
    const QList<FieldValue> shortFields = file.fields(1);
    EXPECT_TRUE(shortFields.at(21).problem.startsWith(QStringLiteral("campo incompleto")));
    EXPECT_TRUE(shortFields.at(22).problem.startsWith(QStringLiteral("campo ausente")));
    EXPECT_EQ(file.records().at(2).problem, QStringLiteral("registro com 140 posições; o leiaute tem 138"));
    EXPECT_EQ(file.records().at(2).markedFields, 0);
    EXPECT_EQ(file.records().at(3).problem, QStringLiteral("quebra de linha sem CR"));
    EXPECT_EQ(file.records().at(4).problem, QStringLiteral("registro sem quebra de linha (CR LF) no fim"));
    EXPECT_EQ(file.records().at(4).line, 5);
    EXPECT_EQ(file.markedRecords(), 4);

    // File 1 is one record without line break; an empty file has no record.
    const FileFields budget(exportFile(1), recordOf(1, {{3, "01012010"}, {5, "01012010"}}).toLatin1());
    ASSERT_EQ(budget.records().size(), 1);
    EXPECT_FALSE(budget.records().at(0).isMarked()) << budget.records().at(0).problem.toStdString();
    EXPECT_TRUE(FileFields(exportFile(14), QByteArray()).records().isEmpty());
}

TEST(FileFieldsTest, ReadsWindows1252PositionsAsTheWriterWroteThem)
{
    // "AÇÃO" takes one byte per letter, so the fields after it stay in place.
    const QString record = recordOf(38, {{5, QStringLiteral("JOSÉ AÇÃO")}, {9, QStringLiteral("1")}}, u' ');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("201001032011AgentePolitico.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(record.toLatin1() + "\r\n");
    out.close();

    const FileFields file = FileFields::read(path);
    EXPECT_EQ(file.file().number, 38);
    const QList<FieldValue> fields = file.fields(0);
    EXPECT_EQ(fields.at(4).content.trimmed(), QStringLiteral("JOSÉ AÇÃO"));
    EXPECT_EQ(fields.at(8).content, QStringLiteral("1"));
    EXPECT_EQ(file.records().at(0).problem, QString());
}

TEST(FileFieldsTest, UnknownOrMissingFilesAreRefusedWithTheirName)
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("notas.txt"));
    QFile(other).open(QIODevice::WriteOnly);
    try {
        FileFields::read(other);
        FAIL() << "a file of no export name was read";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("notas.txt"))) << e.message().toStdString();
    }
    EXPECT_THROW(FileFields::read(dir.filePath(QStringLiteral("201001032011Empenhos.txt"))), Error);
}

TEST(FileFieldsTest, FindsContentAndGoesToLineAndPosition)
{
    const QByteArray bytes = recordOf(40, {{2, QStringLiteral("12345678901")}}).toLatin1() + "\r\n"
                             + recordOf(40, {{2, QStringLiteral("99988877766")}}).toLatin1() + "\r\n";
    const FileFields file(exportFile(40), bytes);
    EXPECT_EQ(file.find(QStringLiteral("888")), (QList<FieldPlace>{{1, 1}}));
    EXPECT_TRUE(file.find(QStringLiteral("ZZZ")).isEmpty());
    EXPECT_TRUE(file.find(QString()).isEmpty());

    const FieldLayout& cpf = exportFileLayout(40).fields().at(1);
    EXPECT_EQ(file.at(2, cpf.first), (FieldPlace{1, 1}));
    EXPECT_EQ(file.at(2, cpf.last), (FieldPlace{1, 1}));
    EXPECT_EQ(file.at(1, 1), (FieldPlace{0, 0}));
    EXPECT_EQ(file.at(1, exportFileLayout(40).width() + 1), (FieldPlace{0, -1}));
    EXPECT_FALSE(file.at(3, 1).has_value());
    EXPECT_FALSE(file.at(0, 1).has_value());
}

// The rules read from the layout tables hold for what the builders really
// write: a January run of the demo installation (every file with records,
// the initial ones and the chart included) reads back without a mark, but
// for the political agents' identity numbers, which the demo registers with
// the issuing state's letters in front ("MG9157635") and the numeric field
// keeps.
TEST(FileFieldsTest, FilesOfADemoRunReadBackUnmarked)
{
    QTemporaryDir dir;
    const QString out = test::runDemoJanuary(dir.path());
    const QStringList names = QDir(out).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(names.size(), kExportFileCount);
    int filesWithRecords = 0;
    for (const QString& name : names) {
        const FileFields file = FileFields::read(out + name);
        filesWithRecords += file.records().isEmpty() ? 0 : 1;
        for (int r = 0; r < file.records().size(); ++r) {
            const FileRecord& record = file.records().at(r);
            EXPECT_EQ(record.problem, QString()) << name.toStdString() << ":" << record.line;
            for (const FieldValue& v : file.fields(r)) {
                const bool agentRg = file.file().number == 38 && v.name == u"RG do Agente Político";
                if (!agentRg)
                    EXPECT_FALSE(v.isMarked()) << name.toStdString() << ":" << record.line << " field " << v.number
                                               << " [" << v.content.toStdString() << "] " << v.problem.toStdString();
            }
        }
    }
    EXPECT_GE(filesWithRecords, 30);
}

// The field viewer names every field of a written record of each of the 41
// files by its layout table, in the court's words.
TEST(FileFieldsTest, TheViewerNamesEveryFieldOfEveryFile)
{
    for (int n = 1; n <= kExportFileCount; ++n) {
        const RecordLayout& layout = exportFileLayout(n);
        const FileFields file(exportFile(n), recordOf(n, {}).toLatin1() + (n == 1 ? "" : "\r\n"));
        RecordFieldsModel model;
        model.setFields(file.fields(0));
        ASSERT_EQ(model.rowCount(), static_cast<int>(layout.fields().size())) << n;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString shown = model.index(row, RecordFieldsModel::Campo).data().toString();
            EXPECT_EQ(shown, QString::fromUtf8(layout.fields()[std::size_t(row)].name)) << n << " " << row;
            EXPECT_FALSE(shown.isEmpty()) << n << " " << row;
        }
    }
}

} // namespace
