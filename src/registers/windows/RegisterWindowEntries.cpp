/*
 * Registers, for each of four main-menu dialogs, a factory that builds its register window with
 * the data module and the parent the main window passes.
 */
#include "registers/windows/RegisterWindowEntries.h"

#include "shell/windows/MainWindowEntries.h"
#include "registers/windows/TFrmAgPolitico.h"
#include "registers/windows/TFrmAgPoliticoGestorUnidade.h"
#include "registers/windows/TFrmAgPoliticoOrdenador.h"
#include "registers/windows/TFrmEstatisticas.h"

namespace kvbzu {

void connectRegisterWindows(MainWindowEntries& mainWindow, Tdm& dm)
{
    // Each factory captures dm by reference, so the data module must outlive these entries; a new
    // window is built on every call.
    mainWindow.connectDialog(MainDialog::AgentesPoliticos,
                             [&dm](QWidget* parent) { return new TFrmAgPolitico(dm, parent); });
    mainWindow.connectDialog(MainDialog::Ordenadores,
                             [&dm](QWidget* parent) { return new TFrmAgPoliticoOrdenador(dm, parent); });
    mainWindow.connectDialog(MainDialog::Gestores,
                             [&dm](QWidget* parent) { return new TFrmAgPoliticoGestorUnidade(dm, parent); });
    mainWindow.connectDialog(MainDialog::Estatisticas,
                             [&dm](QWidget* parent) { return new TFrmEstatisticas(dm, parent); });
}

} // namespace kvbzu
