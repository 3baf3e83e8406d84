/*
 * Writes a month's export files and error log into a temporary folder, packs them with
 * MonthPackage::write, and reads the zip back. The package holds every file, the log and a JSON
 * manifest. The manifest records versions, users, options, and each file's line count, size and
 * SHA-256. MonthPackage::verify is then run against untouched, tampered and non-zip packages. The
 * last test checks that write refuses a file missing from the folder or a file that differs from
 * what the run recorded, and that a refused write leaves no package behind.
 */
#include "export/ExportFiles.h"
#include "export/MonthPackage.h"
#include "util/Error.h"
#include "util/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Prefix carried by every export file name in the folder and by the package name
// (201001032011Pacote.zip).
const QString kPrefix = QStringLiteral("201001032011");

class MonthPackageTest : public ::testing::Test {
protected:
    // Removed with the fixture, so each test starts from its own empty folder.
    QTemporaryDir dir;
    // Declared after dir, so dir already has its path when this initializer runs. The trailing
    // slash lets names be appended directly.
    QString folder = dir.path() + u'/';
    QString logPath = folder + QStringLiteral("LOG_ERROS.XML");

    void SetUp() override
    {
        // Each file holds one line naming its own number, so a wrong entry shows where it came
        // from. For example, Empenhos gets "REGISTRO 14\r\n".
        for (const ExportFileInfo& info : kExportFiles)
            put(kPrefix + info.name(), QByteArray("REGISTRO ") + QByteArray::number(info.number) + "\r\n");
        put(QStringLiteral("LOG_ERROS.XML"), "<DATAPACKET/>");
    }

    void put(const QString& name, const QByteArray& content)
    {
        QFile file(folder + name);
        // A file that cannot be created fails the test here, instead of leaving write to report a
        // missing file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MonthPackage::Contents contents(const RunRecord& run = RunRecord())
    {
        return {folder, kPrefix, run, logPath, QStringLiteral("8.0.0.0"),
                QDateTime(QDate(2011, 4, 2), QTime(9, 30)), QStringLiteral("ana")};
    }

    // The package with one entry replaced.
    static void rewrite(const QString& zipPath, const QString& name, const QByteArray& content)
    {
        // A QMap keeps the entries sorted by name, so the rewritten zip lists them in name order.
        QMap<QString, QByteArray> entries;
        {
            // The reader lives only inside this block, so it is destroyed before the writer opens
            // the same path.
            const ZipReader reader(zipPath);
            for (const QString& entry : reader.names())
                entries.insert(entry, reader.read(entry));
        }
        // Replaces the entry, or adds it when the name is absent, as for extra.txt below.
        entries[name] = content;
        ZipWriter writer(zipPath);
        for (auto e = entries.cbegin(); e != entries.cend(); ++e)
            writer.add(e.key(), e.value());
        writer.commit();
    }
};

TEST_F(MonthPackageTest, HoldsTheFilesTheLogAndAManifestAndVerifies)
{
    // The run belongs to "bia" while the package is written by "ana", so the manifest must keep
    // the two users apart under "run" and at the top level.
    RunRecord run = RunRecord::started(QDateTime(QDate(2011, 4, 2), QTime(9, 0)), QStringLiteral("bia"));
    run.fiscalYear = QStringLiteral("2011");
    // Month 3 comes back in the manifest options as the two-digit text "03".
    run.settings.applyMonthDefaults(3);
    run.settings.unit = QStringLiteral("201001");
    run.settings.entity = QStringLiteral("1");
    run.findings = 2;

    const QString path = MonthPackage::write(contents(run));
    EXPECT_EQ(path, folder + QStringLiteral("201001032011Pacote.zip"));

    const ZipReader zip(path);
    // Every export file plus the error log and the manifest.
    EXPECT_EQ(zip.names().size(), kExportFileCount + 2);
    EXPECT_EQ(zip.read(kPrefix + QStringLiteral("Empenhos.txt")), QByteArray("REGISTRO 14\r\n"));
    EXPECT_EQ(zip.read(QStringLiteral("LOG_ERROS.XML")), QByteArray("<DATAPACKET/>"));
    const QJsonObject manifest = QJsonDocument::fromJson(zip.read(MonthPackage::kManifestName)).object();
    EXPECT_EQ(manifest.value(QStringLiteral("program_version")).toString(), QStringLiteral("8.0.0.0"));
    EXPECT_EQ(manifest.value(QStringLiteral("user")).toString(), QStringLiteral("ana"));
    EXPECT_EQ(manifest.value(QStringLiteral("options")).toObject().value(QStringLiteral("month")).toString(),
              QStringLiteral("03"));
    EXPECT_EQ(manifest.value(QStringLiteral("run")).toObject().value(QStringLiteral("user")).toString(),
              QStringLiteral("bia"));
    // The first listed file is Orcamento.txt. Its content "REGISTRO 1\r\n" is 12 bytes and one
    // line.
    const QJsonObject first = manifest.value(QStringLiteral("files")).toArray().first().toObject();
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), kPrefix + QStringLiteral("Orcamento.txt"));
    EXPECT_EQ(first.value(QStringLiteral("lines")).toInt(), 1);
    EXPECT_EQ(first.value(QStringLiteral("bytes")).toInt(), 12);
    EXPECT_EQ(first.value(QStringLiteral("sha256")).toString(), sha256Hex("REGISTRO 1\r\n"));

    const MonthPackage::Check check = MonthPackage::verify(path);
    EXPECT_TRUE(check.ok()) << check.problems.join(u'\n').toStdString();
    // fileCount covers only the export files, not the log or the manifest.
    EXPECT_EQ(check.fileCount, kExportFileCount);
}

TEST_F(MonthPackageTest, ATamperedPackageDoesNotVerify)
{
    const QString path = MonthPackage::write(contents());
    const QString empenhos = kPrefix + QStringLiteral("Empenhos.txt");
    const QString decretos = kPrefix + QStringLiteral("Decretos.txt");

    // "REGISTRO 15\r\n" has the same 13 bytes as the original, so only the SHA-256 comparison can
    // catch it.
    rewrite(path, empenhos, "REGISTRO 15\r\n"); // same size, other bytes
    // Doubling the 13-byte line gives 26 bytes, so this entry is reported for its size rather than
    // its hash.
    rewrite(path, decretos, "REGISTRO 13\r\nREGISTRO 13\r\n");
    rewrite(path, QStringLiteral("extra.txt"), "?");
    const MonthPackage::Check check = MonthPackage::verify(path);
    // One problem per entry, in the entries' name order. The entry missing from the manifest is
    // reported by name.
    EXPECT_EQ(check.problems,
              (QStringList{decretos + QStringLiteral(": 26 bytes, o manifesto diz 13"),
                           empenhos + QStringLiteral(": conteúdo diferente do manifesto (SHA-256)"),
                           QStringLiteral("extra.txt: não consta do manifesto")}));

    // Not a package at all.
    put(QStringLiteral("outro.zip"), "não é zip");
    // A file that is not a zip throws Error rather than returning a failed Check.
    EXPECT_THROW(MonthPackage::verify(folder + QStringLiteral("outro.zip")), Error);
}

TEST_F(MonthPackageTest, RefusesMissingFilesAndFilesChangedAfterTheRun)
{
    // The recorded Empenhos content matches what SetUp wrote, so only the hand edit below makes it
    // differ.
    RunRecord run;
    run.id = QStringLiteral("r1");
    run.files.append(RunFile::of(14, kPrefix + QStringLiteral("Empenhos.txt"), "REGISTRO 14\r\n"));
    put(kPrefix + QStringLiteral("Empenhos.txt"), "EDITADO À MÃO\r\n");
    try {
        MonthPackage::write(contents(run));
        FAIL() << "a file changed after the run went into the package";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Empenhos.txt foi alterado depois da geração")));
    }

    // With the default run and no recorded files, a file missing from the folder is still refused.
    QFile::remove(folder + kPrefix + QStringLiteral("Gestor.txt"));
    try {
        MonthPackage::write(contents());
        FAIL() << "a package without file 40";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Gestor.txt não foi encontrado")));
    }
    // Neither refused write leaves a package file in the folder.
    EXPECT_FALSE(QFile::exists(folder + MonthPackage::fileName(kPrefix)));
}

} // namespace
