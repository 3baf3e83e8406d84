#pragma once

#include "annexes/AnnexSelection.h"
#include "db/Rows.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

namespace kvbzu {

class Tdm;

// Raised inside a check when the user asked to stop the audit.
struct AuditCancelled {};

// How the checks of one month's audit read the database: the month and the
// entity (0 for all entities together), bound reads, and the question
// whether to stop asked between rows.
class AuditReader {
public:
    // Raises kvbzu::Error when the entity is not in the database.
    AuditReader(Tdm& dm, int month, int entity, const QString& fiscalYear);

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

    // Asked between rows; true stops the audit.
    void setCancelRequest(std::function<bool()> cancelled) { cancelled_ = std::move(cancelled); }
    void throwIfCancelled() const;

private:
    Tdm& dm_;
    int month_;
    int entity_;
    QString fiscalYear_;
    QDate firstDay_;
    AnnexSelection selection_;
    std::function<bool()> cancelled_;
    int rowsSinceAsked_ = 0;
};

} // namespace kvbzu
