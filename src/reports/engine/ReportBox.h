#pragma once

#include "reports/engine/ReportExpression.h"

#include <QColor>
#include <QRectF>

namespace kvbzu {

// A rectangle of a band (a frame round several elements, a shaded heading),
// in millimetres from the band's top left corner. It lies under the band's
// texts.
class ReportBox {
public:
    explicit ReportBox(const QRectF& rect) : rect_(rect) {}

    // Pen width of the frame in millimetres; 0.2 by default, 0 for none.
    ReportBox& lineWidth(double millimetres)
    {
        lineWidth_ = millimetres;
        return *this;
    }
    ReportBox& fill(const QColor& colour)
    {
        fill_ = colour;
        return *this;
    }
    // The bottom moves down as much as the band grows.
    ReportBox& stretchWithBand(bool on = true)
    {
        stretchWithBand_ = on;
        return *this;
    }
    ReportBox& visibleWhen(ReportCondition condition)
    {
        visible_ = std::move(condition);
        return *this;
    }

    const QRectF& rect() const { return rect_; }
    double lineWidth() const { return lineWidth_; }
    const QColor& fillColour() const { return fill_; }
    bool stretchesWithBand() const { return stretchWithBand_; }
    bool isVisible(const ReportRow& row) const { return !visible_ || visible_(row); }

private:
    QRectF rect_;
    double lineWidth_ = 0.2;
    QColor fill_;
    bool stretchWithBand_ = false;
    ReportCondition visible_;
};

} // namespace kvbzu
