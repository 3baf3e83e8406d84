/*
 * Shows the export run history as nested modal windows: the history window opens a
 * record-difference window for a file, and that window opens the field viewer for one changed
 * record. The RunHistory is read once and captured by reference in the callbacks, which is valid
 * because each window runs modally inside showRunHistory's scope. Reading errors at any level
 * become messages.
 */
#include "export/windows/RunHistoryWindows.h"

#include "db/Tdm.h"
#include "export/ExportFiles.h"
#include "export/FileFields.h"
#include "export/RunHistory.h"
#include "export/windows/TFrmVerCampos.h"
#include "export/windows/TfrmDiferencaRegistros.h"
#include "export/windows/TfrmHistoricoGeracoes.h"
#include "shell/windows/MostraComFundo.h"
#include "util/Error.h"

namespace kvbzu {

namespace {

// The record of a change in the field viewer: the newer run's file, or the
// older run's for a removed record.
void showRecordFields(Tdm& dm, const RunHistory& history, QWidget* parent, const RunComparison& runs,
                      const FileComparison& file, const RecordChange& change)
{
    const bool removed = change.kind == RecordChange::Kind::Removed;
    // A removed record exists only in the older run, so that run and the old line are used; an
    // added or changed record uses the newer run and its new line.
    const RunRecord& run = removed ? runs.older : runs.newer;
    const RunFile* written = run.file(file.number);
    // If the chosen run kept no file with this number, nothing opens and no message is shown.
    if (!written)
        return;
    try {
        // The layout comes from exportFile(file.number), and the content from the copy the history
        // keeps for that run.
        TFrmVerCampos viewer(FileFields(exportFile(file.number), history.fileContent(run, *written)),
                             QStringLiteral("%1 (geração %2)").arg(written->name).arg(run.number), parent);
        viewer.goToLine(removed ? change.oldLine : change.newLine);
        MostraComFundo(viewer);
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
}

} // namespace

void showRunHistory(Tdm& dm, QWidget* parent)
{
    try {
        const RunHistory history = RunHistory::of(dm.installation());
        TfrmHistoricoGeracoes window(
            history, dm.messages(),
            [&dm, &history](QWidget* owner, const RunComparison& runs, const FileComparison& file) {
                TfrmDiferencaRegistros records(
                    runs, file,
                    [&](QWidget* recordsWindow, const RecordChange& change) {
                        showRecordFields(dm, history, recordsWindow, runs, file, change);
                    },
                    owner);
                MostraComFundo(records);
            },
            parent);
        MostraComFundo(window);
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
}

} // namespace kvbzu
