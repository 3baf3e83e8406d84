/*
 * Computes once every row's group keys, the outermost level breaking at each row, and per level
 * the first and last row of the instance holding each row, so later lookups are table reads.
 */
#include "reports/engine/GroupedRows.h"

namespace kvbzu {

GroupedRows::GroupedRows(const ReportDefinition& report, std::vector<ReportRow> rows)
    : rows_(std::move(rows)), groupCount_(int(report.groups().size()))
{
    const int count = size();
    auto keys = std::vector<std::vector<QVariant>>(std::size_t(groupCount_), std::vector<QVariant>(std::size_t(count)));
    for (const ReportGroup& group : report.groups())
        for (int i = 0; i < count; ++i)
            keys[std::size_t(group.level())][std::size_t(i)] = group.key(row(i));

    // Rows default to no break; the first row breaks at level 0, so every level starts an instance
    // there.
    breakLevels_.assign(std::size_t(count), groupCount_);
    if (count > 0)
        breakLevels_[0] = 0;
    // The first level whose key changes is the break level; inner levels break too, because the
    // scans below test breakLevel <= level.
    for (int i = 1; i < count; ++i) {
        for (int level = 0; level < groupCount_; ++level) {
            if (keys[std::size_t(level)][std::size_t(i)] != keys[std::size_t(level)][std::size_t(i - 1)]) {
                breakLevels_[std::size_t(i)] = level;
                break;
            }
        }
    }

    starts_.assign(std::size_t(groupCount_), std::vector<int>(std::size_t(count)));
    ends_.assign(std::size_t(groupCount_), std::vector<int>(std::size_t(count)));
    for (int level = 0; level < groupCount_; ++level) {
        std::vector<int>& starts = starts_[std::size_t(level)];
        std::vector<int>& ends = ends_[std::size_t(level)];
        for (int i = 0; i < count; ++i)
            starts[std::size_t(i)] = breakLevel(i) <= level ? i : starts[std::size_t(i - 1)];
        for (int i = count - 1; i >= 0; --i)
            ends[std::size_t(i)] = i + 1 < count && breakLevel(i + 1) > level ? ends[std::size_t(i + 1)] : i;
    }
}

int GroupedRows::instanceStart(int level, int row) const
{
    return starts_[std::size_t(level)][std::size_t(row)];
}

int GroupedRows::instanceEnd(int level, int row) const
{
    return ends_[std::size_t(level)][std::size_t(row)];
}

} // namespace kvbzu
