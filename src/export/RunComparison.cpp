/*
 * Compares two runs of the same reference month file by file. compareRuns orders the two runs by
 * time, then walks the export file list, skipping files that neither run wrote. A file is classed
 * by its size and hash, or by which run alone has it. Each file that is not the same has its
 * records compared through the file's layout, using the zip copies the history keeps. A failure to
 * read a copy is kept in that file's problem text and does not stop the other files.
 */
#include "export/RunComparison.h"

#include "export/ExportFiles.h"
#include "export/RunHistory.h"
#include "export/files/ExportFileLayouts.h"
#include "util/Error.h"

#include <algorithm>

namespace kvbzu {

namespace {

// A run without this file contributes empty content, so a file present in only one run is still
// compared against nothing.
void compareRecordsOf(const RunHistory& history, const RunComparison& runs, FileComparison& file)
{
    const RunFile* older = runs.older.file(file.number);
    const RunFile* newer = runs.newer.file(file.number);
    try {
        const QByteArray olderContent = older ? history.fileContent(runs.older, *older) : QByteArray();
        const QByteArray newerContent = newer ? history.fileContent(runs.newer, *newer) : QByteArray();
        file.records = compareRecords(exportFileLayout(file.number), olderContent, newerContent);
        file.recordsCompared = true;
    } catch (const Error& e) {
        file.problem = e.message();
        return;
    }
    // The counts are derived from the change list so that they always agree with it.
    for (const RecordChange& change : file.records) {
        switch (change.kind) {
        case RecordChange::Kind::Added: ++file.added; break;
        case RecordChange::Kind::Removed: ++file.removed; break;
        case RecordChange::Kind::Changed: ++file.changed; break;
        }
    }
}

} // namespace

bool RunComparison::differs() const
{
    return std::any_of(files.begin(), files.end(),
                       [](const FileComparison& f) { return f.state != FileComparison::State::Same; });
}

RunComparison compareRuns(const RunHistory& history, const RunRecord& first, const RunRecord& second)
{
    if (first.settings.month != second.settings.month || first.fiscalYear != second.fiscalYear)
        throw Error(QStringLiteral("As gerações %1 (%2/%3) e %4 (%5/%6) não são do mesmo mês: compare gerações do "
                                   "mesmo mês de referência.")
                        .arg(first.number)
                        .arg(first.monthText(), first.fiscalYear)
                        .arg(second.number)
                        .arg(second.monthText(), second.fiscalYear));
    RunComparison comparison;
    // Equal times fall back to the run number: runs 5 and 3 with the same time make run 3 the
    // older.
    const bool inOrder = first.when < second.when || (first.when == second.when && first.number <= second.number);
    comparison.older = inOrder ? first : second;
    comparison.newer = inOrder ? second : first;

    for (const ExportFileInfo& info : kExportFiles) {
        const RunFile* older = comparison.older.file(info.number);
        const RunFile* newer = comparison.newer.file(info.number);
        if (!older && !newer)
            continue;
        FileComparison file;
        file.number = info.number;
        // The newer run's name is preferred, because it is the one the current export writes.
        file.name = newer ? newer->name : older->name;
        if (older && newer)
            file.state = older->sameContent(*newer) ? FileComparison::State::Same : FileComparison::State::Changed;
        else
            file.state = older ? FileComparison::State::OnlyOlder : FileComparison::State::OnlyNewer;
        // Equal size and hash mean the same bytes, so records need no reading and no copy is
        // touched.
        if (file.state == FileComparison::State::Same)
            file.recordsCompared = true;
        else
            compareRecordsOf(history, comparison, file);
        comparison.files.append(file);
    }
    return comparison;
}

QString stateText(const FileComparison& file, const RunComparison& comparison)
{
    switch (file.state) {
    case FileComparison::State::Same: return QStringLiteral("igual");
    case FileComparison::State::Changed: return QStringLiteral("alterado");
    case FileComparison::State::OnlyOlder:
        return QStringLiteral("só na geração %1").arg(comparison.older.number);
    case FileComparison::State::OnlyNewer:
        return QStringLiteral("só na geração %1").arg(comparison.newer.number);
    }
    // Reached only for a state outside the four listed.
    return QString();
}

} // namespace kvbzu
