/*
 * Builds Annex XII from CALCULA_APAGAR evaluated at DtFim, joined to each commitment's allocation,
 * commitment record and creditor. The rows come ordered by link group, link code and commitment
 * date. While reading, the loop emits a group footer whenever the group or code changes, and one
 * more after the last row. Group sums and grand sums are kept side by side, and the group sums are
 * reset after each footer. allYearsQuestion supplies the question asked before the annex is built.
 */
#include "annexes/RemainsToPay.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

const QString kDataset = QStringLiteral("qrDados");

// The keys come from the last detail row of the group, so the footer names the group it closes,
// not the next one.
AnnexRow footer(const AnnexRow& last, const Money& committed, const Money& toPay)
{
    return AnnexRow::groupFooter(QStringLiteral("VINCODIGO"))
        .set(QStringLiteral("VINGRUPO"), last.value(QStringLiteral("VINGRUPO")))
        .set(QStringLiteral("VINCODIGO"), last.value(QStringLiteral("VINCODIGO")))
        .set(QStringLiteral("VADEM"), QVariant::fromValue(committed))
        .set(QStringLiteral("APAGAR"), QVariant::fromValue(toPay));
}

} // namespace

AnnexData computeAnnexXII(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("XII");
    const AnnexClient client = AnnexClient::read(context.dm);
    fillFrame(data, selection, client, QStringLiteral("RELAÇÃO DE RESTOS A PAGAR"), context.resolutionCaption);
    // The reference label shows the fiscal year rather than the month.
    setLabel(data, FrameLabel::Referencia, QStringLiteral("Exercício : ") + selection.fiscalYear);
    data.hideHeader(FrameLabel::Vinculo);

    // The link group is tested on the allocation (a blank group still needs
    // one), the link code on the commitment.
    QVariantList values{selection.DtFim, selection.VGRUPO.trimmed() + u'%'};
    // DtFim, bound first, is the only argument of CALCULA_APAGAR.
    QString sql = QStringLiteral(
        "SELECT F.VINGRUPO, F.VINCODIGO, V.NEMPG, E.DATAE, F.CODLO, F.FUNCAO, F.PROJATIV, V.CATEC, V.VADEM, "
        "V.APAGAR, D.NOME FROM CALCULA_APAGAR(?) V "
        "INNER JOIN DESDIS F ON F.FICHA = V.FICHA "
        "INNER JOIN DESPES E ON E.PKEMP = V.PKEMP "
        "INNER JOIN DESFOR D ON D.CODIF = E.CODIF WHERE ");
    // With allYears, extra-budget allocations whose BALCO begins with 3211 are included too.
    sql += context.options.allYears ? QStringLiteral("((F.EXTRA = 'N') OR (F.EXTRA = 'S' AND F.BALCO LIKE '3211%'))")
                                    : QStringLiteral("(F.EXTRA = 'N')");
    sql += QStringLiteral(" AND F.VINGRUPO LIKE CAST(? AS VARCHAR(64))");
    if (!selection.VCODIGO.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND E.VINCODIGO LIKE CAST(? AS VARCHAR(64))");
        values << selection.VCODIGO.trimmed() + u'%';
    }
    if (!selection.isConsolidated()) {
        sql += QStringLiteral(" AND F.EMPRESA = ?");
        values << selection.CodEmp.toInt();
    }
    // The commitment must carry a link group as well.
    sql += QStringLiteral(" AND E.VINGRUPO LIKE '%' ORDER BY 1, 2, 4");

    Rows q = context.dm.read(sql, values);

    Money committed, toPay, groupCommitted, groupToPay;
    std::optional<AnnexRow> last;
    while (q.next()) {
        const Money vadem = Money::fromVariant(q.value(8));
        const Money apagar = Money::fromVariant(q.value(9));
        AnnexRow row = AnnexRow::detail(kDataset)
                           .set(QStringLiteral("VINGRUPO"), q.value(0).toString())
                           .set(QStringLiteral("VINCODIGO"), q.value(1).toString())
                           .set(QStringLiteral("NEMPG"), q.value(2))
                           .set(QStringLiteral("DATAE"), q.value(3).toDate())
                           .set(QStringLiteral("CODLO"), q.value(4).toString())
                           .set(QStringLiteral("FUNCAO"), q.value(5).toString())
                           .set(QStringLiteral("PROJATIV"), q.value(6).toString())
                           .set(QStringLiteral("CATEC"), q.value(7).toString())
                           .set(QStringLiteral("VADEM"), QVariant::fromValue(vadem))
                           .set(QStringLiteral("APAGAR"), QVariant::fromValue(apagar))
                           .set(QStringLiteral("NOME"), q.value(10).toString());
        // A change in either key closes the current group. For example, rows A/1, A/1, A/2 get a
        // footer after the second row with the sums of the first two rows.
        if (last && (last->text(QStringLiteral("VINGRUPO")) != row.text(QStringLiteral("VINGRUPO"))
                     || last->text(QStringLiteral("VINCODIGO")) != row.text(QStringLiteral("VINCODIGO")))) {
            data.rows << footer(*last, groupCommitted, groupToPay);
            // The reset comes before the current row is added, so that row opens the new group's
            // sums.
            groupCommitted = groupToPay = Money();
        }
        groupCommitted += vadem;
        groupToPay += apagar;
        committed += vadem;
        toPay += apagar;
        data.rows << row;
        last = row;
    }
    // With no rows, no footer is emitted.
    if (last)
        data.rows << footer(*last, groupCommitted, groupToPay);
    data.totals.set(QStringLiteral("VADEM"), QVariant::fromValue(committed));
    data.totals.set(QStringLiteral("APAGAR"), QVariant::fromValue(toPay));
    return data;
}

UserMessage allYearsQuestion()
{
    return {QStringLiteral(" Aviso"), MessageIcon::Question,
            QStringLiteral("Deseja Relacionar Todos os Empenhos Independente do Exercício ?"), MessageButtons::YesNo};
}

} // namespace kvbzu
