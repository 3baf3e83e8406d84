/*
 * Checks how FolderResolver turns a folder key into a path from Vora.ini settings, in local mode
 * and in server mode with a Linux or Windows server. It also checks that Installation re-reads
 * Vora.ini on every call. The cases show folders named ARQ plus the settings' year, a key's A with
 * an optional count stepping back that many years, and keys that resolve to the root cut after
 * VORA_8. Keys or years that do not fit throw kvbzu::Error, and a standard folder is created on
 * first use, one level only.
 */
#include "config/FolderResolver.h"
#include "config/Installation.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kvbzu::FolderResolver;
using kvbzu::VoraSettings;

namespace {

struct Case {
    const char* key;
    const char* expected;
};

VoraSettings localSettings()
{
    VoraSettings s;
    s.year = QStringLiteral("2012");
    s.basePath = QStringLiteral("C:\\VORA_8\\");
    return s;
}

VoraSettings serverSettings()
{
    VoraSettings s;
    s.year = QStringLiteral("2012");
    s.server = QStringLiteral("srv");
    s.serverOs = QStringLiteral("LINUX");
    s.basePath = QStringLiteral("/dados/VORA_8/");
    s.serverDirectory = QStringLiteral("\\\\srv\\VORA_8\\");
    return s;
}

TEST(FolderResolverTest, LocalModeWithWindowsSeparator)
{
    // The second argument is the separator used to build the local paths.
    const FolderResolver resolver(localSettings(), u'\\');
    // A count may follow the A or precede it: "DA3" and "B3A" both give 2012 - 3 = 2009. Keys are
    // case-blind ("b" equals "B"), and an unknown key such as "XYZ" falls back to TABDEF in local
    // mode.
    const Case cases[] = {
        {"D", "C:\\VORA_8\\ARQ2012\\"},   {"B", "C:\\VORA_8\\ARQ2012\\"},    {"b", "C:\\VORA_8\\ARQ2012\\"},
        {"BK", "C:\\VORA_8\\ARQ2012\\"},  {"DA", "C:\\VORA_8\\ARQ2011\\"},   {"DA3", "C:\\VORA_8\\ARQ2009\\"},
        {"BA2", "C:\\VORA_8\\ARQ2010\\"}, {"B3A", "C:\\VORA_8\\ARQ2009\\"},  {"AP", "C:\\VORA_8\\"},
        {"TD", "C:\\VORA_8\\TABDEF\\"},   {"TB", "C:\\VORA_8\\TABDEF\\"},    {"XYZ", "C:\\VORA_8\\TABDEF\\"},
        {"EXE", "C:\\VORA_8\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolver.resolve(QString::fromLatin1(c.key)), QString::fromLatin1(c.expected)) << c.key;
}

TEST(FolderResolverTest, RootIsCutAfterVora8InUpperCase)
{
    VoraSettings s = localSettings();
    s.basePath = QStringLiteral("c:\\vora_8\\dados\\");
    // The lower-case "vora_8" is returned upper-cased and cut after it, with no trailing
    // separator. A path without VORA_8 comes back unchanged.
    EXPECT_EQ(FolderResolver::root(s.basePath), QStringLiteral("c:\\VORA_8"));
    EXPECT_EQ(FolderResolver(s, u'\\').resolve(QStringLiteral("TD")), QStringLiteral("c:\\VORA_8\\TABDEF\\"));
    EXPECT_EQ(FolderResolver::root(QStringLiteral("/srv/base/")), QStringLiteral("/srv/base/"));
}

TEST(FolderResolverTest, ServerModeOnALinuxServer)
{
    const FolderResolver resolver(serverSettings(), u'\\');
    // In server mode, B keys get "srv:" and the server-side base with '/'. D, TD and AP keys use
    // the server directory, BK uses the base path without the server prefix, and an unknown key
    // gives an empty string.
    const Case cases[] = {
        {"B", "srv:/dados/VORA_8/ARQ2012/"},  {"D", "\\\\srv\\VORA_8\\ARQ2012\\"},
        {"TD", "\\\\srv\\VORA_8\\TABDEF\\"},  {"DA2", "\\\\srv\\VORA_8\\ARQ2010\\"},
        {"BA", "srv:/dados/VORA_8/ARQ2011/"}, {"B4A", "srv:/dados/VORA_8/ARQ2008/"},
        {"TB", "srv:/dados/VORA_8/TABDEF/"},  {"BK", "/dados/VORA_8/ARQ2012/"},
        {"BKT", "/dados/VORA_8/ARQ2012/TEMP/"}, {"AP", "\\\\srv\\VORA_8\\"},
        {"EXE", "\\\\srv\\VORA_8\\"},         {"XYZ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolver.resolve(QString::fromLatin1(c.key)), QString::fromLatin1(c.expected)) << c.key;
}

TEST(FolderResolverTest, WindowsServerUsesBackslashOnTheServerSide)
{
    VoraSettings s = serverSettings();
    s.serverOs = QStringLiteral("WINDOWS");
    s.basePath = QStringLiteral("D:\\VORA_8\\");
    // Even with '/' as the separator, a Windows server keeps backslashes on the server side.
    EXPECT_EQ(FolderResolver(s, u'/').resolve(QStringLiteral("B")), QStringLiteral("srv:D:\\VORA_8\\ARQ2012\\"));
}

TEST(FolderResolverTest, MalformedKeysAndYearsAreErrors)
{
    const FolderResolver resolver(localSettings(), u'\\');
    // A count that is not digits, or a negative one, is rejected.
    EXPECT_THROW(resolver.resolve(QStringLiteral("DAX")), kvbzu::Error);
    EXPECT_THROW(resolver.resolve(QStringLiteral("BA-1")), kvbzu::Error);

    VoraSettings noYear = localSettings();
    noYear.year = QStringLiteral("20a2");
    const FolderResolver broken(noYear, u'\\');
    EXPECT_THROW(broken.resolve(QStringLiteral("DA")), kvbzu::Error);
    // The year is only parsed when a year must be subtracted, so a plain "D" still joins "20a2" as
    // it stands.
    EXPECT_EQ(broken.resolve(QStringLiteral("D")), QStringLiteral("C:\\VORA_8\\ARQ20a2\\"));
}

TEST(FolderResolverTest, StandardFoldersAreCreatedOnceOrReported)
{
    QTemporaryDir dir;
    VoraSettings s;
    s.year = QStringLiteral("2012");
    s.basePath = dir.path() + u'/';
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ARQ2012")));
    const FolderResolver resolver(s, u'/');

    const QString exporta = dir.path() + QStringLiteral("/ARQ2012/EXPORTA/");
    // The first call creates EXPORTA, and the second finds it and returns the same path.
    EXPECT_EQ(resolver.resolve(QStringLiteral("DE")), exporta);
    EXPECT_TRUE(QDir(exporta).exists());
    EXPECT_EQ(resolver.resolve(QStringLiteral("DE")), exporta);

    s.year = QStringLiteral("2013"); // no ARQ2013: one level only is created
    try {
        // ARQ2013 does not exist and only the last level is created, so TEMP cannot be made and
        // the error names the full path.
        FolderResolver(s, u'/').resolve(QStringLiteral("TPD"));
        FAIL() << "expected an error";
    } catch (const kvbzu::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não é possível criar o diretório: ") + dir.path()
                                   + QStringLiteral("/ARQ2013/TEMP/"));
    }
}

TEST(FolderResolverTest, InstallationReadsVoraIniOnEveryCall)
{
    QTemporaryDir dir;
    kvbzu::Installation installation(dir.path());
    kvbzu::IniFile ini = installation.voraIni();
    // The writes go through a copy of the ini, yet the next RetornaCaminho call sees them, so the
    // file is read on each call.
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Caminho_Base_Dados"), QStringLiteral("/base/VORA_8/"));
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2012"));
    EXPECT_EQ(installation.RetornaCaminho(QStringLiteral("D")), QStringLiteral("/base/VORA_8/ARQ2012/"));
    ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2013"));
    EXPECT_EQ(installation.RetornaCaminho(QStringLiteral("D")), QStringLiteral("/base/VORA_8/ARQ2013/"));
}

} // namespace
