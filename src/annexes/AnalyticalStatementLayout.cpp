/*
 * Lays out Annex III in the shared annex frame. The page header holds a two-tier boxed heading.
 * One detail band shows code, title, entity and six amounts, and a footer on the ORDEM group
 * totals each system. Headings, fields and sums are placed by column index through kAmounts, so
 * its names and order must match the fields the statement sets on its detail rows.
 */
#include "annexes/AnalyticalStatement.h"
#include "annexes/AnnexFrame.h"

namespace kvbzu {

namespace {

// Columns in millimetres from the left margin.
constexpr double kCodeWidth = 14;
constexpr double kTitleWidth = 57;
constexpr double kEntityWidth = 8;
constexpr double kAmountWidth = 20.7;
// The amounts start at 14 + 57 + 8 = 79 mm, and column c starts at 79 + c × 20.7. The sixth column
// therefore ends at 79 + 6 × 20.7 = 203.2 mm.
constexpr double kAmountsLeft = kCodeWidth + kTitleWidth + kEntityWidth;

const QStringList kAmounts{QStringLiteral("DEVANT"), QStringLiteral("CREANT"), QStringLiteral("DEVMOV"),
                           QStringLiteral("CREMOV"), QStringLiteral("DEVSAL"), QStringLiteral("CRESAL")};

double amountLeft(int column) { return kAmountsLeft + column * kAmountWidth; }

void headings(ReportBand& header, double top)
{
    const auto heading = [&header](const QRectF& rect, const QString& text) {
        header.box(rect);
        header.text(rect, text).bold().size(6.5).align(Qt::AlignCenter);
    };
    // The upper tier spans code, title and entity under one label. The lower tier starts 4 mm
    // below it.
    heading({0, top, kCodeWidth + kTitleWidth + kEntityWidth, 4}, QStringLiteral("Contas"));
    heading({0, top + 4, kCodeWidth, 4}, QStringLiteral("Código"));
    heading({kCodeWidth, top + 4, kTitleWidth, 4}, QStringLiteral("Nome da Conta"));
    heading({kCodeWidth + kTitleWidth, top + 4, kEntityWidth, 4}, QStringLiteral("Ent."));
    const QStringList groups{QStringLiteral("Saldos Anteriores"), QStringLiteral("Movimento"),
                             QStringLiteral("Saldos Atuais")};
    const QStringList columns{QStringLiteral("Devedores"), QStringLiteral("Credores"), QStringLiteral("Débito"),
                              QStringLiteral("Crédito"), QStringLiteral("Devedores"), QStringLiteral("Credores")};
    // Group g spans columns 2g and 2g+1; for example, "Movimento" spans DEVMOV and CREMOV.
    for (int g = 0; g < 3; ++g)
        heading({amountLeft(g * 2), top, 2 * kAmountWidth, 4}, groups.at(g));
    for (int c = 0; c < 6; ++c)
        heading({amountLeft(c), top + 4, kAmountWidth, 4}, columns.at(c));
}

} // namespace

ReportDocument layOutAnnexIII(const AnnexData& data)
{
    AnnexPageSetup setup;
    setup.linkLabel = QStringLiteral("ppvinc");
    AnnexFrame frame(data, setup);

    ReportBand& header = frame.pageHeader(9);
    headings(header, frame.headingTop());

    ReportBand& detail = frame.definition().detail(3.6);
    // Each field starts 0.5 mm inside its column. The entity field is right-aligned and ends 0.5
    // mm before the first amount column.
    detail.field({0.5, 0, kCodeWidth - 0.5, 3.6}, QStringLiteral("BALCO")).size(6.5);
    detail.field({kCodeWidth + 0.5, 0, kTitleWidth - 0.5, 3.6}, QStringLiteral("NOME_CONTA")).size(6.5);
    detail.field({kCodeWidth + kTitleWidth, 0, kEntityWidth - 0.5, 3.6}, QStringLiteral("EMPRESA"))
        .size(6.5)
        .align(Qt::AlignRight);
    for (int c = 0; c < 6; ++c)
        detail.field({amountLeft(c), 0, kAmountWidth - 0.5, 3.6}, kAmounts.at(c))
            .money()
            .size(6.5)
            .align(Qt::AlignRight);

    // The system's total leaves out the rows whose printed code has two digits.
    ReportBand& footer = frame.definition().group(QStringLiteral("ORDEM")).footer(5);
    footer.line({0, 0.5}, {frame.width(), 0.5}).width(0.2);
    footer.text({kCodeWidth + 0.5, 1, kTitleWidth, 4}, QStringLiteral("TOTAL DO SISTEMA")).bold().size(6.5);
    for (int c = 0; c < 6; ++c) {
        const QString field = kAmounts.at(c);
        // The layout sums the detail rows itself, counting 0 for any row whose BALCO has exactly
        // two characters and the field's value otherwise.
        footer.sum({amountLeft(c), 1, kAmountWidth - 0.5, 4},
                   [field](const ReportRow& row) {
                       return row.value(QStringLiteral("BALCO")).toString().size() == 2 ? QVariant(0)
                                                                                       : row.value(field);
                   })
            .money()
            .bold()
            .size(6.5)
            .align(Qt::AlignRight);
    }

    frame.summary(0);
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
