/*
 * Fills pages in order as bands arrive. Each page opens with the page header and closes with the
 * footer anchored to the bottom, both summed over the detail rows placed so far. Page-number texts
 * are recorded by position and filled in by finish(), called once after the last place().
 */
#include "reports/engine/Paginator.h"

#include <algorithm>

namespace kvbzu {

namespace {
constexpr double kTolerance = 1e-6;
} // namespace

Paginator::Paginator(const ReportDefinition& report, const GroupedRows& rows, BandLayout& bands, RowSums& sums)
    : report_(report), rows_(rows), bands_(bands), sums_(sums)
{
    const QPageLayout& layout = report.pageLayout();
    // paintRect is the paper less its margins, so left_ and top_ are where band coordinates start.
    const QRectF body = layout.paintRect(QPageLayout::Millimeter);
    left_ = body.left();
    top_ = body.top();
    bottom_ = body.bottom();
    footerHeight_ = report.pageFooterBand() ? report.pageFooterBand()->height() : 0;
}

void Paginator::place(BandInstance band)
{
    if (pages_.isEmpty())
        startPage(band.row);
    for (double groupHeight : band.keepTogetherHeights) {
        // kTolerance absorbs rounding in summed heights so an exact fit stays on the page.
        const bool fitsHere = groupHeight <= bodyBottom_ - cursor_ + kTolerance;
        const bool fitsOnAPage = groupHeight <= bodyBottom_ - bodyTop_ + kTolerance;
        // A group taller than a whole page, or one on a page with no body yet, stays where it is,
        // as a new page would not help.
        if (pageHasBody_ && !fitsHere && fitsOnAPage) {
            newPage(band.row);
            break;
        }
    }
    while (band.height > bodyBottom_ - cursor_ + kTolerance) {
        if (pageHasBody_) {
            newPage(band.row);
            continue;
        }
        // Only a band on a page with no body yet is cut: the part that fits stays and the rest
        // goes on the next page.
        std::optional<BandInstance> rest = band.splitAt(bodyBottom_ - cursor_);
        if (!rest)
            break; // nothing of it fits even on an empty page: it runs over the bottom
        put(band);
        newPage(rest->row);
        band = std::move(*rest);
    }
    put(band);
}

QList<ReportPage> Paginator::finish()
{
    if (!pages_.isEmpty())
        closePage();
    const int count = int(pages_.size());
    for (const PageNumberText& number : pageNumbers_)
        pages_[number.page].texts[number.text].lines = {number.pattern.arg(number.page + 1).arg(count)};
    return pages_;
}

void Paginator::startPage(int row)
{
    pages_.append(ReportPage());
    pageHasBody_ = false;
    pageRow_ = row;
    cursor_ = top_;
    if (const ReportBand* header = report_.pageHeaderBand()) {
        if (std::optional<BandInstance> band = bands_.layOut(*header, rows_.row(row), runningSums())) {
            addToPage(*band, cursor_);
            cursor_ += band->height;
        }
    }
    bodyTop_ = cursor_;
    // The footer's designed height is reserved even when the footer does not print.
    bodyBottom_ = bottom_ - footerHeight_;
}

void Paginator::closePage()
{
    const ReportBand* footer = report_.pageFooterBand();
    if (!footer)
        return;
    if (std::optional<BandInstance> band = bands_.layOut(*footer, rows_.row(pageRow_), runningSums()))
        addToPage(*band, bottom_ - band->height);
}

void Paginator::newPage(int row)
{
    closePage();
    startPage(row);
}

void Paginator::put(BandInstance& band)
{
    addToPage(band, cursor_);
    cursor_ += band.height;
    pageHasBody_ = true;
    pageRow_ = band.row;
    printedThrough_ = std::max(printedThrough_, band.detailRow);
}

void Paginator::addToPage(BandInstance& band, double top)
{
    band.moveBy(left_, top);
    ReportPage& page = pages_.last();
    for (const BandInstance::Text& text : band.texts) {
        if (!text.pageNumberPattern.isEmpty())
            pageNumbers_.append({int(pages_.size()) - 1, int(page.texts.size()), text.pageNumberPattern});
        page.texts << text.placed;
    }
    page.lines << band.lines;
    page.boxes << band.boxes;
    page.images << band.images;
}

BandLayout::SumOf Paginator::runningSums()
{
    // The lambda reads printedThrough_ at each call, so a footer sums up to the last detail row on
    // its page.
    return [this](const ReportText& sum) { return sums_.sum(sum, -1, printedThrough_); };
}

} // namespace kvbzu
