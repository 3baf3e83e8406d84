#pragma once

#include "annexes/AnnexData.h"
#include "annexes/AnnexOptions.h"
#include "annexes/AnnexSelection.h"
#include "audit/ExpenseStages.h"
#include "audit/JournalBalances.h"
#include "db/Rows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace kvbzu {

class Tdm;

// Raised inside a check when the user asked to stop the audit.
struct AuditCancelled {};

// What the checks of one month's audit read: the database, the month and
// the entity (0 for all entities together), the annexes as the selection
// window computes them, the export files as a run writes them, and the
// month's journal entries, read once for every check that needs them.
class AuditScope {
public:
    // Raises kvbzu::Error when the entity is not in the database.
    AuditScope(Tdm& dm, int month, int entity, const QString& fiscalYear, const QString& resolutionCaption);

    Tdm& dm() { return dm_; }
    int month() const { return month_; }
    int entity() const { return entity_; }
    const QString& fiscalYear() const { return fiscalYear_; }
    // The calendar month (day 1 to its last day), whatever the annexes make
    // of January.
    QDate firstDay() const { return firstDay_; }
    QDate lastDay() const { return selection_.DtFim; }
    const AnnexSelection& selection() const { return selection_; }

    // " AND column = ?" with the entity appended to `values`; empty for all
    // entities.
    QString entityCondition(const QString& column, QVariantList& values) const;
    // Runs a read with its values bound; raises DatabaseError.
    Rows select(const QString& sql, const QVariantList& values);
    // Moves to the next row; raises DatabaseError on a failed read and
    // AuditCancelled when the user asked to stop.
    bool next(Rows& query);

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

    // Asked between rows; true stops the audit.
    void setCancelRequest(std::function<bool()> cancelled) { cancelled_ = std::move(cancelled); }
    void throwIfCancelled() const;

private:
    Tdm& dm_;
    int month_;
    int entity_;
    QString fiscalYear_;
    QString resolutionCaption_;
    QDate firstDay_;
    AnnexSelection selection_;
    std::optional<JournalBalances> journal_;
    std::optional<ExpenseStages> expenseStages_;
    std::function<bool()> cancelled_;
    int rowsSinceAsked_ = 0;
};

} // namespace kvbzu
