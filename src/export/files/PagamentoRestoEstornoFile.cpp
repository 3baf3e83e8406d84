// File 37, carry-over payment reversals ("PagamentoRestoEstorno.txt"): one
// record per negative entry of the month's payment split on carry-over
// appropriations; the amount keeps its minus sign.

#include "export/files/SuppliersAndReversalsFiles.h"

#include "export/files/ReversalRecord.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// Columns of the statement used by the record.
enum Column { Id = 0, Nempg = 4, Valor = 10, Dtlan = 11, Codlo = 13 };

// Feeds reversalRecord one negative payment split entry per row, with no summing, so two entries
// of the same commitment on the same day give two records.
class PagamentoRestoEstornoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // The Column values are positions in this select list (ID 0, NEMPG 4, VALOR 10, DTLAN 11,
        // CODLO 13), so adding or moving a column before CODLO shifts them. When not consolidated,
        // the entity is pasted in as a value, and ORDER BY 5 sorts by NEMPG.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT  A.ID, A.ORDPG, A.ITEM, A.PKEMP, A.NEMPG, A.NUMSUB, A.DESCO, A.ANULA, "
                           "A.CONTA,  A.CHEQN, A.VALOR, A.DTLAN, A.EMPRESA, SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, "
                           "E.BALCO, E.EMPRESA,  CASE WHEN    A.NUMSUB = 0 THEN      (SELECT FIRST 1 G.DOCUM FROM "
                           "DESPES G WHERE G.PKEMP = A.PKEMP)    ELSE      (SELECT FIRST 1 H.DOC FROM DESSUB H WHERE "
                           "H.PKEMP = A.PKEMP)  END AS NRNOTA, G.VINCODIGO_KVB  FROM RATEIO_PAGAMENTO A         INNER "
                           "JOIN DESPES B ON B.PKEMP = A.PKEMP         INNER JOIN DESFOR D ON D.CODIF = B.CODIF         "
                           "INNER JOIN DESDIS C ON C.FICHA = B.FICHA         INNER JOIN DESCON E ON E.CONTA = A.CONTA   "
                           "      INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO  "
                           "WHERE      (A.DTLAN >= ? AND A.DTLAN <= ?) AND (A.VALOR < 0)  AND (C.BALCO LIKE '3211%') ")
            + (file.settings().consolidated ? QString() : QStringLiteral("AND C.EMPRESA = ") + file.settings().entity)
            + QStringLiteral(" ORDER BY 5"),
            file.periodDays());
        while (file.nextRow(q)) {
            // VALOR goes in as stored, below zero by the WHERE clause (for example -150.00), not
            // negated. The split entry's ID fills the slot after the commitment number.
            file.writeRecord(reversalRecord({
                file.year(),
                q.value(Codlo).toString(),
                q.value(Nempg).toString(),
                q.value(Id).toString(),
                q.value(Dtlan).toDate(),
                Money::fromVariant(q.value(Valor)),
                true,
            }));
        }
    }
};

} // namespace

// Returns a new, separately owned builder on each call.
std::unique_ptr<ExportFileBuilder> makePagamentoRestoEstornoFile()
{
    return std::make_unique<PagamentoRestoEstornoFile>();
}

} // namespace kvbzu
