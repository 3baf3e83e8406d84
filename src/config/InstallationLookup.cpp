/*
 * Finds the installation folder. find tries the executable's folder if it holds Vora.ini, then the
 * folder named by the environment variable, then the one in the system configuration file. It
 * raises an Error that names all three sources when none applies. A folder named by the variable
 * or the file is accepted only when namedInstallation finds Vora.ini in it.
 */
#include "config/InstallationLookup.h"

#include "config/IniFile.h"
#include "util/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kvbzu {

namespace {

const QString kVoraIni = QStringLiteral("Vora.ini");

bool holdsVoraIni(const QString& folder)
{
    // isFile, so a folder named Vora.ini does not count.
    return QFileInfo(QDir(folder).filePath(kVoraIni)).isFile();
}

} // namespace

Installation namedInstallation(const QString& folder, const QString& namedBy)
{
    if (!holdsVoraIni(folder)) {
        throw Error(QStringLiteral("Instalação do VORA não encontrada na pasta \"%1\" (informada por %2): "
                                   "a pasta não contém o Vora.ini.")
                        .arg(QDir::toNativeSeparators(folder), namedBy));
    }
    return Installation(folder);
}

QString systemConfigurationFile()
{
    return QStringLiteral("/etc/kvbzu/kvbzu.conf");
}

InstallationLookup InstallationLookup::ofRunningProgram()
{
    return {QCoreApplication::applicationDirPath(), qEnvironmentVariable(qPrintable(kInstallationVariable)),
            systemConfigurationFile()};
}

Installation InstallationLookup::find() const
{
    if (holdsVoraIni(programFolder))
        return Installation(programFolder);
    // Once the variable is set, its folder is final: when that folder lacks Vora.ini, find raises
    // instead of going on to the configuration file.
    if (!environmentFolder.isEmpty())
        return namedInstallation(environmentFolder, kInstallationVariable);
    // A configuration file that is missing or unreadable reads as empty here, because IniFile
    // reads it as having no lines.
    const QString configured =
        IniFile(configurationFile).readString(QStringLiteral("installation"), QStringLiteral("folder"));
    if (!configured.isEmpty())
        return namedInstallation(configured, QDir::toNativeSeparators(configurationFile));
    throw Error(QStringLiteral("Instalação do VORA não encontrada: a pasta do programa \"%1\" não contém o Vora.ini "
                               "e nenhuma pasta de instalação foi informada (variável %2 ou chave \"folder\" da "
                               "seção [installation] de %3).")
                    .arg(QDir::toNativeSeparators(programFolder), kInstallationVariable,
                         QDir::toNativeSeparators(configurationFile)));
}

} // namespace kvbzu
