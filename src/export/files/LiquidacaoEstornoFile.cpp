// File 35, liquidation reversals of the year ("LiquidacaoEstorno.txt"): the
// liquidations of budget appropriations that are not carry-overs reversed
// within the month, summed per unit, commitment, parcel and reversal date.

#include "export/files/SuppliersAndReversalsFiles.h"

#include "export/files/ReversalRecord.h"

namespace kvbzu {

namespace {

class LiquidacaoEstornoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT       SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO,       D.DATAE AS \"DTEMP\", "
                           "D.NEMPG, A.NUMSUB,       A.DATAE AS \"DTLIQ\",       SUM(A.VADEM*-1) AS \"VALOR\"  FROM "
                           "VIEWLIQ A    INNER JOIN DESPES D          ON D.PKEMP      = A.PKEMP    INNER JOIN DESDIS B  "
                           "        ON B.FICHA      = D.FICHA    INNER JOIN DESFOR C          ON C.CODIF      = "
                           "D.CODIF    LEFT  JOIN VIEWLIQ Q         ON Q.PKEMP      = A.PKEMP AND Q.NUMSUBA = A.NUMSUB "
                           " WHERE      (A.DATAE >= ? AND A.DATAE <= ?)  AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS "
                           "NULL)  AND (A.VADEM < 0)  AND (B.EXTRA = "
                             "'N') ")
            + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" GROUP BY 1,2,3,4,5"),
            file.periodDays());
        // DTLIQ is the reversal's own date.
        writeReversals(file, q, {1, 0, 2, 3, 4, 5});
    }
};

} // namespace

std::unique_ptr<ExportFileBuilder> makeLiquidacaoEstornoFile()
{
    return std::make_unique<LiquidacaoEstornoFile>();
}

} // namespace kvbzu
