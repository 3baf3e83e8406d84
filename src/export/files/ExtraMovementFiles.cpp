// Files 20 and 21, extra-budget revenue ("ReceitaExtra.txt") and expense
// ("DespesaExtra.txt"): the month's receipts and payments summed per
// extra-budget account of each entity; an account whose movements cancel out
// is not sent.

#include "export/files/RevenueMovementFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 20, FieldKind::Digits, "Código da Conta Contábil", kKey}, // account-plus-entity code of BALCO and EMPRESA
    {3, 21, 21, FieldKind::Text, "Tipo do Movimento", kKey}, // type
    {4, 22, 37, FieldKind::Amount, "Valor do Movimento"}, // VAREC (file 20) or VAPAG (file 21)
    fixedField(5, 38, 43, "000000", "Reservado"),
};

// Writes one record per row of BALCO, EMPRESA and the summed amount.
void writeExtraMovements(ExportFileContext& file, Rows& q)
{
    while (file.nextRow(q)) {
        const Money amount = Money::fromVariant(q.value(2));
        file.writeRecord(kLayout.record({
            QStringLiteral("000000"),
            CodigoContaEntidade(q.value(0).toString(), q.value(1).toString()),
            TipoMovimento(amount),
            amount,
            QStringLiteral("000000"),
        }));
    }
}

// The month's condition on a date column; its values are the period's days.
QString period(const char* column)
{
    const QString c = QString::fromLatin1(column);
    return QStringLiteral(" AND (") + c + QStringLiteral(" >= ? AND ") + c + QStringLiteral(" <= ?) ");
}

class ReceitaExtraFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT B.BALCO, B.EMPRESA, SUM(A.VAREC) AS VAREC  FROM RECEIT A  INNER JOIN "
                           "RECDIS B ON B.FICHA = A.FICHA  WHERE B.EXTRA = 'S' ")
                + period("A.DTLAN") + file.entityFilter(QStringLiteral("B.EMPRESA"))
                + QStringLiteral(" GROUP BY B.BALCO, B.EMPRESA  HAVING SUM(A.VAREC) <> 0"),
            file.periodDays());
        writeExtraMovements(file, q);
    }
};

class DespesaExtraFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT B.BALCO, B.EMPRESA, SUM(A.VAPAG) AS VAPAG  FROM VIEWVAPAG A  INNER JOIN "
                           "DESDIS B ON B.FICHA = A.FICHA  WHERE B.EXTRA = 'S' ")
                + period("A.DTPAG") + file.entityFilter(QStringLiteral("B.EMPRESA"))
                + QStringLiteral(" GROUP BY B.BALCO, B.EMPRESA  HAVING SUM(A.VAPAG) <> 0"),
            file.periodDays());
        writeExtraMovements(file, q);
    }
};

} // namespace

const RecordLayout& movimentoExtraLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeReceitaExtraFile()
{
    return std::make_unique<ReceitaExtraFile>();
}

std::unique_ptr<ExportFileBuilder> makeDespesaExtraFile()
{
    return std::make_unique<DespesaExtraFile>();
}

} // namespace kvbzu
