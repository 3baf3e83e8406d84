/*
 * Answers sum texts from prefix sums: the first request for a text walks all rows once and keeps,
 * keyed by the text's address, the total and number of values before each row. A sum over rows
 * from through is then the difference of two entries.
 */
#include "reports/engine/RowSums.h"

#include "util/Error.h"

namespace kvbzu {

QVariant RowSums::sum(const ReportText& sum, int bandLevel, int through)
{
    if (through < 0)
        return {};
    // Scope: the reset group if set, else the band's level; -1 means from the first row.
    const int level = sum.resetLevel() >= 0 ? sum.resetLevel() : bandLevel;
    if (level >= rows_.groupCount())
        throw Error(QStringLiteral("Um total do relatório se refere a um grupo que o relatório não tem."));
    const int from = level >= 0 ? rows_.instanceStart(level, through) : 0;

    const Running& running = runningOf(sum);
    // Entry i covers rows before i, so rows 2 to 4 take totals[5] - totals[2]. Equal counts mean
    // no row in scope added a value, which gives null rather than zero.
    if (running.counts[std::size_t(through) + 1] == running.counts[std::size_t(from)])
        return {};
    Money total = running.totals[std::size_t(through) + 1];
    total -= running.totals[std::size_t(from)];
    return QVariant::fromValue(total);
}

const RowSums::Running& RowSums::runningOf(const ReportText& sum)
{
    auto found = running_.find(&sum);
    if (found != running_.end())
        return found->second;

    Running running;
    running.totals.reserve(std::size_t(rows_.size()) + 1);
    running.counts.reserve(std::size_t(rows_.size()) + 1);
    running.totals.push_back(Money());
    running.counts.push_back(0);
    for (int index = 0; index < rows_.size(); ++index) {
        Money total = running.totals.back();
        int count = running.counts.back();
        const ReportRow& row = rows_.row(index);
        if (sum.countsRow(row)) {
            // Rows not counted, or whose value Money::parse rejects, change neither total nor
            // count.
            if (const std::optional<Money> value = Money::parse(sum.value()(row))) {
                total += *value;
                ++count;
            }
        }
        running.totals.push_back(total);
        running.counts.push_back(count);
    }
    // The reference stays valid as more texts are added, since unordered_map keeps elements in
    // place on rehash.
    return running_.emplace(&sum, std::move(running)).first->second;
}

} // namespace kvbzu
