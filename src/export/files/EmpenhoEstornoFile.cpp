// File 15, commitment reversals ("EmpenhoEstorno.txt"): the commitment rows
// of the month with a negative amount, each with the number of the
// commitment it reverses.

#include "export/files/ExpenseFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QDate>
#include <QVariant>

#include <cmath>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Empenho", kKey}, // year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho Estornado", kKey}, // NUMEST (commitment reversed)
    {5, 23, 29, FieldKind::Digits, "Número do Estorno", kKey}, // NEMPG (reversal)
    {6, 30, 37, FieldKind::Date, "Data do Estorno"}, // DATAE
    {7, 38, 53, FieldKind::Amount, "Valor do Estorno"}, // amount, without sign
    {8, 54, 203, FieldKind::Text, "Histórico do Estorno"}, // history
    fixedField(9, 204, 209, "000000", "Reservado"),
};

// The history of a reversal: its lines joined, cleaned, at most 150
// characters; "NAO INFORMADO" when there is none.
QString reversalHistory(const QString& produ)
{
    QString history = RemoveQuebraLinha(produ);
    if (history.isEmpty())
        history = QStringLiteral("NAO INFORMADO");
    return LimpaTexto(history).left(150);
}

class EmpenhoEstornoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, (SELECT D.NEMPG FROM DESPES D "
                           "WHERE D.PKEMP = A.PKEMPA) AS NUMEST,  A.NEMPG, A.DATAE, A.VADEM, A.PRODU, A.DTLIQ   FROM "
                           "DESPES A  INNER JOIN DESDIS B ON B.FICHA = A.FICHA  INNER JOIN DESFOR C ON C.CODIF = "
                           "A.CODIF  WHERE  A.VADEM < 0 AND B.EXTRA = 'N' ")
            + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND (A.DATAE >= ? AND A.DATAE <= ?)"),
            file.periodDays());
        while (file.nextRow(q)) {
            // The sign is dropped from the amount rounded to the cents.
            Money amount = ArredondaValor(Money::fromVariant(q.value(4)), 2);
            if (amount.isNegative())
                amount = -amount;
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(2).toString(),
                q.value(3).toDate(),
                amount,
                reversalHistory(q.value(5).toString()),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& empenhoEstornoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeEmpenhoEstornoFile()
{
    return std::make_unique<EmpenhoEstornoFile>();
}

} // namespace kvbzu
