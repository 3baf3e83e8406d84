/*
 * Fills VoraSettings from section VORA of Vora.ini, taking every key from one snapshot of the
 * file.
 */
#include "config/VoraSettings.h"

namespace kvbzu {

VoraSettings VoraSettings::read(const IniFile& voraIni)
{
    const QString section = QStringLiteral("VORA");
    // With one snapshot, all keys come from the same contents, even if another program rewrites
    // the file between lookups.
    const IniFile::Snapshot ini = voraIni.snapshot();
    VoraSettings s;
    s.year = ini.readString(section, QStringLiteral("Ano"));
    s.server = ini.readString(section, QStringLiteral("Servidor"));
    // The default is the "Servidor" value read just above, so this line must follow it. A key that
    // is present but empty still gives an empty value.
    s.tabdefServer = ini.readString(section, QStringLiteral("ServidorTABDEF"), s.server);
    // Used only when the key is absent; an empty value stays empty.
    s.serverOs = ini.readString(section, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    s.basePath = ini.readString(section, QStringLiteral("Caminho_Base_Dados"));
    s.serverDirectory = ini.readString(section, QStringLiteral("Diretorio_Servidor"));
    s.tabdefBasePath = ini.readString(section, QStringLiteral("Caminho_Base_Dados_TABDEF"));
    s.clientLibrary = ini.readString(section, QStringLiteral("DLL"));
    return s;
}

} // namespace kvbzu
