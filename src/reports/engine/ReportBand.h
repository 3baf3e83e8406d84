#pragma once

#include "reports/engine/ReportBox.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLine.h"
#include "reports/engine/ReportText.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <deque>

namespace kvbzu {

// A band of a report: a strip across the page, of a designed height in
// millimetres, holding texts, lines, boxes and images placed in millimetres
// from its top left corner (the left margin). Texts that stretch make it
// taller. Each adding call returns the new element for chained settings;
// elements stay where they are as further ones are added.
class ReportBand {
public:
    explicit ReportBand(double height) : height_(height) {}

    // A fixed text.
    ReportText& text(const QRectF& rect, const QString& text);
    // The value of a field of the band's row.
    ReportText& field(const QRectF& rect, const QString& field);
    // A value computed from the band's row.
    ReportText& expression(const QRectF& rect, ReportExpression value);
    // The sum of a field, or of a value computed per row, over the rows of
    // the band's scope (see ReportText::resetOn). Null when no row had a value.
    ReportText& sum(const QRectF& rect, const QString& field);
    ReportText& sum(const QRectF& rect, ReportExpression value);
    // The page number: %1 is the page, %2 the number of pages.
    ReportText& pageNumber(const QRectF& rect, const QString& pattern = QStringLiteral("Página %1 de %2"));
    // The date (and time) the report was laid out, in a QDateTime format.
    ReportText& printDate(const QRectF& rect, const QString& format = QStringLiteral("dd/MM/yyyy"));
    ReportLine& line(const QPointF& from, const QPointF& to);
    ReportBox& box(const QRectF& rect);
    ReportImage& image(const QRectF& rect, const QImage& image);
    ReportImage& imageField(const QRectF& rect, const QString& field);

    // Prints only when the condition holds for the band's row.
    ReportBand& visibleWhen(ReportCondition condition);

    double height() const { return height_; }
    const std::deque<ReportText>& texts() const { return texts_; }
    const std::deque<ReportLine>& lines() const { return lines_; }
    const std::deque<ReportBox>& boxes() const { return boxes_; }
    const std::deque<ReportImage>& images() const { return images_; }
    bool isVisible(const ReportRow& row) const { return !visible_ || visible_(row); }

private:
    double height_;
    std::deque<ReportText> texts_;
    std::deque<ReportLine> lines_;
    std::deque<ReportBox> boxes_;
    std::deque<ReportImage> images_;
    ReportCondition visible_;
};

} // namespace kvbzu
