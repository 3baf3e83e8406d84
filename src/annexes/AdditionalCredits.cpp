/*
 * Computes the data of annex X, the additional credits. The header is built from the client
 * record, the logo, the revenue forecast and the budget law. The body gives one row per decree
 * with seven sums of its credit movements. Each sum is an SQL condition on DESALD joined to
 * DESDIS, and the seven are evaluated in a single query grouped by decree number. Decrees are then
 * read from CADDECRETO in launch order and matched to those sums by number, so a decree with no
 * qualifying movement gets null sums. For a non-consolidated selection, the queries that call
 * entityCondition add an entity filter; the client, logo, law and decree-list queries are not
 * filtered.
 */
#include "annexes/AdditionalCredits.h"

#include "annexes/AnnexFrameTexts.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "reports/engine/MoneyFormat.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

// The allocation's effective special flag: an empty flag counts as none;
// credit type ES makes a set flag 'S', OR makes it 'N'; no credit type (null
// or empty), no flag.
const QString kFlag = QStringLiteral(
    "(CASE WHEN NULLIF(TRIM(DESDIS.CREDITO), '') IS NULL OR NULLIF(TRIM(DESDIS.ESPECIAL), '') IS NULL THEN NULL "
    "WHEN DESDIS.CREDITO = 'ES' THEN 'S' WHEN DESDIS.CREDITO = 'OR' THEN 'N' ELSE DESDIS.ESPECIAL END)");

// Supplementary: an initial appropriation, or the flag 'N'. Special: no
// appropriation (zero) and a flag other than 'N' or none. An allocation
// whose appropriation is null is special by neither rule.
QString supplementary()
{
    // Example: DOTAC 0, CREDITO 'OR' and ESPECIAL 'S' make the flag 'N', so the allocation is
    // supplementary. When DOTAC is null the inequality is unknown, so only a flag of 'N' can make
    // the allocation supplementary.
    return QStringLiteral("(DESDIS.DOTAC <> 0 OR %1 = 'N')").arg(kFlag);
}

QString special()
{
    // Both %1 are filled with kFlag. Example: DOTAC 0, CREDITO 'ES' and ESPECIAL 'X' make the flag
    // 'S', so the allocation is special. DOTAC 0 with an empty CREDITO gives a null flag, which is
    // special as well. With a non-null DOTAC, an allocation is never both supplementary and
    // special.
    return QStringLiteral("(DESDIS.DOTAC = 0 AND (%1 <> 'N' OR %1 IS NULL))").arg(kFlag);
}

// The seven sums of a decree, in printed order, with their conditions.
struct CreditSum {
    // Column alias in the grouped query, and field name in each row and in the totals.
    QString name;
    // SQL text over DESALD and DESDIS, placed inside a CASE WHEN, so it must be a complete boolean
    // expression.
    QString condition;
};

// The query columns, the per-decree amounts and the totals are all matched to this list by index.
// IE 1 counts only positive values. IE 3, 4 and 5 share one sum. Values with IE above 5 go to
// REMANEJAMENTO, which has no supplementary or special split.
QList<CreditSum> creditSums()
{
    return {
        {QStringLiteral("ANULACAO"), QStringLiteral("DESALD.IE = 1 AND DESALD.VALOR > 0 AND ") + supplementary()},
        {QStringLiteral("EXCESSO"), QStringLiteral("DESALD.IE = 2 AND ") + supplementary()},
        {QStringLiteral("CREDITO"), QStringLiteral("DESALD.IE IN (3, 4, 5) AND ") + supplementary()},
        {QStringLiteral("EXTRA_ANULACAO"), QStringLiteral("DESALD.IE = 1 AND DESALD.VALOR > 0 AND ") + special()},
        {QStringLiteral("EXTRA_EXCESSO"), QStringLiteral("DESALD.IE = 2 AND ") + special()},
        {QStringLiteral("EXTRA_CREDITO"), QStringLiteral("DESALD.IE IN (3, 4, 5) AND ") + special()},
        {QStringLiteral("REMANEJAMENTO"), QStringLiteral("DESALD.IE > 5 AND DESALD.VALOR > 0")},
    };
}

// For a consolidated selection this returns an empty string and binds nothing. Otherwise it pushes
// the entity code onto the end of values and returns a clause with one placeholder. The clause
// must therefore be appended after every placeholder already bound in values.
QString entityCondition(const AnnexSelection& selection, const QString& column, QVariantList& values)
{
    if (selection.isConsolidated())
        return {};
    values << selection.CodEmp.toInt();
    return QStringLiteral(" AND %1 = ?").arg(column);
}

// A number as the page prints it plainly: decimal comma, no trailing zeros.
QString plain(const QVariant& value)
{
    // Used for the law's percentage and the supplemented figures. Unlike formatMoney, it applies
    // no money formatting beyond the comma.
    if (value.isNull())
        return QStringLiteral("0,00");
    return Money::fromVariant(value).toText().replace(u'.', u',');
}

QVariant moneyOrNull(const QVariant& value)
{
    // Keeps null apart from zero, so a decree with no qualifying movement stays null in its row
    // and is skipped in the totals.
    return value.isNull() ? QVariant() : QVariant::fromValue(Money::fromVariant(value));
}

void fillHeader(AnnexData& data, const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    // Columns are read by position: names.at(i) labels column i, so the SELECT list and names must
    // stay in the same order. Without a client row, every one of these labels is set empty.
    Rows client = context.dm.read(QStringLiteral("SELECT MEXER, CLNT1, ENDERE, CGC, PRE, PREN, CON, CONN, TES, TESN FROM CADCLI"),
                           {});
    const bool hasClient = client.next();
    const QStringList names{QStringLiteral("Exercicio"), QStringLiteral("NOME_ENTIDADE"),
                            QStringLiteral("ENDERECO_ENTIDADE"), QStringLiteral("CNPJ_ENTIDADE"),
                            QStringLiteral("cargo1"), QStringLiteral("nome1"), QStringLiteral("cargo2"),
                            QStringLiteral("nome2"), QStringLiteral("cargo3"), QStringLiteral("nome3")};
    for (int i = 0; i < names.size(); ++i)
        setLabel(data, names.at(i), hasClient ? client.value(i).toString() : QString());
    setLabel(data, QStringLiteral("titResolucao"), context.resolutionCaption);
    // Only the first LOGO row is used. Without one, data.logo stays empty.
    Rows logo = context.dm.read(QStringLiteral("SELECT LOGO FROM LOGO"), {});
    if (logo.next())
        data.logo = logo.value(0).toByteArray();
    // The page's head lines, as the shared frame prints them.
    setLabel(data, FrameLabel::Resolucao, context.resolutionCaption);
    // This reads back a label set earlier in this function, so these frame labels must come after
    // the client labels.
    setLabel(data, FrameLabel::Municipio, data.headerText(QStringLiteral("NOME_ENTIDADE")));
    setLabel(data, FrameLabel::Anexo, QStringLiteral("ANEXO X"));
    setLabel(data, FrameLabel::Periodo, QStringLiteral("DEMOSNTRATIVO DOS CRÉDITOS ADICIONAIS"));
    setLabel(data, FrameLabel::Entidade, entityLabel(selection));
    setLabel(data, QStringLiteral("ppPERIODO"),
             QStringLiteral("PERIODO: ") + selection.DtIni.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  até  ")
                 + selection.DtFim.toString(QStringLiteral("dd/MM/yyyy")));
    // ppPERIODO must be set before this line, because its text is copied here.
    setLabel(data, FrameLabel::Referencia, data.headerText(QStringLiteral("ppPERIODO")));

    QVariantList values;
    const QString revenueEntity = entityCondition(selection, QStringLiteral("RECDIS.EMPRESA"), values);
    // WHERE 1 = 1 lets the entity clause, which begins with AND, be appended unchanged.
    Rows revenue = context.dm.read(QStringLiteral("SELECT SUM(RECDIS.TOTOR) FROM RECDIS WHERE 1 = 1") + revenueEntity,
                            values);
    const QVariant forecast = revenue.next() ? revenue.value(0) : QVariant();
    setLabel(data, QStringLiteral("pRECEITA"), formatMoney(QVariant(Money::fromVariant(forecast).toText())));

    Rows law = context.dm.read(QStringLiteral("SELECT PARAMORC.LEI, PARAMORC.DTLEI, PARAMORC.PERCE, "
                                       "CAST(PARAMORC.PERCE * CAST(? AS NUMERIC(18, 2)) / 100 AS NUMERIC(18, 4)) "
                                       "FROM PARAMORC"),
                        {Money::fromVariant(forecast).toText()});
    // Without a PARAMORC row, pLEI, pDATALEI and pSUPLEM are never set.
    if (law.next()) {
        setLabel(data, QStringLiteral("pLEI"), law.value(0).toString());
        setLabel(data, QStringLiteral("pDATALEI"), law.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        setLabel(data, QStringLiteral("pSUPLEM"),
                 plain(law.value(2)) + QStringLiteral("%   ( ")
                     + formatMoney(QVariant(Money::fromVariant(law.value(3)).toText())) + QStringLiteral(" )"));
    }
}

void fillSupplemented(AnnexData& data, const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    // The four bound values are in placeholder order: the movement dates first, then the decree
    // dates. An entity value, if any, is appended last to match its placeholder at the end of the
    // query.
    QVariantList values{selection.DtIni, selection.DtFim, selection.DtIni, selection.DtFim};
    // The percentage is taken with four places on the sum before dividing:
    // two money columns divided keep only four places of the ratio, which
    // would cut the percentage at two places before its round to three.
    QString sql = QStringLiteral(
        "SELECT SUM(DESALD.VALOR), CAST(COALESCE(CAST(SUM(DESALD.VALOR) AS NUMERIC(18, 4)) * 100 "
        "/ NULLIF((SELECT SUM(D2.DOTAC) FROM DESDIS D2), 0), 0) AS NUMERIC(12, 3)) "
        "FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA "
        "WHERE DESALD.DTLAN BETWEEN ? AND ? AND DESALD.IE IN (1, 2, 3, 4, 5) AND ");
    // Only supplementary allocations count, and only movements of decrees launched in the period
    // under a law listed in PARAMORC.
    sql += supplementary();
    sql += QStringLiteral(" AND DESALD.DECRETO IN (SELECT CADDECRETO.DECRETO FROM CADDECRETO "
                          "WHERE CADDECRETO.DTLAN BETWEEN ? AND ? "
                          "AND CADDECRETO.LEI IN (SELECT PARAMORC.LEI FROM PARAMORC))");
    sql += entityCondition(selection, QStringLiteral("DESDIS.EMPRESA"), values);
    // When the total appropriation is zero, NULLIF makes the division null and COALESCE turns it
    // into 0. For example, 50000 supplemented on 1000000 appropriated gives 5.000.
    Rows q = context.dm.read(sql, values);
    // With no row, or a null sum because nothing qualified, both figures print as 0,00.
    const bool found = q.next() && !q.value(0).isNull();
    setLabel(data, QStringLiteral("ppSuplementado"),
             QStringLiteral("TOTAL SUPLEMENTADO SOBRE A LEI ORÇAMENTÁRIA: ") + (found ? plain(q.value(0)) : QStringLiteral("0,00"))
                 + QStringLiteral("  ( ") + (found ? plain(q.value(1)) : QStringLiteral("0,00")) + QStringLiteral("% )"));
}

} // namespace

AnnexData computeAnnexX(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("X");
    fillHeader(data, context);
    fillSupplemented(data, context);

    // The sums of every decree that moved in the period.
    const QList<CreditSum> sums = creditSums();
    QStringList columns;
    // Each column sums only the values that meet its condition. When no movement of the decree
    // qualifies, the column is null rather than 0.
    for (const CreditSum& sum : sums)
        columns << QStringLiteral("SUM(CASE WHEN %1 THEN DESALD.VALOR END)").arg(sum.condition);
    QVariantList values{selection.DtIni, selection.DtFim};
    QString sql = QStringLiteral("SELECT DESALD.DECRETO, ") + columns.join(QStringLiteral(", "))
                  + QStringLiteral(" FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA "
                                   "WHERE DESALD.DTLAN BETWEEN ? AND ?");
    sql += entityCondition(selection, QStringLiteral("DESDIS.EMPRESA"), values);
    sql += QStringLiteral(" GROUP BY DESALD.DECRETO");
    // Movements are grouped by decree number alone, so two CADDECRETO rows with the same number
    // both get the same sums.
    Rows bySums = context.dm.read(sql, values);
    QHash<QString, QVariantList> decreeSums;
    while (bySums.next()) {
        QVariantList amounts;
        for (int i = 0; i < sums.size(); ++i)
            amounts << moneyOrNull(bySums.value(i + 1));
        decreeSums.insert(bySums.value(0).toString(), amounts);
    }

    // One zero Money per sum, indexed like sums.
    QList<Money> totals(sums.size());
    // Rows come from CADDECRETO, not from the movements. A decree launched in the period with no
    // movements still gets a row, and movements under a decree launched outside the period appear
    // in no row and no total.
    Rows decrees = context.dm.read(QStringLiteral("SELECT CADDECRETO.LEI, CADDECRETO.DTLEI, CADDECRETO.DECRETO, CADDECRETO.DTLAN "
                                           "FROM CADDECRETO WHERE CADDECRETO.DTLAN BETWEEN ? AND ? "
                                           "ORDER BY CADDECRETO.DTLAN, CADDECRETO.DECRETO"),
                            {selection.DtIni, selection.DtFim});
    while (decrees.next()) {
        AnnexRow row = AnnexRow::detail(QStringLiteral("cdsDecreto"))
                           .set(QStringLiteral("LEI"), decrees.value(0).toString())
                           .set(QStringLiteral("DTLEI"), decrees.value(1).toDate())
                           .set(QStringLiteral("DECRETO"), decrees.value(2).toString())
                           .set(QStringLiteral("DTLAN"), decrees.value(3).toDate());
        // A decree with no grouped sums gets sums.size() null values, so every amount field is set
        // and at(i) stays in range.
        const QVariantList amounts = decreeSums.value(decrees.value(2).toString(), QVariantList(sums.size()));
        for (int i = 0; i < sums.size(); ++i) {
            row.set(sums.at(i).name, amounts.at(i));
            // Null amounts are skipped, so a column where nothing qualified totals zero.
            if (!amounts.at(i).isNull())
                totals[i] += amounts.at(i).value<Money>();
        }
        data.rows << row;
    }
    for (int i = 0; i < sums.size(); ++i)
        data.totals.set(sums.at(i).name, QVariant::fromValue(totals.at(i)));
    return data;
}

} // namespace kvbzu
