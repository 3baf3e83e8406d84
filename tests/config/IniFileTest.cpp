/*
 * Tests IniFile against files whose bytes are written and read back directly in a temporary
 * folder. Reads match section and key names without regard to case. They keep backslashes as they
 * are, drop surrounding quotes and trailing spaces, and fall back to the caller's default. Writes
 * rewrite only the touched line and add new keys at the end of their section and new sections at
 * the end of the file. They create a missing file, keep Windows-1252 text and throw kvbzu::Error
 * when the folder does not exist.
 */
#include "config/IniFile.h"
#include "support/Printers.h"
#include "util/Error.h"
#include "util/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kvbzu::IniFile;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Each test gets a fresh temporary folder that is removed with the fixture.
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // dir is declared before path, so it already exists when path is built from it; Vora.ini is
    // not created until a test writes it.
    QString path = dir.filePath(QStringLiteral("Vora.ini"));
};

TEST_F(IniFileTest, ReadsCaseInsensitivelyWithDefaultsAndWithoutEscapes)
{
    // CRLF line ends, a trailing space after 2012, a value ending in a backslash and a quoted
    // value with a space cover the cases checked below.
    writeAll(path, "[VORA]\r\nAno = 2012 \r\nCaminho_Base_Dados=C:\\VORA_8\\ARQ\\tmp\\\r\nQuoted=\"a b\"\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("vora"), QStringLiteral("ano")), QStringLiteral("2012"));
    EXPECT_EQ(ini.readString(QStringLiteral("VORA"), QStringLiteral("CAMINHO_BASE_DADOS")),
              QStringLiteral("C:\\VORA_8\\ARQ\\tmp\\"));
    EXPECT_EQ(ini.readString(QStringLiteral("VORA"), QStringLiteral("Quoted")), QStringLiteral("a b"));
    // An absent key with no default reads as a null QString.
    EXPECT_EQ(ini.readString(QStringLiteral("VORA"), QStringLiteral("Servidor")), QString());
    EXPECT_EQ(ini.readString(QStringLiteral("VORA"), QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")),
              QStringLiteral("WINDOWS"));
    // An unknown section falls back to the default just like an unknown key.
    EXPECT_EQ(ini.readString(QStringLiteral("OUTRA"), QStringLiteral("Ano"), QStringLiteral("x")), QStringLiteral("x"));
    // A file that does not exist reads as holding no keys rather than failing.
    EXPECT_FALSE(IniFile(dir.filePath(QStringLiteral("missing.ini"))).hasKey(QStringLiteral("VORA"), QStringLiteral("Ano")));
}

TEST_F(IniFileTest, WritesInPlaceKeepingEverythingElse)
{
    const QByteArray original = "; comentário do instalador\r\n[VORA]\r\nAno=2012\r\nDLL=fbclient.dll\r\n\r\n"
                                "[KVBZU]\r\nBLOCO_NOTAS=old\r\n\r\n[OUTRO]\r\nX=1\r\n";
    writeAll(path, original);
    IniFile ini(path);

    // The lowercase names find the existing [KVBZU] and BLOCO_NOTAS; the expected bytes show the
    // key rewritten in the spelling the caller passed.
    ini.writeString(QStringLiteral("kvbzu"), QStringLiteral("bloco_notas"), QStringLiteral("/usr/bin/gedit"));
    // A new key in an existing section goes after that section's last key, before the blank line
    // that separates it from the next section.
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Servidor"), QStringLiteral("srv"));
    // A new section is appended after one blank line, with CRLF line ends like the rest of the
    // file.
    ini.writeString(QStringLiteral("NOVA"), QStringLiteral("K"), QStringLiteral("v"));

    EXPECT_EQ(readAll(path), QByteArray("; comentário do instalador\r\n[VORA]\r\nAno=2012\r\nDLL=fbclient.dll\r\n"
                                        "Servidor=srv\r\n\r\n[KVBZU]\r\nbloco_notas=/usr/bin/gedit\r\n\r\n[OUTRO]\r\n"
                                        "X=1\r\n\r\n[NOVA]\r\nK=v\r\n"));
    // A second object sees the change at once: every write is on disk.
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("KVBZU"), QStringLiteral("BLOCO_NOTAS")),
              QStringLiteral("/usr/bin/gedit"));
}

TEST_F(IniFileTest, CreatesTheFileOnFirstWrite)
{
    // Constructing and reading leave the file absent; the write creates it, and the same object
    // then reads the value back.
    IniFile ini(dir.filePath(QStringLiteral("KVBZUPARAM.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("PCEZU"), QStringLiteral("CAMINHO")), QString());
    ini.writeString(QStringLiteral("PCEZU"), QStringLiteral("CAMINHO"), QStringLiteral("/tmp/saida/"));
    EXPECT_EQ(ini.readString(QStringLiteral("PCEZU"), QStringLiteral("CAMINHO")), QStringLiteral("/tmp/saida/"));
}

TEST_F(IniFileTest, KeepsTheAnsiCodePageOfAnInstallerFile)
{
    // The file is single-byte Windows-1252 rather than UTF-8: reading must decode the accented
    // letters, and the rewrite must encode them the same way, with the new key appended.
    writeAll(path, kvbzu::toWindows1252(QStringLiteral("[VORA]\r\nCidade=São João\r\n")));
    IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("VORA"), QStringLiteral("Cidade")), QStringLiteral("São João"));
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2012"));
    EXPECT_EQ(readAll(path), kvbzu::toWindows1252(QStringLiteral("[VORA]\r\nCidade=São João\r\nAno=2012\r\n")));
}

TEST_F(IniFileTest, UnwritableFileIsAClearError)
{
    // The parent folders do not exist, and the write throws kvbzu::Error instead of returning
    // quietly.
    IniFile ini(dir.filePath(QStringLiteral("no/such/folder/KVBZUPARAM.ini")));
    EXPECT_THROW(ini.writeString(QStringLiteral("PCEZU"), QStringLiteral("UNIDADE"), QStringLiteral("01001")),
                 kvbzu::Error);
}

} // namespace
