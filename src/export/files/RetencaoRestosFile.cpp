// File 25, retentions on carry-over payments ("RetencaoRestos.txt"): the
// receipts of the month withheld from payments of commitments of earlier
// years, summed per commitment, with the split entry of the withheld part
// and the court's type of the retention.

#include "export/files/CarryOverFiles.h"

#include "export/RecordLayout.h"
#include "export/files/CommitmentFields.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Ano do Empenho", kKey}, // year of DATAE (year of origin)
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {5, 23, 29, FieldKind::Digits, "Número do Pagamento", kKey}, // payment entry ID
    {6, 30, 45, FieldKind::Amount, "Valor da Retenção"}, // VAREC
    {7, 46, 47, FieldKind::Digits, "Tipo da Retenção", kKey}, // retention type
    fixedField(8, 48, 53, "000000", "Reservado"),
};

class RetencaoRestosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO_ANT FROM 2 FOR 5) AS CODLO, B.NEMPG, A.PKEMP, B.DATAE, "
                           "SUM(A.VAREC) AS VAREC        FROM RECEIT A        INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                           "       LEFT JOIN DESDIS C ON C.FICHA = B.FICHA        LEFT JOIN RECDIS D ON D.FICHA = "
                           "A.FICHA        WHERE            (A.DTLAN >= ? AND A.DTLAN <= ?)")
            + file.entityFilter(QStringLiteral("C.EMPRESA"))
            + QStringLiteral("       AND (C.BALCO LIKE  '3211%')        GROUP BY SUBSTRING(B.CODLO_ANT FROM 2 FOR 5), "
                             "B.NEMPG, A.PKEMP, B.DATAE"),
            file.periodDays());
        // The split entry of the withheld part in the month and the
        // retention's revenue code, each with the row's commitment bound.
        Rows withheld = file.prepare(QStringLiteral("SELECT R.ID FROM RATEIO_PAGAMENTO R  WHERE R.PKEMP = ? AND (R.DTLAN "
                                                    ">= ? AND R.DTLAN <= ?) AND R.CHEQN = 'DESCONTO'"));
        Rows revenueCode = file.prepare(
            QStringLiteral("SELECT D.CODRE FROM RECEIT A LEFT JOIN RECDIS D ON D.FICHA = A.FICHA WHERE A.PKEMP = ?"));
        while (file.nextRow(q)) {
            const QString entry = withheld.firstValue(QVariantList{q.value(2)} + file.periodDays()).value_or(QVariant()).toString();
            const QString codre = revenueCode.firstValue({q.value(2)}).value_or(QVariant()).toString();
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(q.value(3).toDate()),
                q.value(0).toString(),
                q.value(1).toString(),
                entry,
                Money::fromVariant(q.value(4)),
                TipoRetencao(codre),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& retencaoRestosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeRetencaoRestosFile()
{
    return std::make_unique<RetencaoRestosFile>();
}

} // namespace kvbzu
