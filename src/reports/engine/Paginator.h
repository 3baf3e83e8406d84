#pragma once

#include "reports/engine/BandInstance.h"
#include "reports/engine/BandLayout.h"
#include "reports/engine/GroupedRows.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/RowSums.h"

#include <QList>

namespace kvbzu {

// Places laid-out bands one below the other on pages: starts a page with the
// page header when a band does not fit (or when a group kept together would
// not), reserves the page footer's height at the bottom, cuts a band taller
// than a whole page across pages, and fills in "page N of M" once the page
// count is known.
class Paginator {
public:
    Paginator(const ReportDefinition& report, const GroupedRows& rows, BandLayout& bands, RowSums& sums);

    void place(BandInstance band);
    // Closes the last page and returns the pages.
    QList<ReportPage> finish();

private:
    struct PageNumberText {
        int page;
        int text;
        QString pattern;
    };

    void startPage(int row);
    void closePage();
    void newPage(int row);
    // Puts a body band at the cursor.
    void put(BandInstance& band);
    void addToPage(BandInstance& band, double top);
    // Page headers and footers sum the rows printed so far.
    BandLayout::SumOf runningSums();

    const ReportDefinition& report_;
    const GroupedRows& rows_;
    BandLayout& bands_;
    RowSums& sums_;
    double left_;
    double top_;
    double bottom_; // paper height minus the bottom margin
    double footerHeight_;

    QList<ReportPage> pages_;
    QList<PageNumberText> pageNumbers_;
    double cursor_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    bool pageHasBody_ = false;
    int pageRow_ = -1;        // the last row shown on the page
    int printedThrough_ = -1; // the last detail row placed
};

} // namespace kvbzu
