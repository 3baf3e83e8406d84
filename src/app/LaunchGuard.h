#pragma once

#include "util/MessageService.h"

#include <QString>
#include <QStringList>

namespace kvbzu {

// The token VORA's main module passes as the first command-line parameter;
// without it the module does not start.
inline const QString kLaunchToken = QStringLiteral("KVBZU-8");

// What the command line "kvbzu2010 TOKEN USER" asks for.
struct LaunchRequest {
    bool accepted = false;            // the launch token is the agreed one
    QString user;                     // the logged-in VORA user, shown in the status bar
    bool showsPackageInformation = false; // the user is "design"

    // `arguments` are the command-line parameters after the program's name.
    static LaunchRequest fromArguments(const QStringList& arguments);
};

// Shown when the module is started without VORA's launch token.
UserMessage launchRefusedMessage();

} // namespace kvbzu
