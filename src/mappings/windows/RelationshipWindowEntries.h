#pragma once

namespace kvbzu {

class MainWindowEntries;
class Tdm;

// Connects the relationship window to its three entries of the main menu,
// one per mode: "08. Relacionamento Receita Orçamentária" (which the main
// window shows without backdrop), "09. Relacionamento Receita Extra" and
// "10. Relacionamento Despesa Extra".
void connectRelationshipWindows(MainWindowEntries& mainWindow, Tdm& dm);

} // namespace kvbzu
