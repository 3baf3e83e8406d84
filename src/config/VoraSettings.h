#pragma once

#include "config/IniFile.h"

#include <QString>

namespace kvbzu {

// Section "VORA" of the installation's Vora.ini, as the folder resolver and
// the connection read it.
struct VoraSettings {
    QString year;              // "Ano"
    QString server;            // "Servidor": empty means local mode
    QString tabdefServer;      // "ServidorTABDEF"
    QString serverOs;          // "SO_Servidor"
    QString basePath;          // "Caminho_Base_Dados", as the database server sees it
    QString serverDirectory;   // "Diretorio_Servidor", the same folder seen from this workstation
    QString tabdefBasePath;    // "Caminho_Base_Dados_TABDEF"
    QString clientLibrary;     // "DLL"

    static VoraSettings read(const IniFile& voraIni);

    bool serverMode() const { return !server.isEmpty(); }
};

} // namespace kvbzu
