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
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício", kKey}, // year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {5, 23, 29, FieldKind::Digits, "Número da Liquidação", kKey}, // parcel: NUMSUB, or "1" when empty
    {6, 30, 45, FieldKind::Amount, "Valor da Retenção"}, // VAREC (sum)
    {7, 46, 47, FieldKind::Digits, "Tipo da Retenção", kKey}, // retention type
    fixedField(8, 48, 53, "000000", "Reservado"),
};

class RetencaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, B.NEMPG, A.NUMSUB, D.CODRE, "
                           "SUM(A.VAREC) AS VAREC FROM RECEIT A  INNER JOIN DESPES B ON B.PKEMP = A.PKEMP  INNER "
                           "JOIN DESFOR E ON E.CODIF = B.CODIF  INNER JOIN DESDIS C ON C.FICHA = B.FICHA  INNER JOIN "
                           "RECDIS D ON D.FICHA = A.FICHA  WHERE (A.DTLAN >= ? AND A.DTLAN <= ?)")
            + file.entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral(" AND C.EXTRA = 'N'")
            + QStringLiteral(" GROUP BY 1, 2, 3, 4"),
            file.periodDays());
        while (file.nextRow(q)) {
            const QVariant numsub = q.value(2);
            const QString parcel = numsub.isNull() || numsub.toString().isEmpty() ? QStringLiteral("1")
                                                                                  : numsub.toString();
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(0).toString(),
                q.value(1).toString(),
                parcel,
                Money::fromVariant(q.value(4)),
                TipoRetencao(q.value(3).toString()),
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
