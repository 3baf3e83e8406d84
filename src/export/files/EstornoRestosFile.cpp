// File 23, carry-over cancellations ("EstornoRestos.txt"): the negative
// commitment entries of the month that reduce a commitment of an earlier
// year, sent with the cancelled commitment's number and year and without
// sign.

#include "export/files/CarryOverFiles.h"

#include "export/RecordLayout.h"
#include "export/files/CommitmentFields.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year of DATAE (the cancelled commitment's date)", "four digits", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 22, "NUMEST (number of the cancelled commitment)", "CampoNumerico(7)", kKey},
    {5, 23, 29, "NEMPG (number of the cancellation entry)", "CampoNumerico(7)", kKey},
    {6, 30, 37, "DATAEST", "FormataData"},
    {7, 38, 53, "VADEM", "FormataValor(2 decimals), CampoNumerico(16)"},
    {8, 54, 173, "history", "LimpaTexto, CampoTexto(120)"},
    {9, 174, 174, "\"0\"", "as is"},
    {10, 175, 180, "\"000000\"", "as is"},
};

class EstornoRestosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT     SUBSTRING(A.CODLO_ANT FROM 2 FOR 5) AS CODLO,     (SELECT D.NEMPG "
                           "FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS NUMEST,     (SELECT D.DATAE FROM DESPES D WHERE "
                           "D.PKEMP = A.PKEMPA) AS DATAE,     (SELECT D.DTLIQ FROM DESPES D WHERE D.PKEMP = A.PKEMPA) "
                           "AS DTLIQ,     A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST  FROM "
                           "DESPES A  INNER JOIN DESDIS B ON B.FICHA = A.FICHA  WHERE      (A.VADEM < 0)  AND "
                           "(A.DATAE >= ")
            + file.sDtIni() + QStringLiteral(" AND A.DATAE <= ") + file.sDtFim() + u')'
            + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND (B.BALCO LIKE '3211%') "));
        while (file.nextRow(q)) {
            const QString produ = q.value(7).toString();
            const QString history = produ.isEmpty() ? QStringLiteral("NAO INFORMADO") : RemoveQuebraLinha(produ);
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(q.value(2).toDate()),
                CampoNumerico(q.value(0).toString(), 5),
                CampoNumerico(q.value(1).toString(), 7),
                CampoNumerico(q.value(4).toString(), 7),
                FormataData(q.value(5).toDate()),
                CampoNumerico(FormataValor(Money::fromVariant(q.value(6)), 2, file.decimalSeparator()), 16),
                LimpaTexto(history),
                QStringLiteral("0"),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& estornoRestosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeEstornoRestosFile()
{
    return std::make_unique<EstornoRestosFile>();
}

} // namespace kvbzu
