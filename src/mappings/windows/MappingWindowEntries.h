#pragma once

namespace kvbzu {

class TFrmPrincipalZU2010;
class Tdm;

// Connects the mapping and adjustment windows to their entries of the main
// menu: "Relacionamento das Entidades Contábeis (VORA - MORVEX)",
// "Relacionamento dos Vinculos de Aplicação", "Acertar Envio do Elenco
// Contábil", "Acertar Envio das Contas Correntes" and "Acerta Informações
// Gerais para Importação".
void connectMappingWindows(TFrmPrincipalZU2010& mainWindow, Tdm& dm);

} // namespace kvbzu
