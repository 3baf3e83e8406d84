#pragma once

#include "reports/engine/ReportExpression.h"

#include <QImage>
#include <QRectF>

namespace kvbzu {

// A picture of a band (the client's logo), fixed or read from a field that
// holds an image or its encoded bytes; drawn as large as fits the rectangle
// (millimetres from the band's top left corner) keeping its proportions,
// centred.
class ReportImage {
public:
    ReportImage(const QRectF& rect, ReportExpression value) : rect_(rect), value_(std::move(value)) {}

    ReportImage& visibleWhen(ReportCondition condition)
    {
        visible_ = std::move(condition);
        return *this;
    }

    const QRectF& rect() const { return rect_; }
    // The picture for the band's row; a null image when there is none.
    QImage image(const ReportRow& row) const;
    bool isVisible(const ReportRow& row) const { return !visible_ || visible_(row); }

private:
    QRectF rect_;
    ReportExpression value_;
    ReportCondition visible_;
};

} // namespace kvbzu
