#pragma once

#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportRow.h"

#include <vector>

namespace kvbzu {

// The rows of a report with the instances of its groups: where each group
// level breaks, and which rows each instance spans.
class GroupedRows {
public:
    GroupedRows(const ReportDefinition& report, std::vector<ReportRow> rows);

    int size() const { return int(rows_.size()); }
    const ReportRow& row(int index) const { return rows_[std::size_t(index)]; }
    int groupCount() const { return groupCount_; }
    // The outermost group level that begins a new instance at the row: 0 for
    // the first row, groupCount() when no group breaks there.
    int breakLevel(int row) const { return breakLevels_[std::size_t(row)]; }
    // First and last row of the instance of the group level that holds the row.
    int instanceStart(int level, int row) const;
    int instanceEnd(int level, int row) const;

private:
    std::vector<ReportRow> rows_;
    int groupCount_;
    std::vector<int> breakLevels_;
    std::vector<std::vector<int>> starts_; // per level, per row
    std::vector<std::vector<int>> ends_;
};

} // namespace kvbzu
