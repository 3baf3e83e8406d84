#pragma once

#include "annexes/AnnexOptions.h"
#include "shell/windows/MonthAuditOpener.h"

namespace kvbzu {

struct AnnexEntry;
class Tdm;
class MainWindowEntries;
class TfrmAnexosKVB;

// What the annexes remember for the life of the program (the answers to
// their questions), kept by the main window's annex entry.
struct AnnexMemory {
    AnnexOptions::Basis expenditureBasis = AnnexOptions::Basis::Empenhada;
    // The bank account last chosen in Annex I's account search.
    QString lastBankAccount;
};

// Runs an annex from the selection window: computes its data from the
// window's selection and the options off the window's thread, behind the
// wait window with its progress and "Cancelar", lays it out and shows the
// preview. A cancelled annex shows nothing. Errors reach the caller.
void previewAnnex(TfrmAnexosKVB& window, const AnnexEntry& entry, const AnnexOptions& options);

// Gives the entries whose annex asks a question or opens its own window
// their actions; the others build and preview at once behind the wait
// window.
void connectAnnexActions(TfrmAnexosKVB& window, AnnexMemory& memory);

// Connects the selection window to the main window's "ANEXOS" button;
// `checkMonth` opens "Conferência do Mês".
void connectAnnexWindow(MainWindowEntries& mainWindow, Tdm& dm, MonthAuditOpener checkMonth = {});

} // namespace kvbzu
