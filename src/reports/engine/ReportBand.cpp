/*
 * Adds elements to a band, each text with its kind and a per-row value function; the deques keep
 * every returned reference valid as further elements are added.
 */
#include "reports/engine/ReportBand.h"

namespace kvbzu {

ReportText& ReportBand::text(const QRectF& rect, const QString& text)
{
    // The text is captured by value, so every row gets the same QVariant.
    return texts_.emplace_back(rect, ReportText::Content::Value, [text](const ReportRow&) { return QVariant(text); });
}

ReportText& ReportBand::field(const QRectF& rect, const QString& field)
{
    // Field and sum texts share fieldValue's per-row lookup; only the Content kind differs.
    return texts_.emplace_back(rect, ReportText::Content::Value, fieldValue(field));
}

ReportText& ReportBand::expression(const QRectF& rect, ReportExpression value)
{
    return texts_.emplace_back(rect, ReportText::Content::Value, std::move(value));
}

ReportText& ReportBand::sum(const QRectF& rect, const QString& field)
{
    return texts_.emplace_back(rect, ReportText::Content::Sum, fieldValue(field));
}

ReportText& ReportBand::sum(const QRectF& rect, ReportExpression value)
{
    return texts_.emplace_back(rect, ReportText::Content::Sum, std::move(value));
}

// Page numbers and print dates have no value function; the pattern or format goes as the fourth
// argument.
ReportText& ReportBand::pageNumber(const QRectF& rect, const QString& pattern)
{
    return texts_.emplace_back(rect, ReportText::Content::PageNumber, ReportExpression(), pattern);
}

ReportText& ReportBand::printDate(const QRectF& rect, const QString& format)
{
    return texts_.emplace_back(rect, ReportText::Content::PrintDate, ReportExpression(), format);
}

ReportLine& ReportBand::line(const QPointF& from, const QPointF& to)
{
    return lines_.emplace_back(QLineF(from, to));
}

ReportBox& ReportBand::box(const QRectF& rect)
{
    return boxes_.emplace_back(rect);
}

ReportImage& ReportBand::image(const QRectF& rect, const QImage& image)
{
    // The lambda holds its own QImage, so the caller's image need not outlive the band.
    return images_.emplace_back(rect, [image](const ReportRow&) { return QVariant(image); });
}

ReportImage& ReportBand::imageField(const QRectF& rect, const QString& field)
{
    return images_.emplace_back(rect, fieldValue(field));
}

ReportBand& ReportBand::visibleWhen(ReportCondition condition)
{
    // A later call replaces the earlier condition; conditions do not combine.
    visible_ = std::move(condition);
    return *this;
}

} // namespace kvbzu
