/*
 * Tests how InstallationLookup picks the installation folder from three sources: the program
 * folder, an environment value passed to its constructor, and the folder key of [installation] in
 * a configuration file. A program folder holding Vora.ini wins, then the environment value, then
 * the configuration file. The chosen folder comes back with a trailing native separator. A failure
 * throws Error whose message names the folder and the source that named it. found turns both
 * outcomes into one string the tests compare.
 */
#include "config/InstallationLookup.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// A program folder, an installation folder elsewhere and a configuration
// file, each with or without what it may hold.
class InstallationLookupTest : public ::testing::Test {
protected:
    // bin plays the program folder and srv/vora an installation folder elsewhere; both stay empty
    // until a test touches Vora.ini in them.
    InstallationLookupTest()
    {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("srv/vora"));
    }

    // Native separators let the expected paths match what the lookup reports on each platform.
    QString path(const QString& relative) const { return QDir::toNativeSeparators(root.filePath(relative)); }
    // Only the file's existence matters to the lookup, so an empty file is enough.
    static void touch(const QString& file) { QFile(file).open(QIODevice::WriteOnly); }
    void configure(const QString& folder)
    {
        QFile f(path(QStringLiteral("kvbzu.conf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The comment line ahead of the section makes the reader skip comments before it finds the
        // key.
        f.write("# Pasta da instalação\n[installation]\nfolder = " + folder.toUtf8() + "\n");
    }
    // An empty environment string means the variable is unset; the error texts attribute a
    // non-empty one to KVBZU_INSTALL.
    InstallationLookup lookup(const QString& environment = QString()) const
    {
        return {path(QStringLiteral("bin")), environment, path(QStringLiteral("kvbzu.conf"))};
    }
    static QString found(const InstallationLookup& l)
    {
        try {
            return l.find().folder();
        } catch (const Error& e) {
            return QStringLiteral("erro: ") + e.message();
        }
    }

    QTemporaryDir root;
    const QString sep = QDir::separator();
};

TEST_F(InstallationLookupTest, ProgramInAFolderOfItsOwnUsesThatFolder)
{
    touch(path(QStringLiteral("bin/Vora.ini")));
    touch(path(QStringLiteral("srv/vora/Vora.ini")));
    configure(path(QStringLiteral("srv/vora")));
    // Both other sources point at srv/vora, yet bin wins because it holds its own Vora.ini.
    EXPECT_EQ(found(lookup(path(QStringLiteral("srv/vora")))), path(QStringLiteral("bin")) + sep);
}

TEST_F(InstallationLookupTest, InstalledProgramTakesTheEnvironmentThenTheConfigurationFile)
{
    touch(path(QStringLiteral("srv/vora/Vora.ini")));
    QDir(root.path()).mkpath(QStringLiteral("outra"));
    touch(path(QStringLiteral("outra/Vora.ini")));
    configure(path(QStringLiteral("outra")));
    // The environment value beats the configuration file that names outra; with no environment
    // value the file is used.
    EXPECT_EQ(found(lookup(path(QStringLiteral("srv/vora")))), path(QStringLiteral("srv/vora")) + sep);
    EXPECT_EQ(found(lookup()), path(QStringLiteral("outra")) + sep);
}

TEST_F(InstallationLookupTest, NoInstallationFoundNamesTheFolderAndWhereItWasNamed)
{
    const QString empty = path(QStringLiteral("srv/vora"));
    // A named folder without Vora.ini is an error, not a fallback to the next source.
    EXPECT_EQ(found(lookup(empty)), QStringLiteral("erro: Instalação do VORA não encontrada na pasta \"%1\" "
                                                   "(informada por KVBZU_INSTALL): a pasta não contém o Vora.ini.")
                                        .arg(empty));
    configure(empty);
    EXPECT_EQ(found(lookup()), QStringLiteral("erro: Instalação do VORA não encontrada na pasta \"%1\" "
                                              "(informada por %2): a pasta não contém o Vora.ini.")
                                   .arg(empty, path(QStringLiteral("kvbzu.conf"))));
    // With neither source present, the message names the program folder and both places where a
    // folder could be given.
    QFile::remove(path(QStringLiteral("kvbzu.conf")));
    EXPECT_EQ(found(lookup()),
              QStringLiteral("erro: Instalação do VORA não encontrada: a pasta do programa \"%1\" não contém o Vora.ini "
                             "e nenhuma pasta de instalação foi informada (variável KVBZU_INSTALL ou chave \"folder\" "
                             "da seção [installation] de %2).")
                  .arg(path(QStringLiteral("bin")), path(QStringLiteral("kvbzu.conf"))));
}

} // namespace
