/*
 * Tests writes that go through a temporary side file. A commit removes temporaries left by ended
 * writers and keeps those of live ones. When the disk is full, the write throws and leaves the
 * earlier file without any temporary.
 */
#include "support/SmallDisk.h"
#include "util/Error.h"
#include "util/SideFile.h"
#include "util/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // ASSERT_TRUE inside a void helper returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which never equals the expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    // Falls back to 999999 when no positive id was reported.
    return process.processId() > 0 ? process.processId() : 999999;
}

TEST(SideFileTest, TemporariesOfWritersThatAreGoneGoWithTheNextWrite)
{
    QTemporaryDir dir;
    const QString here = QSysInfo::machineHostName();
    const QString prefix = SideFile::kTemporaryPrefix;
    const qint64 ended = endedProcess();
    // A process killed while writing left its temporary; so did one of
    // another workstation long ago. A workstation writing now, a process of
    // this one still running and the files of the month stay.
    const QStringList stale{prefix + here + QStringLiteral("~%1~201001032011Pacote.zip").arg(ended),
                            prefix + QStringLiteral("outra~123~20111203-101010-abcd.zip")};
    // Another host's fresh temporary, a local one whose process id 1 is still running, and an
    // unrelated file must all survive.
    const QStringList kept{prefix + QStringLiteral("outra~124~20111203-101011-abcd.zip"),
                           prefix + here + QStringLiteral("~1~201001032011Pacote.zip"),
                           QStringLiteral("201001032011Empenhos.txt")};
    for (const QString& name : stale + kept)
        writeFile(dir.filePath(name), "parte");
    QFile old(dir.filePath(stale.at(1)));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // Backdating by two days makes this other host's temporary old enough to be removed; its fresh
    // twin with id 124 is not.
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    old.close();

    ZipWriter zip(dir.filePath(QStringLiteral("201001032011Pacote.zip")));
    zip.add(QStringLiteral("A.txt"), "A\r\n");
    zip.commit();

    QStringList expected = kept;
    expected.append(QStringLiteral("201001032011Pacote.zip"));
    expected.sort();
    // QDir::Hidden makes temporaries show even if their prefix hides them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(ZipReader(dir.filePath(QStringLiteral("201001032011Pacote.zip"))).read(QStringLiteral("A.txt")), "A\r\n");
}

TEST(SideFileTest, AFullDiskIsAnErrorAndKeepsTheEarlierFileAndNoTemporary)
{
    test::SmallDisk disk(32 * 1024);
    // Mounting the small file system can fail without privileges, so the test is skipped rather
    // than failed.
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the administrator's rights";
    const QString path = disk.filePath(QStringLiteral("201001032011Pacote.zip"));
    SideFile::write(path, "anterior");

    // Random bytes do not compress: the archive cannot fit.
    QByteArray big(64 * 1024, Qt::Uninitialized);
    // fillRange counts 32-bit words, so size / 4 fills all 64 KiB, twice the disk.
    QRandomGenerator(42).fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    ZipWriter zip(path);
    zip.add(QStringLiteral("A.txt"), big);
    EXPECT_THROW(zip.commit(), Error);
    EXPECT_THROW(SideFile::write(path, big), Error);

    EXPECT_EQ(readFile(path), "anterior");
    // Only the final file may remain; a leftover temporary would appear in this listing.
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("201001032011Pacote.zip")});
}

} // namespace
