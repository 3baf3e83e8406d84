#pragma once

#include "reports/engine/ReportExpression.h"

#include <QLineF>

namespace kvbzu {

// A straight line (a rule) of a band, in millimetres from the band's top left
// corner.
class ReportLine {
public:
    explicit ReportLine(const QLineF& line) : line_(line) {}

    // Pen width in millimetres; 0.2 by default.
    ReportLine& width(double millimetres)
    {
        width_ = millimetres;
        return *this;
    }
    // The lower end moves down as much as the band grows (column rules of a
    // table whose cells stretch).
    ReportLine& stretchWithBand(bool on = true)
    {
        stretchWithBand_ = on;
        return *this;
    }
    ReportLine& visibleWhen(ReportCondition condition)
    {
        visible_ = std::move(condition);
        return *this;
    }

    const QLineF& line() const { return line_; }
    double width() const { return width_; }
    bool stretchesWithBand() const { return stretchWithBand_; }
    bool isVisible(const ReportRow& row) const { return !visible_ || visible_(row); }

private:
    QLineF line_;
    double width_ = 0.2;
    bool stretchWithBand_ = false;
    ReportCondition visible_;
};

} // namespace kvbzu
