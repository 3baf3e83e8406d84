#pragma once

#include "annexes/AnnexData.h"
#include "annexes/AnnexOptions.h"
#include "audit/AuditReader.h"
#include "audit/ExpenseStages.h"
#include "audit/JournalBalances.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvbzu {

// What the checks of one month's audit read besides the database: the
// annexes as the selection window computes them, the export files as a run
// writes them, and the month's journal entries and expense stages, read once
// for every check that needs them.
class AuditScope : public AuditReader {
public:
    // Raises kvbzu::Error when the entity is not in the database.
    AuditScope(Tdm& dm, int month, int entity, const QString& fiscalYear, const QString& resolutionCaption);

    // An annex computed for the month and entity; raises AnnexStopped or
    // kvbzu::Error.
    AnnexData annex(const QString& roman, const AnnexOptions& options = {});
    // The records of an export file as a run of this month and entity
    // writes them (Windows-1252 read back one byte per character); raises
    // kvbzu::Error, or ExportRunStopped when the data stop the run.
    QStringList exportRecords(int fileNumber);
    // The month's journal entries with their totals.
    const JournalBalances& journal();
    // The stages of the entity's commitments at the month's end.
    const ExpenseStages& expenseStages();

private:
    QString resolutionCaption_;
    std::optional<JournalBalances> journal_;
    std::optional<ExpenseStages> expenseStages_;
};

} // namespace kvbzu
