/*
 * Lists the Qt modules, the QIBASE driver and the Firebird client with the versions found while
 * the program runs.
 */
#include "app/PackageList.h"

#include <QSqlDatabase>

#include <ibase.h>

namespace kvbzu {

namespace {

QString firebirdClientVersion()
{
    // A zeroed 256-byte buffer that isc_get_client_version fills with a null-terminated text, read
    // as Latin-1.
    char version[256] = {};
    isc_get_client_version(version);
    return QString::fromLatin1(version);
}

} // namespace

QList<UsedPackage> usedPackages()
{
    const QString qt = QString::fromLatin1(qVersion());
    QList<UsedPackage> packages;
    // Each module is reported with the run-time qVersion(), not with the version the program was
    // built against.
    for (const char* module : {"Qt Core", "Qt Gui", "Qt Widgets", "Qt Sql", "Qt PrintSupport"})
        packages.append({QString::fromLatin1(module), qt});
    // The driver row shows Qt's version when QIBASE can be loaded, and "não encontrado" otherwise.
    packages.append({QStringLiteral("Qt SQL driver QIBASE (Firebird)"),
                     QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")) ? qt
                                                                               : QStringLiteral("não encontrado")});
    packages.append({QStringLiteral("Firebird client (fbclient)"), firebirdClientVersion()});
    return packages;
}

} // namespace kvbzu
