/*
 * Lays out Annex VII, the cash book, on a Letter portrait page in the annex frame. The column list
 * drives both the headings in the page header and the fields of the detail band. The opening
 * balance sits under the headings and the closing balance sits in the summary. Both balances are
 * placed by looking up the left edges of the HISTORICO and SALDO columns, so those two fields must
 * stay in the list. The printed rows are the qrMovimento rows of the data.
 */
#include "annexes/AnnexColumns.h"
#include "annexes/AnnexFrame.h"
#include "annexes/CashBook.h"

namespace kvbzu {

ReportDocument layOutAnnexVII(const AnnexData& data)
{
    using Kind = AnnexColumn::Kind;
    const QList<AnnexColumn> columns{
        {{QStringLiteral("Nº de"), QStringLiteral("Oper.")}, QStringLiteral("REG"), 12, Kind::Text,
         [](const QVariant& number) {
             // A null operation number prints empty; any other number is zero-padded to five
             // digits, so 42 prints as 00042.
             return number.isNull() ? QString() : QStringLiteral("%1").arg(number.toInt(), 5, 10, QLatin1Char('0'));
         }},
        {{QStringLiteral("Data")}, QStringLiteral("DTLAN"), 17, Kind::Date},
        {{QStringLiteral("Histórico")}, QStringLiteral("HISTORICO"), 72, Kind::Name},
        {{QStringLiteral("Doc. de"), QStringLiteral("Sustentação")}, QStringLiteral("CHEQN"), 22},
        {{QStringLiteral("Débito")}, QStringLiteral("DEBITO"), 27, Kind::Money},
        {{QStringLiteral("Crédito")}, QStringLiteral("CREDITO"), 27, Kind::Money},
        {{QStringLiteral("Saldo"), QStringLiteral("Final")}, QStringLiteral("SALDO"), 26, Kind::Money},
    };
    AnnexFrame frame(data, {QPageSize::Letter, QPageLayout::Portrait});
    ReportBand& header = frame.pageHeader(14);
    drawColumnHeadings(header, columns, frame.headingTop(), 8);
    // Both balance amounts start at the SALDO column's left edge and are 25.5 wide, half a unit
    // narrower than the column's 26, and right-aligned like the column's money values.
    const double saldoLeft = columnLeft(columns, QStringLiteral("SALDO"));
    header.text({columnLeft(columns, QStringLiteral("HISTORICO")), frame.headingTop() + 9, 60, 4.5},
                QStringLiteral("Saldo Anterior"))
        .bold()
        .size(7);
    header.text({saldoLeft, frame.headingTop() + 9, 25.5, 4.5},
                AnnexFrame::formatTotal(data.totals.value(QStringLiteral("SaldoAnterior"))))
        .bold()
        .size(7)
        .align(Qt::AlignRight);

    ReportBand& detail = frame.definition().detail(4);
    drawColumnFields(detail, columns, 4);

    ReportBand& summary = frame.summary(7);
    summary.line({0, 0.5}, {frame.width(), 0.5}).width(0.2);
    summary.text({columnLeft(columns, QStringLiteral("HISTORICO")), 1.5, 60, 4.5}, QStringLiteral("Saldo Seguinte"))
        .bold()
        .size(7);
    summary.text({saldoLeft, 1.5, 25.5, 4.5},
                 AnnexFrame::formatTotal(data.totals.value(QStringLiteral("SaldoSeguinte"))))
        .bold()
        .size(7)
        .align(Qt::AlignRight);

    QList<QVariantMap> rows;
    for (const AnnexRow& row : data.rowsOf(QStringLiteral("qrMovimento")))
        rows << AnnexFrame::reportRow(row);
    // A month without postings still prints both balances, over an empty line.
    if (rows.isEmpty()) {
        // The blank row carries every column field as a null value, so each cell of the single
        // detail line is empty while the header and summary still show the two balances.
        QVariantMap blank;
        for (const AnnexColumn& column : columns)
            blank.insert(column.field, QVariant());
        rows << blank;
    }
    return frame.layOut(rows);
}

} // namespace kvbzu
