#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvbzu {

// Measures and breaks report texts in millimetres at one fixed resolution, so
// that a report lays out the same whatever the screen or printer. Needs a
// running QGuiApplication (fonts); raises kvbzu::Error without one.
class TextMeasure {
public:
    explicit TextMeasure(const QFont& font);

    double lineHeight() const { return lineHeight_; }
    double ascent() const { return ascent_; }
    // The text's lines: one per paragraph (line breaks in the text), and
    // with `width` set, broken at word boundaries (or inside a word longer
    // than the width) so that each fits it.
    QStringList lines(const QString& text, std::optional<double> width) const;
    // The width one line of text takes when printed.
    double width(const QString& line) const;

private:
    QFont font_;
    double lineHeight_;
    double ascent_;
};

} // namespace kvbzu
