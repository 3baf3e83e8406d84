/*
 * Checks how the launch arguments decide acceptance, the user and whether package information is
 * shown, and also checks the refusal message and the package list. The table shows that acceptance
 * needs the first argument to equal kLaunchToken exactly, case included. The second argument, when
 * present, becomes the user whatever the token. Only the exact user "design" turns package
 * information on, whether the launch is accepted or not.
 */
#include "app/LaunchGuard.h"
#include "app/PackageList.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

struct LaunchCase {
    QStringList arguments;
    bool accepted;
    QString user;
    bool packageInformation;
};

TEST(LaunchGuardTest, DecidesFromTheCommandLine)
{
    const LaunchCase cases[] = {
        {{}, false, QString(), false},
        {{QStringLiteral("outro"), QStringLiteral("ana")}, false, QStringLiteral("ana"), false},
        {{kLaunchToken.toLower(), QStringLiteral("ana")}, false, QStringLiteral("ana"), false},
        {{kLaunchToken}, true, QString(), false},
        {{kLaunchToken, QStringLiteral("ana")}, true, QStringLiteral("ana"), false},
        {{kLaunchToken, QStringLiteral("design")}, true, QStringLiteral("design"), true},
        {{kLaunchToken, QStringLiteral("Design")}, true, QStringLiteral("Design"), false},
        {{QStringLiteral("outro"), QStringLiteral("design")}, false, QStringLiteral("design"), true},
    };
    for (const LaunchCase& c : cases) {
        // Each row is traced by its joined arguments, so a failure names the case.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const LaunchRequest request = LaunchRequest::fromArguments(c.arguments);
        EXPECT_EQ(request.accepted, c.accepted);
        EXPECT_EQ(request.user, c.user);
        EXPECT_EQ(request.showsPackageInformation, c.packageInformation);
    }
}

TEST(LaunchGuardTest, RefusalIsAWarningCaptionedAtencao)
{
    const UserMessage message = launchRefusedMessage();
    EXPECT_EQ(message.caption, QStringLiteral("Atenção"));
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_TRUE(message.text.contains(QStringLiteral("VORA")));
}

TEST(LaunchGuardTest, PackageListNamesQtAndTheFirebirdClient)
{
    const QList<UsedPackage> packages = usedPackages();
    // Returns the first package whose name starts with the prefix, or a default UsedPackage with
    // an empty version, so a missing entry fails the checks below.
    const auto find = [&](const QString& start) {
        for (const UsedPackage& p : packages) {
            if (p.name.startsWith(start))
                return p;
        }
        return UsedPackage{};
    };
    // Both Qt entries must report the running Qt version.
    EXPECT_EQ(find(QStringLiteral("Qt Widgets")).version, QString::fromLatin1(qVersion()));
    EXPECT_EQ(find(QStringLiteral("Qt SQL driver QIBASE")).version, QString::fromLatin1(qVersion()));
    EXPECT_FALSE(find(QStringLiteral("Firebird client")).version.isEmpty());
}

} // namespace
