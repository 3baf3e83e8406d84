#pragma once

#include <QString>
#include <QVariantList>

namespace kvbzu {

struct AnnexSelection;

// The conditions every journal read of Annex III carries, with their bound
// values: the link group and code (LIKE, each when given) and the entity
// (only when one is chosen and the fiscal year is 2007 or later; earlier
// years are always consolidated).
struct AnalyticalJournalFilter {
    QString sql;
    QVariantList values;

    static AnalyticalJournalFilter link(const AnnexSelection& selection);
    static AnalyticalJournalFilter entity(const AnnexSelection& selection, const QString& fiscalYear);

    AnalyticalJournalFilter& operator+=(const AnalyticalJournalFilter& other);
};

} // namespace kvbzu
