/*
 * Lays out Annex IV from computed annex data. The receipts and expenditure rows are merged by
 * position into one list of report lines whose fields carry an R_ or D_ prefix, and the detail
 * band prints each prefix's columns on its own half of the page. The page header repeats the
 * shaded side heading and the column captions on each half. The summary prints the four totals
 * from data.totals in a boxed TOTAL line split at the centre.
 */
#include "annexes/AnnexFrame.h"
#include "annexes/FinancialStatement.h"

#include <QColor>

namespace kvbzu {

namespace {

const QColor kHeadingShade(230, 230, 230);

// The columns of one side, from the side's left edge, in millimetres.
constexpr double kTitleWidth = 55;
// A side's columns take 55 + 2 × 23 = 101 mm from its left edge. Each field is 1 mm narrower than
// its column, which leaves a gap between columns.
constexpr double kValueWidth = 23;

// The two sides printed next to each other: line i carries the i-th
// receipts row (R_ fields) and the i-th expenditure row (D_ fields).
QList<QVariantMap> sideBySide(const AnnexData& data)
{
    const QList<AnnexRow> receipts = data.rowsOf(QStringLiteral("qrReceita"));
    const QList<AnnexRow> expenditure = data.rowsOf(QStringLiteral("qrDespesa"));
    QList<QVariantMap> lines;
    // The line count is that of the longer side: 3 receipts rows and 5 expenditure rows give 5
    // lines, and the last 2 carry D_ keys only.
    for (qsizetype i = 0; i < std::max(receipts.size(), expenditure.size()); ++i) {
        QVariantMap line;
        // Each field is copied under its prefixed name, so Nome_Conta becomes R_Nome_Conta or
        // D_Nome_Conta and the two sides never collide in one map.
        const auto add = [&line](const QString& prefix, const AnnexRow& row) {
            const QVariantMap fields = AnnexFrame::reportRow(row);
            for (auto it = fields.begin(); it != fields.end(); ++it)
                line.insert(prefix + it.key(), it.value());
        };
        if (i < receipts.size())
            add(QStringLiteral("R_"), receipts.at(i));
        if (i < expenditure.size())
            add(QStringLiteral("D_"), expenditure.at(i));
        lines << line;
    }
    return lines;
}

void sideColumns(ReportBand& detail, double left, const QString& prefix)
{
    const QString title = prefix + QStringLiteral("TITULO");
    // Every field is laid out twice at the same place, bold for title rows and plain otherwise,
    // and the two visibility tests are complementary so one copy prints. A line past the end of a
    // side has no TITULO and takes the plain copy.
    const auto isTitle = [title](const ReportRow& row) { return row.text(title) == u"S"; };
    const auto isDetail = [title](const ReportRow& row) { return row.text(title) != u"S"; };
    detail.field({left + 1, 0, kTitleWidth - 1, 4}, prefix + QStringLiteral("Nome_Conta")).size(7).bold().visibleWhen(isTitle);
    detail.field({left + 1, 0, kTitleWidth - 1, 4}, prefix + QStringLiteral("Nome_Conta")).size(7).visibleWhen(isDetail);
    for (int column = 0; column < 2; ++column) {
        const QRectF rect(left + kTitleWidth + column * kValueWidth, 0, kValueWidth - 1, 4);
        // Only Valor2, under Mes R$, and Valor3, under Até o Mês R$, are printed.
        const QString field = prefix + (column == 0 ? QStringLiteral("Valor2") : QStringLiteral("Valor3"));
        detail.field(rect, field).money().size(7).bold().align(Qt::AlignRight).visibleWhen(isTitle);
        detail.field(rect, field).money().size(7).align(Qt::AlignRight).visibleWhen(isDetail);
    }
}

} // namespace

ReportDocument layOutAnnexIV(const AnnexData& data)
{
    AnnexFrame frame(data);
    const double width = frame.width();
    const double half = width / 2;

    ReportBand& header = frame.pageHeader(12);
    const double top = frame.headingTop();
    for (int side = 0; side < 2; ++side) {
        const double left = side * half;
        header.box({left, top, half, 5}).fill(kHeadingShade);
        header.text({left, top, half, 5}, side == 0 ? QStringLiteral("RECEITA") : QStringLiteral("DESPESA"))
            .bold()
            .size(8)
            .align(Qt::AlignCenter);
        header.box({left, top + 5, half, 5});
        header.text({left + 1, top + 5, kTitleWidth - 1, 5}, QStringLiteral("Títulos")).bold().size(7).align(Qt::AlignVCenter);
        header.text({left + kTitleWidth, top + 5, kValueWidth - 1, 5}, QStringLiteral("Mes R$"))
            .bold()
            .size(7)
            .align(Qt::AlignRight | Qt::AlignVCenter);
        header.text({left + kTitleWidth + kValueWidth, top + 5, kValueWidth - 1, 5}, QStringLiteral("Até o Mês R$"))
            .bold()
            .size(7)
            .align(Qt::AlignRight | Qt::AlignVCenter);
    }

    ReportBand& detail = frame.definition().detail(4);
    sideColumns(detail, 0, QStringLiteral("R_"));
    sideColumns(detail, half, QStringLiteral("D_"));
    // A 0.2 rule at the centre of each 4 mm detail line draws the divider between the two sides.
    detail.line({half, 0}, {half, 4}).width(0.2);

    ReportBand& summary = frame.summary(7);
    summary.box({0, 1, width, 5.5});
    summary.line({half, 1}, {half, 6.5}).width(0.2);
    // Read by side * 2 + column. Side 0 gives pprecmes, then ppLabel14; side 1 gives ppdesmes,
    // then ppLabel15. The month total comes first in each pair.
    const QStringList totals{QStringLiteral("pprecmes"), QStringLiteral("ppLabel14"), QStringLiteral("ppdesmes"),
                             QStringLiteral("ppLabel15")};
    for (int side = 0; side < 2; ++side) {
        const double left = side * half;
        summary.text({left + 1, 1, kTitleWidth - 1, 5.5}, QStringLiteral("TOTAL")).bold().size(8).align(Qt::AlignVCenter);
        for (int column = 0; column < 2; ++column) {
            const QVariant total = data.totals.value(totals.at(side * 2 + column));
            summary.text({left + kTitleWidth + column * kValueWidth, 1, kValueWidth - 1, 5.5},
                         AnnexFrame::formatTotal(total))
                .bold()
                .size(7)
                .align(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    return frame.layOut(sideBySide(data));
}

} // namespace kvbzu
