/*
 * Connects a SavePattern to the data module's connection, its reconcile handler and its error
 * translation, then turns the save's outcome into true or false and shows a success message.
 */
#include "mappings/CodeMappingSave.h"

#include "db/ClientDataset.h"
#include "db/Tdm.h"

namespace kvbzu {

CodeMappingSave::CodeMappingSave(Tdm& dm, ClientDataset& dataset, UpdateTarget target)
    : dm_(dm), dataset_(dataset), save_(dm.Conexao(), dataset, std::move(target))
{
    save_.setReconcileHandler(dm.auxReconcileHandler());
    save_.setErrorHandler([&dm](const QString& errorText) { dm.TrataErro(errorText); });
}

bool CodeMappingSave::save()
{
    // This is read before ok() runs. When nothing changed and no edit is pending, rows the server
    // refused do not fail the save: only the commit result counts.
    const bool changed = dataset_.changeCount() > 0 || dataset_.state() != DatasetState::Browse;
    const SaveResult result = save_.ok();
    if (result != SaveResult::Committed || (changed && save_.refusedRows() > 0))
        return false;
    dm_.messages().plain(QStringLiteral("Alteração Salva Com Sucesso!"));
    return true;
}

void CodeMappingSave::cancel()
{
    save_.cancel();
}

} // namespace kvbzu
