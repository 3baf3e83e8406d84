// File 19, budget revenue ("ReceitaOrcamentaria.txt"): the month's receipts
// summed per sub-paragraph revenue code, without sign, with the movement
// type telling receipts from reductions.

#include "export/files/RevenueMovementFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 15, FieldKind::Code, "Código da Receita", kKey}, // revenue code, digits only: SoNumeros, CampoTexto(9)
    {3, 16, 16, FieldKind::Text, "Tipo do Movimento", kKey}, // type
    {4, 17, 32, FieldKind::Amount, "Valor da Receita"}, // VAREC
    fixedField(5, 33, 38, "000000", "Reservado"),
};

class ReceitaOrcamentariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(COALESCE(A.N6,'') FROM 1 FOR 10) AS CODRE, SUM(A.MES) AS VAREC "
                           " FROM RECEITA_NIVEL(?, ?) A  INNER JOIN RECDIS R ON R.FICHA = A.FICHA  WHERE  R.EXTRA = "
                           "'N'  AND A.MES <> 0 ")
            + file.entityFilter(QStringLiteral("R.EMPRESA"))
            + QStringLiteral(" GROUP BY SUBSTRING(COALESCE(A.N6,'') FROM 1 FOR 10)"),
            file.periodDays());
        while (file.nextRow(q)) {
            const QString codre = q.value(0).toString();
            const Money varec = Money::fromVariant(q.value(1));
            // Deductions of revenue (codes 95 and 97) are always sent as receipts.
            const QString type = codre.startsWith(QStringLiteral("97")) || codre.startsWith(QStringLiteral("95"))
                ? QStringLiteral("1")
                : TipoMovimento(varec);
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                SoNumeros(codre),
                type,
                varec,
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

QString TipoMovimento(const Money& amount)
{
    return amount > Money() ? QStringLiteral("1") : QStringLiteral("2");
}

const RecordLayout& receitaOrcamentariaLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeReceitaOrcamentariaFile()
{
    return std::make_unique<ReceitaOrcamentariaFile>();
}

} // namespace kvbzu
