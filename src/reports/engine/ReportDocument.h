#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kvbzu {

// The parts of a laid-out page, positioned in millimetres from the top left
// corner of the paper.

// Text lines already broken, drawn from the top of `rect`, one every
// `lineHeight`, aligned horizontally in it and clipped to its width.
struct PlacedText {
    QRectF rect;
    QStringList lines;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    double lineHeight = 0;
    double ascent = 0; // from the top of a line to its baseline
    QString text() const { return lines.join(u'\n'); }
};

struct PlacedLine {
    QLineF line;
    double width = 0;
};

struct PlacedBox {
    QRectF rect;
    double lineWidth = 0; // 0: no frame
    QColor fill;          // invalid: not filled
};

struct PlacedImage {
    QRectF rect;
    QImage image;
};

// One page; drawn boxes first, then images, lines and texts.
struct ReportPage {
    QList<PlacedBox> boxes;
    QList<PlacedImage> images;
    QList<PlacedLine> lines;
    QList<PlacedText> texts;

    bool isBlank() const { return boxes.isEmpty() && images.isEmpty() && lines.isEmpty() && texts.isEmpty(); }
};

// A report laid out into pages, ready for the preview, the printer or a PDF
// file.
struct ReportDocument {
    QPageLayout pageLayout;
    QString title;
    QList<ReportPage> pages;
};

} // namespace kvbzu
