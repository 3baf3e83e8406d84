/*
 * Builds Annex IX from the month's payment apportionments, joined to their commitments,
 * allocations and creditors. It reads one detail row per grouped payment and adds up the paid and
 * discount totals in the same pass. hasUnapportionedPayments checks the same period for commitment
 * parcels paid without any apportionment, and unapportionedPaymentsMessage supplies the text shown
 * in that case. firstDay and DtFim bound the period of both queries.
 */
#include "annexes/PaymentsMade.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

// The month from its first day, also in January.
QDate firstDay(const AnnexSelection& selection)
{
    // The period runs from this day to DtFim, so a DtFim of 31 March gives 1 March to 31 March.
    return QDate(selection.DtFim.year(), selection.DtFim.month(), 1);
}

} // namespace

AnnexData computeAnnexIX(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    const AnnexOptions& options = context.options;
    AnnexData data;
    data.annex = QStringLiteral("IX");
    fillFrame(data, selection, AnnexClient::read(context.dm), QStringLiteral("RELAÇÃO DE PAGAMENTOS REALIZADOS"),
              context.resolutionCaption);
    // The payments are signed without the manager's office.
    setLabel(data, FrameLabel::CargoGestor, {});
    // The test uses the trimmed group, but the label prints the group and code exactly as
    // selected.
    if (selection.VGRUPO.trimmed().isEmpty())
        data.hideHeader(FrameLabel::Vinculo);
    else
        setLabel(data, FrameLabel::Vinculo,
                 QStringLiteral("VINGRUPO = ") + selection.VGRUPO + QStringLiteral(" VINCODIGO = ") + selection.VCODIGO);

    // type is appended to the WHERE clause and stays empty when both options or neither are set,
    // so no EXTRA condition applies then. With both set, the label is cleared; with neither set,
    // it keeps its default.
    QString type;
    QString label = QStringLiteral("Orçamentário");
    if (options.budgetPayments && options.extraPayments) {
        label.clear();
    } else if (options.budgetPayments) {
        type = QStringLiteral(" AND DD.EXTRA = 'N'");
        label = QStringLiteral("ORÇAMENTÁRIA");
    } else if (options.extraPayments) {
        type = QStringLiteral(" AND DD.EXTRA = 'S'");
        label = QStringLiteral("EXTRA ORÇAMENTÁRIA");
    }
    setLabel(data, QStringLiteral("TIPO"), label);

    // The values follow the order of the placeholders: the period bounds, then the group, then the
    // code and the entity only when their conditions are added. The trailing '%' makes LIKE a
    // prefix match, so an empty group matches every non-null group.
    QVariantList values{firstDay(selection), selection.DtFim, selection.VGRUPO.trimmed() + u'%'};
    // Grouping by the first seven columns merges the apportionments of the same commitment,
    // account, date and document into one row with their summed value and discount.
    QString sql = QStringLiteral(
        "SELECT DP.NEMPG, DP.DATAE, RP.DTLAN AS DTPAG, RP.CONTA, RP.CHEQN AS NROCHEQUE, DP.PROC, DF.NOME, "
        "SUM(RP.VALOR) AS VAPAG, "
        "CASE WHEN UPPER(RP.CHEQN) STARTING WITH 'DESCON' THEN 0 ELSE SUM(RP.DESCO) END AS DESCO "
        "FROM RATEIO_PAGAMENTO RP "
        "INNER JOIN DESPES DP ON DP.PKEMP = RP.PKEMP "
        "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA "
        "LEFT JOIN DESFOR DF ON DF.CODIF = DP.CODIF "
        "WHERE DD.FICHA IS NOT NULL AND RP.DTLAN BETWEEN ? AND ? "
        "AND DP.VINGRUPO LIKE CAST(? AS VARCHAR(64))");
    // This is added before type and the entity condition so that its value is bound in placeholder
    // order.
    if (!selection.VCODIGO.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND DP.VINCODIGO LIKE CAST(? AS VARCHAR(64))");
        values << selection.VCODIGO.trimmed() + u'%';
    }
    sql += type;
    if (!selection.isConsolidated()) {
        sql += QStringLiteral(" AND DD.EMPRESA = ?");
        values << selection.CodEmp.toInt();
    }
    // Orders by commitment number, then by document number.
    sql += QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 5");
    Rows q = context.dm.read(sql, values);

    Money paid, discounts;
    while (q.next()) {
        const Money vapag = Money::fromVariant(q.value(7));
        // A null discount stays null in the row instead of becoming zero, and adds nothing to the
        // discounts total.
        const QVariant desco = q.value(8).isNull() ? QVariant()
                                                   : QVariant::fromValue(Money::fromVariant(q.value(8)));
        paid += vapag;
        if (!desco.isNull())
            discounts += desco.value<Money>();
        data.rows << AnnexRow::detail(QStringLiteral("qrPagamentos"))
                         .set(QStringLiteral("NEMPG"), q.value(0))
                         .set(QStringLiteral("DATAE"), q.value(1).toDate())
                         .set(QStringLiteral("DTPAG"), q.value(2).toDate())
                         .set(QStringLiteral("CONTA"), q.value(3).toString())
                         .set(QStringLiteral("NROCHEQUE"), q.value(4).toString())
                         .set(QStringLiteral("PROC"), q.value(5).toString())
                         .set(QStringLiteral("NOME"), q.value(6).toString())
                         .set(QStringLiteral("VAPAG"), QVariant::fromValue(vapag))
                         .set(QStringLiteral("DESCO"), desco);
    }
    data.totals.set(QStringLiteral("VAPAG"), QVariant::fromValue(paid));
    data.totals.set(QStringLiteral("DESCO"), QVariant::fromValue(discounts));
    return data;
}

// Only the first row is read, so the result is true as soon as one unapportioned parcel exists.
// Unlike the annex query, this one has no link, entity or budget-type filter.
bool hasUnapportionedPayments(Tdm& dm, const AnnexSelection& selection)
{
    Rows q = dm.read(QStringLiteral("SELECT DS.PKEMP FROM DESSUB DS INNER JOIN DESPES DP ON DP.PKEMP = DS.PKEMP "
                                     "WHERE NOT EXISTS(SELECT 1 FROM RATEIO_PAGAMENTO RP WHERE RP.PKEMP = DS.PKEMP "
                                     "AND RP.NUMSUB = DS.NUMSUB) AND DS.DTPAG >= ? AND DS.DTPAG <= ?"),
                      {firstDay(selection), selection.DtFim});
    return q.next();
}

UserMessage unapportionedPaymentsMessage()
{
    return {QStringLiteral("Atenção"), MessageIcon::Information,
            QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\n"
                           "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                           "\"6-Efetuar Rateio dos cheques p/ empenhos\"!"),
            MessageButtons::YesNo};
}

} // namespace kvbzu
