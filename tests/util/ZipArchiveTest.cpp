/*
 * Round-trips a ZIP archive that mixes an entry compressed by the writer with entries deflated
 * beforehand. The pre-deflated entries are empty, tiny, highly repetitive, and random. Every entry
 * must read back byte for byte.
 */
#include "util/ZipArchive.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace kvbzu;

namespace {

// Entries deflated beforehand are read back as they were, whatever their
// contents, beside entries the archive compresses itself.
TEST(ZipArchiveTest, EntriesDeflatedBeforehandReadBackWhole)
{
    QByteArray records;
    // 4000 zero-padded lines of 46 bytes each, repetitive enough to deflate far below their size.
    for (int i = 0; i < 4000; ++i)
        records += QByteArray::number(i).rightJustified(44, '0') + "\r\n";
    QByteArray noise(300 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    // Random bytes barely compress, so this entry tests deflated data about as large as the input.
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty.txt", QByteArray()},
        {"one.txt", QByteArray("A\r\n")},
        {"records.txt", records},
        {"noise.bin", noise},
    };

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.zip"));
    ZipWriter writer(path);
    writer.add(QStringLiteral("plain.txt"), QByteArray("plain\r\n"));
    for (const auto& c : cases)
        writer.addDeflated(QString::fromLatin1(c.name), DeflatedContent::of(c.content));
    writer.commit();

    const ZipReader reader(path);
    EXPECT_EQ(reader.read(QStringLiteral("plain.txt")), QByteArray("plain\r\n"));
    for (const auto& c : cases)
        EXPECT_EQ(reader.read(QString::fromLatin1(c.name)), c.content) << c.name;
    // The deflated records come to under a tenth of their 184000 bytes.
    EXPECT_LT(DeflatedContent::of(records).deflated.size(), records.size() / 10);
}

} // namespace
