/*
 * Cash accounts (BALCO starting with 3111) are merged into one row per entry, carrying BALCO
 * "000000" and entity 0. ContaItemLancamento later maps that row to "31110199".
 */
#include "export/files/JournalEntries.h"

#include "export/ExportFileContext.h"
#include "export/files/AccountTypes.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

Rows readJournalItems(ExportFileContext& file)
{
    // This condition is placed in both halves of the UNION, so its two date placeholders occur
    // twice. The bind list is therefore periodDays() repeated: first day, last day, first day,
    // last day.
    const QString period = QStringLiteral("A.DATAE >= ? AND A.DATAE <= ? ")
        + QStringLiteral("             AND NOT A.BALCO IS NULL ") + file.entityFilter(QStringLiteral("B.EMPRESA"));
    // Each half drops the groups whose net credit minus debit, cast to two decimals, is zero.
    // UNION rather than UNION ALL also drops identical rows.
    return file.select(QStringLiteral("SELECT DISTINCT A.IE, A.IMP, A.BALCO, COALESCE(A.EMPRESA,0) AS \"EMPRESA\", "
                          "SUM(A.CREDI-A.DEBIT) AS VALOR              FROM CONDIA A              INNER JOIN "
                          "CONPLA_VORA B ON B.BALCO = A.BALCO AND B.EMPRESA = A.EMPRESA              WHERE         "
                          "          ")
        + period
        + QStringLiteral("             AND NOT A.BALCO LIKE '3111%' "
                         "             GROUP BY A.IE, A.IMP, A.BALCO, A.EMPRESA "
                         "HAVING CAST(SUM(A.CREDI-A.DEBIT) AS NUMERIC(14,2)) <> 0 "
                         " UNION "
                         "SELECT DISTINCT A.IE, A.IMP,  CAST('000000' AS VARCHAR(6)), CAST(0 AS INTEGER), "
                         "SUM(A.CREDI-A.DEBIT) AS VALOR "
                         "             FROM CONDIA A "
                         "             INNER JOIN CONPLA_VORA B ON B.BALCO = A.BALCO AND B.EMPRESA = A.EMPRESA "
                         "             WHERE "
                         "                  ")
        + period
        + QStringLiteral("             AND A.BALCO LIKE '3111%' "
                         "             GROUP BY A.IE, A.IMP "
                         "HAVING CAST(SUM(A.CREDI-A.DEBIT) AS NUMERIC(14,2)) <> 0"),
                       // the period's condition is in both selections
                       file.periodDays() + file.periodDays());
}

QString NumeroLancamento(const QString& month, const QString& ie, const QString& imp)
{
    // Worked example: month "3", IE "7" and IMP "12" become "03", "07" and "0012", giving
    // "03070012".
    return CampoTexto(8, CampoNumerico(month, 2) + CampoNumerico(ie, 2) + CampoNumerico(imp, 4));
}

QString ContaItemLancamento(const QString& balco, const QString& empresa)
{
    // "000000" is the BALCO the cash half of readJournalItems writes; any row with that BALCO gets
    // the fixed cash code.
    if (balco == u"000000")
        return QStringLiteral("31110199");
    return CodigoContaEntidade(balco, empresa);
}

} // namespace kvbzu
