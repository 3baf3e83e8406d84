#include "reports/engine/ReportGroup.h"

namespace kvbzu {

ReportBand& ReportGroup::header(double height)
{
    if (!header_)
        header_.emplace(height);
    return *header_;
}

ReportBand& ReportGroup::footer(double height)
{
    if (!footer_)
        footer_.emplace(height);
    return *footer_;
}

ReportGroup& ReportGroup::keepTogether(bool on)
{
    keepTogether_ = on;
    return *this;
}

// A text's reset on a group is defined with the group: the group's file
// already knows texts (through its bands), so the text's file need not know
// groups.
ReportText& ReportText::resetOn(const ReportGroup& group)
{
    resetLevel_ = group.level();
    return *this;
}

} // namespace kvbzu
