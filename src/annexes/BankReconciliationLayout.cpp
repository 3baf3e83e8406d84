#include "annexes/AnnexFrame.h"
#include "annexes/BankReconciliation.h"
#include "reports/engine/ReportGroup.h"
#include "reports/engine/ReportRow.h"

namespace kvbzu {

namespace {

const QString kConta = QStringLiteral("CONTA");

// The detail rows, each with its account's opening and closing balance
// (SALDO_INICIAL, SALDO_FINAL) from the account's group rows. An account
// without printed rows gets one row of the opening kind, which prints
// nothing itself, so that its heading and balances still print.
QList<QVariantMap> rowsWithBalances(const AnnexData& data)
{
    QList<QVariantMap> rows;
    QVariantMap balances;
    qsizetype accountStart = 0;
    for (const AnnexRow& row : data.rows) {
        // A header starts an account: its formatted opening balance is kept for the rows that
        // follow, and accountStart marks where those rows begin in the output.
        if (row.band == AnnexRow::Band::GroupHeader && row.group == kConta) {
            balances = {{kConta, row.value(kConta)},
                        {QStringLiteral("NOME"), row.value(QStringLiteral("NOME"))},
                        {QStringLiteral("SALDO_INICIAL"), AnnexFrame::formatTotal(row.value(QStringLiteral("SALDO_INICIAL")))}};
            accountStart = rows.size();
        } else if (row.band == AnnexRow::Band::Detail) {
            QVariantMap map = AnnexFrame::reportRow(row);
            map.insert(QStringLiteral("SALDO_INICIAL"), balances.value(QStringLiteral("SALDO_INICIAL")));
            rows << map;
        } else if (row.band == AnnexRow::Band::GroupFooter && row.group == kConta) {
            // Example: an account whose reconciliation has only kinds 1 and 6 yields no detail
            // rows, so one row with GRUPO 1 is added carrying CONTA, NOME and SALDO_INICIAL; every
            // kind band hides it, but the account header and footer still print.
            if (rows.size() == accountStart) {
                QVariantMap placeholder = balances;
                placeholder.insert(QStringLiteral("GRUPO"), 1);
                rows << placeholder;
            }
            // The closing balance is known only at the footer, so it is written back onto every
            // row of the account from accountStart on.
            const QString closing = AnnexFrame::formatTotal(row.value(QStringLiteral("SALDO_FINAL")));
            for (qsizetype i = accountStart; i < rows.size(); ++i)
                rows[i].insert(QStringLiteral("SALDO_FINAL"), closing);
        }
    }
    return rows;
}

bool printedKind(const ReportRow& row)
{
    // A row without GRUPO reads as 0 and counts as printed.
    const int kind = row.value(QStringLiteral("GRUPO")).toInt();
    return kind != 1 && kind != 6;
}

bool depositKind(const ReportRow& row) { return row.value(QStringLiteral("GRUPO")).toInt() == 2; }
bool otherKind(const ReportRow& row) { return printedKind(row) && !depositKind(row); }

} // namespace

ReportDocument layOutAnnexI(const AnnexData& data)
{
    AnnexFrame frame(data);
    const double width = frame.width();
    frame.pageHeader(0);

    ReportGroup& account = frame.definition().group(kConta);
    ReportBand& accountHeader = account.header(12);
    accountHeader.expression({0, 1, width * 0.65, 5}, [](const ReportRow& row) {
        return QVariant(QStringLiteral("Nº DA CONTA / BANCO: ") + row.text(QStringLiteral("CONTA")) + QStringLiteral(" / ")
                        + row.text(QStringLiteral("NOME")));
    }).bold().size(8);
    accountHeader.expression({0, 6, width, 5}, [](const ReportRow& row) {
        return QVariant(QStringLiteral("SALDO INICIAL: ") + row.text(QStringLiteral("SALDO_INICIAL")));
    }).bold().size(8);
    ReportBand& accountFooter = account.footer(8);
    accountFooter.expression({0, 1, width, 5}, [](const ReportRow& row) {
        return QVariant(QStringLiteral("SALDO FINAL: ") + row.text(QStringLiteral("SALDO_FINAL")));
    }).bold().size(8);
    accountFooter.line({0, 7}, {width, 7}).width(0.3);

    ReportGroup& kind = frame.definition().group(QStringLiteral("GRUPO"));
    ReportBand& kindHeader = kind.header(6);
    // The kind header, detail and kind footer all use the same test, so kinds 1 and 6 and the
    // placeholder rows print no heading, row or total.
    kindHeader.visibleWhen(printedKind);
    kindHeader.box({0, 0.5, width, 5});
    kindHeader.text({1, 0.5, 24, 5}, QStringLiteral("DATA")).bold().size(7).align(Qt::AlignVCenter);
    kindHeader.text({26, 0.5, 30, 5}, QStringLiteral("DOCUMENTO")).bold().size(7).align(Qt::AlignVCenter);
    kindHeader.text({57, 0.5, 100, 5}, QStringLiteral("DESCRIÇÃO")).bold().size(7).align(Qt::AlignVCenter);
    kindHeader.text({width - 36, 0.5, 35, 5}, QStringLiteral("Valor")).bold().size(7).align(Qt::AlignRight | Qt::AlignVCenter);

    ReportBand& detail = frame.definition().detail(4);
    detail.visibleWhen(printedKind);
    detail.field({1, 0, 24, 4}, QStringLiteral("DATA")).size(7);
    detail.field({26, 0, 30, 4}, QStringLiteral("CHEQUE")).size(7);
    detail.field({57, 0, 100, 4}, QStringLiteral("DESCRICAO")).size(7);
    // Deposits show what was credited, the other kinds what was debited.
    detail.field({width - 36, 0, 35, 4}, QStringLiteral("CREDIT")).money().size(7).align(Qt::AlignRight).visibleWhen(depositKind);
    detail.field({width - 36, 0, 35, 4}, QStringLiteral("DEBIT")).money().size(7).align(Qt::AlignRight).visibleWhen(otherKind);

    ReportBand& kindFooter = kind.footer(6);
    kindFooter.visibleWhen(printedKind);
    kindFooter.line({width - 40, 0.5}, {width, 0.5}).width(0.2);
    kindFooter.text({57, 1, 60, 4.5}, QStringLiteral("TOTAL")).bold().size(7);
    // Both totals share one position, and their visibility tests exclude each other: kind 2 shows
    // its CREDIT sum, while kind 3 and the other printed kinds show their DEBIT sum.
    kindFooter.sum({width - 36, 1, 35, 4.5}, QStringLiteral("CREDIT")).money().bold().size(7).align(Qt::AlignRight).visibleWhen(depositKind);
    kindFooter.sum({width - 36, 1, 35, 4.5}, QStringLiteral("DEBIT")).money().bold().size(7).align(Qt::AlignRight).visibleWhen(otherKind);

    frame.summary(0);
    // The report receives the flattened rows rather than data.rows, so the data's group header and
    // footer rows never print as rows themselves.
    return frame.layOut(rowsWithBalances(data));
}

} // namespace kvbzu
