#include "config/VoraSettings.h"

namespace kvbzu {

VoraSettings VoraSettings::read(const IniFile& voraIni)
{
    const QString section = QStringLiteral("VORA");
    VoraSettings s;
    s.year = voraIni.readString(section, QStringLiteral("Ano"));
    s.server = voraIni.readString(section, QStringLiteral("Servidor"));
    s.tabdefServer = voraIni.readString(section, QStringLiteral("ServidorTABDEF"), s.server);
    s.serverOs = voraIni.readString(section, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    s.basePath = voraIni.readString(section, QStringLiteral("Caminho_Base_Dados"));
    s.serverDirectory = voraIni.readString(section, QStringLiteral("Diretorio_Servidor"));
    s.tabdefBasePath = voraIni.readString(section, QStringLiteral("Caminho_Base_Dados_TABDEF"));
    s.clientLibrary = voraIni.readString(section, QStringLiteral("DLL"));
    return s;
}

} // namespace kvbzu
