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

} // namespace kvbzu
