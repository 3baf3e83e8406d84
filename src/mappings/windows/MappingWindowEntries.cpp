/*
 * Registers with the main window one factory for each mapping or adjustment menu entry, so each
 * entry opens its own dialog built on the shared Tdm.
 */
#include "mappings/windows/MappingWindowEntries.h"

#include "shell/windows/MainWindowEntries.h"
#include "mappings/windows/TFMorveEntidade.h"
#include "mappings/windows/TFrmRelacionarFonte.h"
#include "mappings/windows/TfrmAcerto.h"
#include "mappings/windows/TfrmContaContabilZU.h"
#include "mappings/windows/TfrmContaCorrenteZU.h"

namespace kvbzu {

// dm is captured by reference, so it must outlive the main window's entries; each call of a
// factory makes a new window parented to the widget it is given.
void connectMappingWindows(MainWindowEntries& mainWindow, Tdm& dm)
{
    mainWindow.connectDialog(MainDialog::Entidades, [&dm](QWidget* parent) { return new TFMorveEntidade(dm, parent); });
    mainWindow.connectDialog(MainDialog::Vinculos,
                             [&dm](QWidget* parent) { return new TFrmRelacionarFonte(dm, parent); });
    mainWindow.connectDialog(MainDialog::ElencoContabil,
                             [&dm](QWidget* parent) { return new TfrmContaContabilZU(dm, parent); });
    mainWindow.connectDialog(MainDialog::ContasCorrentes,
                             [&dm](QWidget* parent) { return new TfrmContaCorrenteZU(dm, parent); });
    mainWindow.connectDialog(MainDialog::InformacoesGerais, [&dm](QWidget* parent) { return new TfrmAcerto(dm, parent); });
}

} // namespace kvbzu
