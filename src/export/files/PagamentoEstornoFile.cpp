// File 34, payment reversals of the year ("PagamentoEstorno.txt"): the
// negative entries of the month's payment split on budget appropriations
// that are not carry-overs, summed per commitment, parcel and day.

#include "export/files/SuppliersAndReversalsFiles.h"

#include "export/files/ReversalRecord.h"

namespace kvbzu {

namespace {

class PagamentoEstornoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT    B.DATAE \"DTEMP\", SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, A.NEMPG, "
                           "A.NUMSUB, A.DTLAN, SUM(A.VALOR*-1) AS \"VALOR\"  FROM RATEIO_PAGAMENTO A         INNER JOIN "
                           "DESPES B ON B.PKEMP = A.PKEMP         INNER JOIN DESFOR D ON D.CODIF = B.CODIF         INNER "
                           "JOIN DESDIS C ON C.FICHA = B.FICHA         INNER JOIN DESCON E ON E.CONTA = A.CONTA         "
                           "INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO  WHERE      "
                           "(A.DTLAN >= ? AND A.DTLAN <= ?)  AND (C.EXTRA = 'N')  AND (A.VALOR < 0)  AND (NOT C.BALCO "
                           "LIKE '3211%' OR C.BALCO IS "
                             "NULL) ")
            + file.entityFilter(QStringLiteral("C.EMPRESA"))
            + QStringLiteral(" GROUP BY B.DATAE, SUBSTRING(C.CODLO FROM 2 FOR 5), A.NEMPG, A.NUMSUB, A.DTLAN"),
            file.periodDays());
        writeReversals(file, q, {0, 1, 2, 3, 4, 5});
    }
};

} // namespace

std::unique_ptr<ExportFileBuilder> makePagamentoEstornoFile()
{
    return std::make_unique<PagamentoEstornoFile>();
}

} // namespace kvbzu
