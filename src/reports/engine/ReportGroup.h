#pragma once

#include "reports/engine/ReportBand.h"

#include <optional>

namespace kvbzu {

// A group level of a report: the rows are taken in the order the data gives
// them, and a new instance of the group begins where its key (or the key of
// an outer group) changes. Its header prints before the first row of each
// instance, its footer after the last; both read that row's values.
class ReportGroup {
public:
    // `level` 0 is the outermost group.
    ReportGroup(int level, ReportExpression key) : level_(level), key_(std::move(key)) {}

    // The header band, created with the height the first time.
    ReportBand& header(double height);
    ReportBand& footer(double height);
    // Moves an instance that does not fit the rest of the page to a new page,
    // when the whole instance fits on one page.
    ReportGroup& keepTogether(bool on = true);

    int level() const { return level_; }
    QVariant key(const ReportRow& row) const { return key_(row); }
    const ReportBand* headerBand() const { return header_ ? &*header_ : nullptr; }
    const ReportBand* footerBand() const { return footer_ ? &*footer_ : nullptr; }
    bool keepsTogether() const { return keepTogether_; }

private:
    int level_;
    ReportExpression key_;
    std::optional<ReportBand> header_;
    std::optional<ReportBand> footer_;
    bool keepTogether_ = false;
};

} // namespace kvbzu
