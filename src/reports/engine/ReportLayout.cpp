/*
 * Lays a report out in three stages: readRows copies every data-source row into ReportRows that
 * share one field list, BodySequence walks the grouped rows and emits header, detail, footer and
 * summary band instances in print order, and the Paginator places those instances onto pages.
 * BandLayout measures each band for its row, and RowSums gives the sum texts their values by group
 * level and last row. A keep-together group appends its total height to the keepTogetherHeights of
 * its first band instance. Without rows, only the no-data page is built.
 */
#include "reports/engine/ReportLayout.h"

#include "reports/engine/BandLayout.h"
#include "reports/engine/GroupedRows.h"
#include "reports/engine/Paginator.h"
#include "reports/engine/RowSums.h"

#include <vector>

namespace kvbzu {

namespace {

// The field list is read once and shared by every row, and values are taken in that list's order,
// so a value's position matches Fields::indexOf. open() is called before the first next().
std::vector<ReportRow> readRows(ReportDataSource& data)
{
    const auto fields = std::make_shared<const ReportRow::Fields>(data.fieldNames());
    std::vector<ReportRow> rows;
    data.open();
    while (data.next()) {
        QList<QVariant> values;
        for (const QString& name : fields->names())
            values << data.value(name);
        rows.emplace_back(fields, values);
    }
    return rows;
}

// The bands of the report body in print order, each laid out for its row.
class BodySequence {
public:
    // groupStarts_ has one entry per group level, overwritten each time that level opens.
    BodySequence(const ReportDefinition& report, const GroupedRows& rows, BandLayout& bands, RowSums& sums)
        : report_(report), rows_(rows), bands_(bands), sums_(sums), groupStarts_(std::size_t(rows.groupCount()))
    {
    }

    // For each row, the groups from the innermost down to the row's break level are closed with
    // the previous row, then opened again from the break level inward, so footers print innermost
    // first and headers outermost first. With two groups, break level 0 closes levels 1 and 0 and
    // opens 0 and 1; break level 1 closes and opens only level 1; a break level equal to the group
    // count does neither.
    std::vector<BandInstance> build()
    {
        const int groupCount = rows_.groupCount();
        for (int row = 0; row < rows_.size(); ++row) {
            const int breakLevel = rows_.breakLevel(row);
            if (row > 0)
                for (int level = groupCount - 1; level >= breakLevel; --level)
                    closeGroup(level, row - 1);
            for (int level = breakLevel; level < groupCount; ++level)
                openGroup(level, row);
            if (const ReportBand* detail = report_.detailBand())
                add(*detail, row, row, -1, row);
        }
        // After the last row, every group is closed with it, innermost first.
        for (int level = groupCount - 1; level >= 0; --level)
            closeGroup(level, rows_.size() - 1);
        // The summary is laid out for the last row at level -1, so its sums cover all rows unless
        // they restart with a group.
        if (const ReportBand* summary = report_.summaryBand())
            add(*summary, rows_.size() - 1, rows_.size() - 1, -1, -1);
        return std::move(sequence_);
    }

private:
    // The start is recorded before the header is added, so the keep-together height includes the
    // header. The header's sums run through instanceEnd, so a header can show its instance's
    // totals.
    void openGroup(int level, int row)
    {
        groupStarts_[std::size_t(level)] = sequence_.size();
        if (const ReportBand* header = group(level).headerBand())
            add(*header, row, rows_.instanceEnd(level, row), level, -1);
    }

    // The footer reads the instance's last row and sums through it. For keep-together, every band
    // from the instance's first through the footer is added up; no band laid out since opening
    // means nothing to record. Nested keep-together groups can append to the same first band.
    void closeGroup(int level, int lastRow)
    {
        if (const ReportBand* footer = group(level).footerBand())
            add(*footer, lastRow, lastRow, level, -1);
        const std::size_t first = groupStarts_[std::size_t(level)];
        if (!group(level).keepsTogether() || first >= sequence_.size())
            return;
        double height = 0;
        for (std::size_t i = first; i < sequence_.size(); ++i)
            height += sequence_[i].height;
        sequence_[first].keepTogetherHeights << height;
    }

    // Lays the band out for `row`; its sums count the rows up to `sumThrough`
    // in the scope of `level`.
    void add(const ReportBand& band, int row, int sumThrough, int level, int detailRow)
    {
        const BandLayout::SumOf sums = [&](const ReportText& sum) {
            return sums_.sum(sum, level, sumThrough);
        };
        // A band that layOut returns nothing for is left out of the sequence.
        if (std::optional<BandInstance> instance = bands_.layOut(band, rows_.row(row), sums)) {
            instance->row = row;
            // detailRow is the row only for detail bands; headers, footers and the summary pass
            // -1.
            instance->detailRow = detailRow;
            sequence_.push_back(std::move(*instance));
        }
    }

    const ReportGroup& group(int level) const { return report_.groups()[std::size_t(level)]; }

    const ReportDefinition& report_;
    const GroupedRows& rows_;
    BandLayout& bands_;
    RowSums& sums_;
    std::vector<std::size_t> groupStarts_; // first band of each open group
    std::vector<BandInstance> sequence_;
};

// The message is a one-off 10 mm band, bold, 11 pt, centred across the printable width and
// wrapped; its texts are then moved from band coordinates to the paper by the paint rectangle's
// top-left corner. An empty message gives a blank page.
ReportPage noDataPage(const ReportDefinition& report, BandLayout& bands)
{
    ReportPage page;
    if (report.noDataMessage().isEmpty())
        return page;
    const QRectF body = report.pageLayout().paintRect(QPageLayout::Millimeter);
    ReportBand message(10);
    message.text(QRectF(0, 0, body.width(), 10), report.noDataMessage())
        .bold()
        .size(11)
        .align(Qt::AlignHCenter)
        .wordWrap();
    // The row has no fields and every sum gives null, so only fixed text can print here.
    std::optional<BandInstance> band = bands.layOut(message, ReportRow(), [](const ReportText&) { return QVariant(); });
    band->moveBy(body.left(), body.top());
    for (const BandInstance::Text& text : band->texts)
        page.texts << text.placed;
    return page;
}

} // namespace

// The document always gets at least one page: the no-data page without rows, a blank page when the
// paginator returns none.
ReportDocument layOutReport(const ReportDefinition& report, ReportDataSource& data, const QDateTime& printedAt)
{
    ReportDocument document{report.pageLayout(), report.title(), {}};
    BandLayout bands(report.font(), printedAt);
    GroupedRows rows(report, readRows(data));
    if (rows.size() == 0) {
        document.pages << noDataPage(report, bands);
        return document;
    }
    RowSums sums(rows);
    Paginator paginator(report, rows, bands, sums);
    for (BandInstance& band : BodySequence(report, rows, bands, sums).build())
        paginator.place(std::move(band));
    document.pages = paginator.finish();
    if (document.pages.isEmpty())
        document.pages << ReportPage();
    return document;
}

} // namespace kvbzu
