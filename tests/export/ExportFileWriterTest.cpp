/*
 * Tests ExportFileWriter by the bytes it leaves on disk. Records are encoded to single-byte ANSI,
 * with each character the code page lacks written as '?', and are joined by CR LF unless a record
 * is written without one. The writer counts records, bytes and text lines. A writer is built on a
 * final path, fed through writeRecord and finished with commit; only commit puts the file under
 * its final name. The tests also check that the SHA-256 and the optional deflated copy match the
 * written bytes, and that an unwritable folder throws at construction.
 */
#include "export/ExportFileWriter.h"
#include "support/Printers.h"
#include "util/Error.h"
#include "util/ZipArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kvbzu::ExportFileWriter;

namespace {

// The result of open is ignored, so an unreadable path yields an empty array and the test fails on
// the comparison instead of here.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(ExportFileWriterTest, WritesAnsiBytesWithCrLfAndReplacesUnencodable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("01_PROGRAMA.TXT"));
    ExportFileWriter writer(path);
    writer.writeRecord(QStringLiteral("AÇÃO º €"));
    writer.writeRecord(QStringLiteral("Ω 日本 😀"));
    writer.writeRecord(QStringLiteral("FIM"), false);
    writer.commit();

    // Ç, Ã and º each become one byte and the euro sign becomes 0x80. Ω, each ideograph and the
    // emoji each become a single '?', so the emoji's surrogate pair counts as one character. The
    // record written with false ends with no CR LF.
    EXPECT_EQ(readAll(path), QByteArray("A\xC7\xC3O \xBA \x80\r\n? ?? ?\r\nFIM"));
    EXPECT_EQ(writer.recordCount(), 3);
    // The last record adds no line break, so the byte count must equal the file's exact size.
    EXPECT_EQ(writer.byteCount(), readAll(path).size());
}

// Lines as a text reader counts them in the written file, which is what the
// status list shows, whatever the records hold.
TEST(ExportFileWriterTest, CountsTheLinesOfTheWrittenFile)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QStringList records;
        bool lastLineBreak;
        qint64 lines;
    } cases[] = {
        {"no record", {}, true, 0},
        {"one record without line break", {QStringLiteral("ORCAMENTO")}, false, 1},
        {"two records", {QStringLiteral("A"), QStringLiteral("B")}, true, 2},
        {"a record holding a line break stays one line", {QStringLiteral("A\r\nB"), QStringLiteral("C")}, true, 2},
        {"an empty record", {QString()}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ExportFileWriter writer(path);
        // Each record except the last gets a line break; the last gets one only when the case asks
        // for it.
        for (int i = 0; i < c.records.size(); ++i)
            writer.writeRecord(c.records[i], c.lastLineBreak || i + 1 < c.records.size());
        writer.commit();
        EXPECT_EQ(writer.lineCount(), c.lines);
    }
}

// A file far larger than what the writer gathers before writing: every
// record lands once, in order, and the hash and the deflated copy are those
// of the bytes on disk.
TEST(ExportFileWriterTest, LargeFileHoldsEveryRecordItsHashAndItsCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("30.TXT"));
    // The second argument makes the writer also keep a deflated copy of what it writes, which
    // takeDeflatedCopy hands out after commit.
    ExportFileWriter writer(path, true);
    QByteArray expected;
    for (int i = 0; i < 5000; ++i) {
        // 40 zero-padded digits, " AÇÃO" and a tab make 46 characters; with CR LF each record is
        // 48 bytes, so 5000 records give 240000 bytes.
        const QString record = QStringLiteral("%1 AÇÃO\t").arg(i, 40, 10, QChar(u'0'));
        writer.writeRecord(record);
        // The expected bytes apply the writer's rules by hand: Latin-1 for these characters, the
        // tab as a space, and CR LF after every record.
        expected += record.toLatin1().replace('\t', ' ') + "\r\n";
    }
    writer.commit();

    const QByteArray written = readAll(path);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(writer.byteCount(), written.size());
    EXPECT_EQ(writer.lineCount(), 5000);
    EXPECT_EQ(writer.sha256(),
              QString::fromLatin1(QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex()));

    const std::optional<kvbzu::DeflatedContent> copy = writer.takeDeflatedCopy();
    ASSERT_TRUE(copy.has_value());
    const QString archive = dir.filePath(QStringLiteral("copy.zip"));
    kvbzu::ZipWriter zip(archive);
    zip.addDeflated(QStringLiteral("30.TXT"), *copy);
    zip.commit();
    // Reading the entry back shows that the deflated stream decodes to exactly the bytes on disk.
    EXPECT_EQ(kvbzu::ZipReader(archive).read(QStringLiteral("30.TXT")), written);
}

TEST(ExportFileWriterTest, UncommittedFileNeverReplacesTheFinalName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("02.TXT"));
    {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write("old run\r\n");
    }
    {
        // The writer is destroyed without commit, so its partial output must not replace the
        // earlier file.
        ExportFileWriter writer(path);
        writer.writeRecord(QStringLiteral("half"));
    }
    EXPECT_EQ(readAll(path), QByteArray("old run\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("02.TXT")});
}

TEST(ExportFileWriterTest, UnwritableFolderIsAClearError)
{
    // The constructor itself throws, before any record is written.
    EXPECT_THROW(ExportFileWriter(QStringLiteral("/nonexistent/folder/x.txt")), kvbzu::Error);
}

} // namespace
