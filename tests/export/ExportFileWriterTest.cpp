#include "export/ExportFileWriter.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kvbzu::ExportFileWriter;

namespace {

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

    EXPECT_EQ(readAll(path), QByteArray("A\xC7\xC3O \xBA \x80\r\n? ?? ?\r\nFIM"));
    EXPECT_EQ(writer.recordCount(), 3);
    EXPECT_EQ(writer.byteCount(), readAll(path).size());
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
        ExportFileWriter writer(path);
        writer.writeRecord(QStringLiteral("half"));
    }
    EXPECT_EQ(readAll(path), QByteArray("old run\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("02.TXT")});
}

TEST(ExportFileWriterTest, UnwritableFolderIsAClearError)
{
    EXPECT_THROW(ExportFileWriter(QStringLiteral("/nonexistent/folder/x.txt")), kvbzu::Error);
}

} // namespace
