#pragma once

#include "config/Installation.h"

#include <QString>

namespace kvbzu {

// The environment variable that names the installation folder of an
// installed program.
inline const QString kInstallationVariable = QStringLiteral("KVBZU_INSTALL");

// Where the program's installation (the folder holding Vora.ini) comes from.
// A program that runs from a folder of its own finds Vora.ini next to itself
// and uses that folder, as VORA installs its modules. An installed program
// lives in a system folder it never writes to: it takes the folder named by
// KVBZU_INSTALL, else the key "folder" of section "installation" in the
// system configuration file.
struct InstallationLookup {
    QString programFolder;     // folder of the running executable
    QString environmentFolder; // value of KVBZU_INSTALL, empty when unset
    QString configurationFile; // the system configuration file

    // The sources of the running program: its folder, its environment and
    // the configuration file of the system it was built for.
    static InstallationLookup ofRunningProgram();

    // The installation; raises kvbzu::Error naming the folder (and where it
    // was named) when no Vora.ini is found there.
    Installation find() const;
};

// The installation in `folder`, named by `namedBy` (an option of the
// command line, a variable, a file); raises kvbzu::Error naming both when the
// folder holds no Vora.ini.
Installation namedInstallation(const QString& folder, const QString& namedBy);

// The system configuration file of an installed program, wherever it was
// installed: "/etc/kvbzu/kvbzu.conf".
QString systemConfigurationFile();

} // namespace kvbzu
