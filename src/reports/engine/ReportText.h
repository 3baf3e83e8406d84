#pragma once

#include "reports/engine/ReportExpression.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

namespace kvbzu {

class ReportGroup;

// A text of a band: fixed, a field or expression of the band's row, a sum over
// rows, the page number ("page N of M") or the print date; with its font,
// alignment, frame and wrapping. The rectangle is in millimetres from the
// band's top left corner. Setters return the text, so that a band reads as a
// list of chained calls.
class ReportText {
public:
    enum class Content { Value, Sum, PageNumber, PrintDate };

    // `value` gives the text's value (Value) or the value each row adds
    // (Sum); `pattern` is the page number pattern with %1 (page) and %2 (page
    // count), or the date format.
    ReportText(const QRectF& rect, Content content, ReportExpression value, QString pattern = {});

    // The font is the report's font with these changes.
    ReportText& size(double points);
    ReportText& bold(bool on = true);
    ReportText& italic(bool on = true);
    ReportText& family(const QString& family);
    // Horizontal (left, right, centre) and vertical (top, centre, bottom)
    // alignment in the rectangle; left and top by default.
    ReportText& align(Qt::Alignment alignment);
    // A rectangle drawn round the text, which keeps a small distance from it.
    ReportText& frame(bool on = true);
    // Breaks the text into lines at word boundaries within the width; lines
    // beyond the height are cut off.
    ReportText& wordWrap(bool on = true);
    // Word-wraps and makes the band as much taller as the lines need; what
    // lies below the text in the band moves down with it.
    ReportText& stretch(bool on = true);
    // How the value prints; by default texts as they are, dates as
    // dd/MM/yyyy, numbers with a decimal comma.
    ReportText& format(ReportFormat format);
    // The money format "#,0.00;-#,0.00" (see formatMoney).
    ReportText& money();
    // Prints only when the condition holds for the band's row.
    ReportText& visibleWhen(ReportCondition condition);
    // Sums: only rows that meet the condition count.
    ReportText& onlyRows(ReportCondition condition);
    // Sums: start again with each instance of the group. Without it, a sum in
    // a group header or footer covers the rows of that group, and elsewhere
    // all rows from the first.
    ReportText& resetOn(const ReportGroup& group);

    const QRectF& rect() const { return rect_; }
    Content content() const { return content_; }
    const ReportExpression& value() const { return value_; }
    const QString& pattern() const { return pattern_; }
    QFont font(const QFont& reportFont) const;
    Qt::Alignment alignment() const { return alignment_; }
    bool hasFrame() const { return frame_; }
    bool wraps() const { return wordWrap_ || stretch_; }
    bool stretches() const { return stretch_; }
    // The value as it prints.
    QString display(const QVariant& value) const;
    bool isVisible(const ReportRow& row) const { return !visible_ || visible_(row); }
    bool countsRow(const ReportRow& row) const { return !onlyRows_ || onlyRows_(row); }
    // Level of the group the sum restarts with, or -1 when it follows its band.
    int resetLevel() const { return resetLevel_; }

private:
    QRectF rect_;
    Content content_;
    ReportExpression value_;
    QString pattern_;
    std::optional<double> points_;
    bool bold_ = false;
    bool italic_ = false;
    QString family_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool frame_ = false;
    bool wordWrap_ = false;
    bool stretch_ = false;
    ReportFormat format_;
    ReportCondition visible_;
    ReportCondition onlyRows_;
    int resetLevel_ = -1;
};

} // namespace kvbzu
