#pragma once

namespace kvbzu {

class MainWindowEntries;
class Tdm;

// Connects the mapping and adjustment windows to their entries of the main
// menu: "Relacionamento das Entidades Contábeis (VORA - MORVEX)",
// "Relacionamento dos Vinculos de Aplicação", "Acertar Envio do Elenco
// Contábil", "Acertar Envio das Contas Correntes" and "Acerta Informações
// Gerais para Importação".
void connectMappingWindows(MainWindowEntries& mainWindow, Tdm& dm);

} // namespace kvbzu
