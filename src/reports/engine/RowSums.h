#pragma once

#include "reports/engine/GroupedRows.h"
#include "reports/engine/ReportText.h"
#include "util/Money.h"

#include <QVariant>

#include <unordered_map>
#include <vector>

namespace kvbzu {

// The values of the sum texts of one layout. A sum is the exact sum of the
// value each counted row adds, over the rows of its scope up to and including
// a given row. The scope is the group the sum restarts with
// (ReportText::resetOn), else the level of the group whose band holds it, else
// all rows from the first. Each sum's running totals are computed once.
class RowSums {
public:
    explicit RowSums(const GroupedRows& rows) : rows_(rows) {}

    // `bandLevel` is the group level of the band (-1 for bands outside
    // groups). Null when no row added a value. Raises kvbzu::Error when the
    // sum restarts with a group the report does not have.
    QVariant sum(const ReportText& sum, int bandLevel, int through);

private:
    // Totals and numbers of values of the rows before each row.
    struct Running {
        std::vector<Money> totals;
        std::vector<int> counts;
    };

    const Running& runningOf(const ReportText& sum);

    const GroupedRows& rows_;
    std::unordered_map<const ReportText*, Running> running_;
};

} // namespace kvbzu
