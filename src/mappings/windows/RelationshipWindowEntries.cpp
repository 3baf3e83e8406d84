/*
 * Connects each of the three relationship menu entries to a factory that opens a TFM9 in that
 * entry's mode.
 */
#include "mappings/windows/RelationshipWindowEntries.h"

#include "shell/windows/MainWindowEntries.h"
#include "mappings/windows/TFM9.h"

namespace kvbzu {

void connectRelationshipWindows(MainWindowEntries& mainWindow, Tdm& dm)
{
    const struct {
        MainDialog entry;
        RelationshipMode mode;
    } entries[] = {{MainDialog::ReceitaOrcamentaria, RelationshipMode::BudgetRevenue},
                   {MainDialog::ReceitaExtra, RelationshipMode::ExtraRevenue},
                   {MainDialog::DespesaExtra, RelationshipMode::ExtraExpense}};
    // mode is copied into each lambda, so each factory keeps its own mode after the loop ends; dm
    // is held by reference.
    for (const auto& e : entries)
        mainWindow.connectDialog(e.entry, [&dm, mode = e.mode](QWidget* parent) { return new TFM9(dm, mode, parent); });
}

} // namespace kvbzu
