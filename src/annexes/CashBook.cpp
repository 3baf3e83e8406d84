/*
 * Computes the rows and totals of annex VII, the cash book. balance returns the net of the
 * postings dated before, or up to, a given date; computeAnnexVII uses it for the balance before
 * the month and the balance at its end. It then reads the month's postings and carries a running
 * balance through them. Both queries share accountConditions, which is appended after each
 * statement's own date conditions, so its bound values always follow the date values.
 */
#include "annexes/CashBook.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "annexes/AnnexLinkLine.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

// The account conditions: link, cash accounts only for option 1, entity.
QString accountConditions(const AnnexContext& context, QVariantList& values)
{
    QString sql = linkCondition(QStringLiteral("C"), context.selection, values);
    // Option 1 adds a literal condition with no bound value; any other option keeps every account
    // that the link allows.
    if (context.options.option == 1)
        sql += QStringLiteral(" AND (C.BALCO LIKE '3111%' OR C.BANCO = '000')");
    if (!context.selection.isConsolidated()) {
        sql += QStringLiteral(" AND C.EMPRESA = ?");
        values << context.selection.CodEmp.toInt();
    }
    return sql;
}

// Cash received less cash paid of the postings dated `comparison` the date.
Money balance(const AnnexContext& context, const QString& comparison, const QDate& date)
{
    // The date is bound first because its placeholder comes before those added by
    // accountConditions.
    QVariantList values{date};
    // COALESCE makes a range without postings yield 0 rather than null; %1 takes the comparison
    // text as it is, and only "<" and "<=" are passed in.
    QString sql = QStringLiteral("SELECT COALESCE(SUM(O.CREDI), 0) - COALESCE(SUM(O.DEBIT), 0) FROM ORDCAI O "
                                 "LEFT JOIN DESCON C ON C.CONTA = O.CONTA WHERE O.DTLAN %1 ?")
                      .arg(comparison);
    sql += accountConditions(context, values);
    Rows q = context.dm.read(sql, values);
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

} // namespace

AnnexData computeAnnexVII(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("VII");
    const AnnexClient client = AnnexClient::read(context.dm);
    fillFrame(data, selection, client, QStringLiteral("DEMONSTRATIVO DA CONTA CAIXA"), context.resolutionCaption);
    // The cash book is signed by the treasurer, not the accountant.
    setLabel(data, FrameLabel::Contabilista, client.TESN.toUpper());
    setLabel(data, FrameLabel::Crc, client.TES.toUpper());
    setLinkLine(data, selection);

    // For January, DtIni is 2 January, so the previous balance includes the postings of 1 January,
    // which the month's BETWEEN range then leaves out.
    const Money previous = balance(context, QStringLiteral("<"), selection.DtIni);
    const Money next = balance(context, QStringLiteral("<="), selection.DtFim);

    QVariantList values{selection.DtIni, selection.DtFim};
    // The columns are renamed crosswise, O.DEBIT as CREDITO and O.CREDI as DEBITO; ORDER BY 1, 8
    // sorts by date and then by CREDITO.
    QString sql = QStringLiteral(
        "SELECT O.DTLAN, O.ORDCRE AS ORDEM, O.ORDPG, O.NTRANSF, O.CHEQN, O.CONTA, O.NOME AS HISTORICO, "
        "O.DEBIT AS CREDITO, O.CREDI AS DEBITO, C.BANCO AS BCO FROM ORDCAI O "
        "INNER JOIN DESCON C ON C.CONTA = O.CONTA "
        "WHERE O.DTLAN BETWEEN ? AND ? AND (O.CREDI <> 0 OR O.DEBIT <> 0)");
    sql += accountConditions(context, values);
    sql += QStringLiteral(" ORDER BY 1, 8, 2, 3, 4");
    Rows q = context.dm.read(sql, values);

    // Operation numbers start at 1 on every run.
    Money running = previous;
    int operation = 0;
    while (q.next()) {
        const Money credit = Money::fromVariant(q.value(7));
        const Money debit = Money::fromVariant(q.value(8));
        // Book debits raise the balance, matching CREDI minus DEBIT in balance. Example: from a
        // previous balance of 100.00, a posting with CREDI 50.00 gives 150.00, and a following one
        // with DEBIT 30.00 gives 120.00.
        running = running - credit + debit;
        // DEBITO and CREDITO stay null when their column is null, while the running balance still
        // uses the converted amounts.
        data.rows << AnnexRow::detail(QStringLiteral("qrMovimento"))
                         .set(QStringLiteral("REG"), ++operation)
                         .set(QStringLiteral("DTLAN"), q.value(0).toDate())
                         .set(QStringLiteral("ORDEM"), q.value(1))
                         .set(QStringLiteral("BCO"), q.value(9).toString())
                         .set(QStringLiteral("CONTA"), q.value(5).toString())
                         .set(QStringLiteral("CHEQN"), q.value(4).toString())
                         .set(QStringLiteral("HISTORICO"), q.value(6).toString())
                         .set(QStringLiteral("DEBITO"), q.value(8).isNull() ? QVariant() : QVariant::fromValue(debit))
                         .set(QStringLiteral("CREDITO"), q.value(7).isNull() ? QVariant() : QVariant::fromValue(credit))
                         .set(QStringLiteral("NTRANSF"), q.value(3))
                         .set(QStringLiteral("SALDO"), QVariant::fromValue(running));
    }
    // Both totals were read before the postings, so they do not depend on the rows built in the
    // loop.
    data.totals.set(QStringLiteral("SaldoAnterior"), QVariant::fromValue(previous));
    data.totals.set(QStringLiteral("SaldoSeguinte"), QVariant::fromValue(next));
    return data;
}

} // namespace kvbzu
