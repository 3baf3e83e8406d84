#pragma once

#include "reports/engine/BandInstance.h"
#include "reports/engine/ReportBand.h"
#include "reports/engine/TextMeasure.h"

#include <QDateTime>
#include <QFont>
#include <QHash>

#include <functional>
#include <optional>

namespace kvbzu {

// Lays out one band for one row: evaluates its texts, breaks and measures
// them, lets stretching texts make the band taller and moves what lies below
// them down.
class BandLayout {
public:
    // The value of a sum text where the band prints.
    using SumOf = std::function<QVariant(const ReportText&)>;

    BandLayout(const QFont& reportFont, const QDateTime& printedAt);

    // Nothing when the band does not print for the row.
    std::optional<BandInstance> layOut(const ReportBand& band, const ReportRow& row, const SumOf& sumOf);

private:
    const TextMeasure& measure(const QFont& font);
    QString contentOf(const ReportText& text, const ReportRow& row, const SumOf& sumOf) const;

    QFont reportFont_;
    QDateTime printedAt_;
    QHash<QString, TextMeasure> measures_; // by QFont::key()
};

} // namespace kvbzu
