/*
 * Builds the data of Annex VIII. It fills the frame texts and the link line, then adds one
 * cdsEmpEmi row per budget commitment issued in the month, joined with its allocation and
 * creditor, and adds the three column totals. The month's payments are read first into a hash
 * keyed by PKEMP. That hash is looked up as the commitment rows stream in, so PKEMP is the only
 * link between the two queries. The file also supplies the Yes/No question about hiding annulment
 * commitments.
 */
#include "annexes/CommitmentsIssued.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "annexes/AnnexLinkLine.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"

#include <QDate>
#include <QHash>

namespace kvbzu {

namespace {

// What each commitment was paid in the month, by PKEMP.
QHash<int, Money> paymentsOfMonth(Tdm& dm, int month)
{
    // Sums the payments per PKEMP for the given month number; COALESCE turns a group of only null
    // payments into 0.
    Rows q = dm.read(QStringLiteral("SELECT VIEWVAPAG.PKEMP, COALESCE(SUM(VIEWVAPAG.VAPAG), 0) AS VAPAG FROM VIEWVAPAG "
                                     "WHERE EXTRACT(MONTH FROM VIEWVAPAG.DTPAG) = ? GROUP BY VIEWVAPAG.PKEMP"),
                      {month});
    QHash<int, Money> paid;
    // GROUP BY yields each PKEMP once, so no insert overwrites an earlier one.
    while (q.next())
        paid.insert(q.value(0).toInt(), Money::fromVariant(q.value(1)));
    return paid;
}

} // namespace

AnnexData computeAnnexVIII(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("VIII");
    fillFrame(data, selection, AnnexClient::read(context.dm), QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"),
              context.resolutionCaption);
    setLinkLine(data, selection);

    const QHash<int, Money> paid = paymentsOfMonth(context.dm, selection.month);

    // The budget commitments issued in the month of the fiscal year: the
    // carry-overs of earlier years (dated in their own year, on extra-budget
    // allocations) and their cancellations were not issued in the month.
    QVariantList values{QDate(selection.DtFim.year(), selection.month, 1), selection.DtFim};
    // Rows of other types are kept when their PKEMPA points to an OR, ES or GL commitment.
    QString sql = QStringLiteral(
        "SELECT DESPES.PKEMP, DESPES.NEMPG, DESPES.DATAE, "
        "DESDIS.PODER || '.' || DESDIS.ORGAO || '.' || DESDIS.UNIDADE AS UND, DESDIS.FUNCAO, DESDIS.PROJATIV, "
        "DESDIS.CATEC, DESPES.VADEM, DESFOR.NOME FROM DESPES "
        "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
        "LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
        "WHERE (DESPES.TPEM IN ('OR', 'ES', 'GL') OR DESPES.PKEMPA IN "
        "(SELECT A.PKEMP FROM DESPES A WHERE A.TPEM IN ('OR', 'ES', 'GL'))) "
        "AND DESPES.DATAE BETWEEN ? AND ? AND DESDIS.EXTRA = 'N'");
    // linkCondition appends its SQL and its values together, which keeps placeholders and values
    // aligned before the entity condition is added.
    sql += linkCondition(QStringLiteral("DESPES"), selection, values);
    // Annulments carry a negative VADEM, so this keeps only positive commitments and also drops
    // zero-valued ones.
    if (context.options.hideCancellations)
        sql += QStringLiteral(" AND DESPES.VADEM > 0");
    if (!selection.isConsolidated()) {
        sql += QStringLiteral(" AND DESDIS.EMPRESA = ?");
        // The entity value goes last to match the last placeholder.
        values << selection.CodEmp.toInt();
    }
    sql += QStringLiteral(" ORDER BY DESPES.NEMPG");
    Rows q = context.dm.read(sql, values);

    Money committed, paidTotal, toPay;
    while (q.next()) {
        const int pkemp = q.value(0).toInt();
        const Money vadem = Money::fromVariant(q.value(7));
        // Nothing paid in the month leaves the paid cell empty and the whole
        // value to pay.
        QVariant vapag;
        Money apagar = vadem;
        if (paid.contains(pkemp)) {
            const Money amount = paid.value(pkemp);
            vapag = QVariant::fromValue(amount);
            paidTotal += amount;
            // Only a positive payment reduces APAGAR. With VADEM 1000 and 400 paid, APAGAR is 600.
            // A zero payment still fills the VAPAG cell and adds to the paid total, but leaves
            // APAGAR at 1000.
            if (amount.tenThousandths() > 0)
                apagar = vadem - amount;
        }
        // Every listed row counts, so with annulments shown their negative VADEM lowers the
        // committed total.
        committed += vadem;
        toPay += apagar;
        data.rows << AnnexRow::detail(QStringLiteral("cdsEmpEmi"))
                         .set(QStringLiteral("PKEMP"), pkemp)
                         .set(QStringLiteral("NEMPG"), q.value(1))
                         .set(QStringLiteral("DATAE"), q.value(2).toDate())
                         .set(QStringLiteral("UND"), q.value(3).toString())
                         .set(QStringLiteral("FUNCAO"), q.value(4).toString())
                         .set(QStringLiteral("PROJATIV"), q.value(5).toString())
                         .set(QStringLiteral("CATEC"), q.value(6).toString())
                         .set(QStringLiteral("VADEM"), QVariant::fromValue(vadem))
                         .set(QStringLiteral("NOME"), q.value(8).toString())
                         .set(QStringLiteral("VAPAG"), vapag)
                         .set(QStringLiteral("APAGAR"), QVariant::fromValue(apagar));
    }
    data.totals.set(QStringLiteral("VADEM"), QVariant::fromValue(committed));
    data.totals.set(QStringLiteral("VAPAG"), QVariant::fromValue(paidTotal));
    data.totals.set(QStringLiteral("APAGAR"), QVariant::fromValue(toPay));
    return data;
}

UserMessage hideCancellationsQuestion()
{
    return {QStringLiteral("Aviso"), MessageIcon::Question,
            QStringLiteral("Deseja ocultar os Empenhos de Cancelamento (-) ?"), MessageButtons::YesNo};
}

} // namespace kvbzu
