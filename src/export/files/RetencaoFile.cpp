// File 18, retentions ("Retencao.txt"): the revenue withheld in the month on
// the payments of budget commitments, summed per unit, commitment, parcel
// and revenue code, with the court's type of retention. The revenue code is
// the one of the revenue line that received the retention.

#include "export/files/ExpenseFiles.h"

#include "export/RecordLayout.h"
#include "export/files/CommitmentFields.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year", "as text", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 22, "NEMPG", "CampoNumerico(7)", kKey},
    {5, 23, 29, "parcel: NUMSUB, or \"1\" when empty", "CampoNumerico(7)", kKey},
    {6, 30, 45, "VAREC (sum)", "FormataValor(2 decimals), CampoNumerico(16)"},
    {7, 46, 47, "retention type", "CampoNumerico(2)", kKey},
    {8, 48, 53, "\"000000\"", "as is"},
};

class RetencaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, D.CODRE, "
                           "SUM(A.VAREC) AS VAREC FROM RECEIT A  INNER JOIN DESPES B ON B.PKEMP = A.PKEMP  INNER "
                           "JOIN DESFOR E ON E.CODIF = B.CODIF  INNER JOIN DESDIS C ON C.FICHA = B.FICHA  INNER JOIN "
                           "RECDIS D ON D.FICHA = A.FICHA  WHERE (A.DTLAN >= ")
            + file.sDtIni() + QStringLiteral(" AND A.DTLAN <= ") + file.sDtFim() + QStringLiteral(")")
            + file.entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral(" AND C.EXTRA = 'N'")
            + QStringLiteral(" GROUP BY 1, 2, 3, 4"));
        while (file.nextRow(q)) {
            const QVariant numsub = q.value(2);
            const QString parcel = numsub.isNull() || numsub.toString().isEmpty() ? QStringLiteral("1")
                                                                                  : numsub.toString();
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                CampoNumerico(q.value(0).toString(), 5),
                CampoNumerico(q.value(1).toString(), 7),
                CampoNumerico(parcel, 7),
                CampoNumerico(FormataValor(Money::fromVariant(q.value(4)), 2, file.decimalSeparator()), 16),
                CampoNumerico(TipoRetencao(q.value(3).toString()), 2),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& retencaoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeRetencaoFile()
{
    return std::make_unique<RetencaoFile>();
}

} // namespace kvbzu
