#pragma once

#include "reports/engine/ReportDocument.h"
#include "reports/engine/TextMeasure.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kvbzu::test {

// The texts of a page line by line, top to bottom: the texts whose tops lie
// within a tenth of a millimetre form one line, left to right, joined by " | ".
inline QStringList pageLines(const ReportPage& page)
{
    QList<PlacedText> texts = page.texts;
    std::sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
        const bool sameLine = std::abs(a.rect.top() - b.rect.top()) <= 0.1;
        return sameLine ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
    });
    QStringList lines;
    double lineTop = -1;
    for (const PlacedText& text : texts) {
        if (lines.isEmpty() || std::abs(text.rect.top() - lineTop) > 0.1) {
            lines << text.text();
            lineTop = text.rect.top();
        } else {
            lines.last() += QStringLiteral(" | ") + text.text();
        }
    }
    return lines;
}

// The first text of the page whose lines joined are `text`; null when none.
inline const PlacedText* findText(const ReportPage& page, const QString& text)
{
    for (const PlacedText& placed : page.texts)
        if (placed.text() == text)
            return &placed;
    return nullptr;
}

// Where a text's ink lies across the page: from the leftmost start of its
// lines to the rightmost end, placed in its rectangle as the painter aligns
// and clips them.
struct PrintedSpan {
    double left = 0;
    double right = 0;
};

inline PrintedSpan printedSpan(const PlacedText& text)
{
    const TextMeasure measure(text.font);
    PrintedSpan span{text.rect.right(), text.rect.left()};
    for (const QString& line : text.lines) {
        const double width = measure.width(line);
        double left = text.rect.left();
        if (text.alignment & Qt::AlignRight)
            left = text.rect.right() - width;
        else if (text.alignment & Qt::AlignHCenter)
            left = text.rect.left() + (text.rect.width() - width) / 2;
        span.left = std::min(span.left, left);
        span.right = std::max(span.right, left + width);
    }
    // The painter clips a text to the width of its rectangle.
    span.left = std::max(span.left, text.rect.left());
    span.right = std::min(span.right, text.rect.right());
    return span;
}

} // namespace kvbzu::test
