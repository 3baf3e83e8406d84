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
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Ano do Empenho", kKey}, // year of DATAE (the cancelled commitment's date)
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho Cancelado", kKey}, // NUMEST (number of the cancelled commitment)
    {5, 23, 29, FieldKind::Digits, "Número do Cancelamento", kKey}, // NEMPG (number of the cancellation entry)
    {6, 30, 37, FieldKind::Date, "Data do Cancelamento"}, // DATAEST
    {7, 38, 53, FieldKind::Amount, "Valor do Cancelamento"}, // VADEM
    {8, 54, 173, FieldKind::Text, "Histórico do Cancelamento"}, // history: LimpaTexto, CampoTexto(120)
    fixedField(9, 174, 174, "0", "Tipo do Cancelamento"),
    fixedField(10, 175, 180, "000000", "Reservado"),
};

class EstornoRestosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT     SUBSTRING(A.CODLO_ANT FROM 2 FOR 5) AS CODLO,     (SELECT D.NEMPG "
                           "FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS NUMEST,     (SELECT D.DATAE FROM DESPES D WHERE "
                           "D.PKEMP = A.PKEMPA) AS DATAE,     (SELECT D.DTLIQ FROM DESPES D WHERE D.PKEMP = A.PKEMPA) "
                           "AS DTLIQ,     A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST  FROM "
                           "DESPES A  INNER JOIN DESDIS B ON B.FICHA = A.FICHA  WHERE      (A.VADEM < 0)  AND "
                           "(A.DATAE >= ? AND A.DATAE <= ?)")
                + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND (B.BALCO LIKE '3211%') "),
            file.periodDays());
        while (file.nextRow(q)) {
            const QString produ = q.value(7).toString();
            const QString history = produ.isEmpty() ? QStringLiteral("NAO INFORMADO") : RemoveQuebraLinha(produ);
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(q.value(2).toDate()),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(4).toString(),
                q.value(5).toDate(),
                Money::fromVariant(q.value(6)),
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
