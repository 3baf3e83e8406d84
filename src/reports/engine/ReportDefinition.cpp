/*
 * Holds a report's page set-up, font and band slots; each band is created on its first request,
 * and groups take their level from the order they are added.
 */
#include "reports/engine/ReportDefinition.h"

namespace kvbzu {

namespace {

QFont defaultReportFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    return font;
}

} // namespace

ReportDefinition::ReportDefinition(QPageSize::PageSizeId size, QPageLayout::Orientation orientation,
                                   const QMarginsF& margins)
    : pageLayout_(QPageSize(size), orientation, margins, QPageLayout::Millimeter), font_(defaultReportFont())
{
}

double ReportDefinition::bodyWidth() const
{
    return pageLayout_.paintRect(QPageLayout::Millimeter).width();
}

ReportDefinition& ReportDefinition::setTitle(const QString& title)
{
    title_ = title;
    return *this;
}

ReportDefinition& ReportDefinition::setFont(const QFont& font)
{
    font_ = font;
    return *this;
}

ReportDefinition& ReportDefinition::setNoDataMessage(const QString& message)
{
    noDataMessage_ = message;
    return *this;
}

ReportBand& ReportDefinition::bandOf(std::optional<ReportBand>& band, double height)
{
    // Only the first call's height counts: detail(5) and then detail(8) keep a 5 mm band.
    if (!band)
        band.emplace(height);
    return *band;
}

ReportBand& ReportDefinition::pageHeader(double height)
{
    return bandOf(pageHeader_, height);
}

ReportBand& ReportDefinition::pageFooter(double height)
{
    return bandOf(pageFooter_, height);
}

ReportBand& ReportDefinition::detail(double height)
{
    return bandOf(detail_, height);
}

ReportBand& ReportDefinition::summary(double height)
{
    return bandOf(summary_, height);
}

ReportGroup& ReportDefinition::group(const QString& field)
{
    return group(fieldValue(field));
}

ReportGroup& ReportDefinition::group(ReportExpression key)
{
    // The level is the count so far, so the first group is level 0, the outermost; GroupedRows
    // indexes its key tables by this level.
    return groups_.emplace_back(int(groups_.size()), std::move(key));
}

} // namespace kvbzu
