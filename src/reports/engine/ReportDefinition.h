#pragma once

#include "reports/engine/ReportBand.h"
#include "reports/engine/ReportGroup.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <deque>
#include <optional>

namespace kvbzu {

// What a report looks like: the page set-up and the bands. For every page the
// page header prints at the top and the page footer at the bottom; between
// them, for each row, the headers of the groups that begin, the detail band,
// the footers of the groups that end; after the last row the summary. Built
// in code:
//
//   ReportDefinition report(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
//   report.pageHeader(12).text({0, 0, 190, 6}, title).bold().align(Qt::AlignHCenter);
//   ReportGroup& entity = report.group(QStringLiteral("EMPRESA"));
//   entity.footer(6).sum({150, 1, 40, 4}, QStringLiteral("VALOR")).money().align(Qt::AlignRight);
//   report.detail(5).field({0, 0, 150, 4}, QStringLiteral("NOME")).stretch();
class ReportDefinition {
public:
    // Margins in millimetres.
    ReportDefinition(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, const QMarginsF& margins);

    const QPageLayout& pageLayout() const { return pageLayout_; }
    // Width between the margins, in millimetres: the width of every band.
    double bodyWidth() const;

    // The title of the preview window and of the PDF file.
    ReportDefinition& setTitle(const QString& title);
    const QString& title() const { return title_; }
    // The font every text starts from; Arial 9 (or the system's equivalent
    // sans-serif font) by default.
    ReportDefinition& setFont(const QFont& font);
    const QFont& font() const { return font_; }
    // With no rows the report is a single page holding only this message;
    // blank when it is empty (the default).
    ReportDefinition& setNoDataMessage(const QString& message);
    const QString& noDataMessage() const { return noDataMessage_; }

    // The bands, created with the height the first time.
    ReportBand& pageHeader(double height);
    // The page footer keeps its designed height, reserved at the bottom of
    // every page.
    ReportBand& pageFooter(double height);
    ReportBand& detail(double height);
    ReportBand& summary(double height);
    // A new innermost group level, breaking on a field or on a computed key.
    ReportGroup& group(const QString& field);
    ReportGroup& group(ReportExpression key);

    const ReportBand* pageHeaderBand() const { return pageHeader_ ? &*pageHeader_ : nullptr; }
    const ReportBand* pageFooterBand() const { return pageFooter_ ? &*pageFooter_ : nullptr; }
    const ReportBand* detailBand() const { return detail_ ? &*detail_ : nullptr; }
    const ReportBand* summaryBand() const { return summary_ ? &*summary_ : nullptr; }
    const std::deque<ReportGroup>& groups() const { return groups_; }

private:
    static ReportBand& bandOf(std::optional<ReportBand>& band, double height);

    QPageLayout pageLayout_;
    QString title_;
    QFont font_;
    QString noDataMessage_;
    std::optional<ReportBand> pageHeader_;
    std::optional<ReportBand> pageFooter_;
    std::optional<ReportBand> detail_;
    std::optional<ReportBand> summary_;
    std::deque<ReportGroup> groups_;
};

} // namespace kvbzu
