#pragma once

#include <QList>
#include <QString>

namespace kvbzu {

// One library the program uses, with the version found at run time.
struct UsedPackage {
    QString name;
    QString version;
};

// The Qt modules, Qt's Firebird driver and the Firebird client library,
// as listed by the package information window.
QList<UsedPackage> usedPackages();

} // namespace kvbzu
