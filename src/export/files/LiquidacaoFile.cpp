// File 16, liquidations ("Liquidacao.txt"): the liquidations of the month
// of budget commitments, summed per unit, commitment, parcel and day;
// commitments carried over from earlier years (appropriations of the 3211
// accounts) are left out.

#include "export/files/ExpenseFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QDate>
#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year", "as text", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 22, "NEMPG", "CampoNumerico(7)", kKey},
    {5, 23, 29, "NUMSUB", "CampoNumerico(7)", kKey},
    {6, 30, 37, "DATAE", "FormataData"},
    {7, 38, 53, "VADEM (sum)", "FormataValor(2 decimals), CampoNumerico(16)"},
    {8, 54, 54, "\"9\"", "as is"},
    {9, 55, 74, "twenty zeros", "as is"},
    {10, 75, 79, "five zeros", "as is"},
    {11, 80, 81, "\"00\"", "as is"},
    {12, 82, 87, "\"000000\"", "as is"},
};

class LiquidacaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, P.NEMPG, A.NUMSUB, A.DATAE, "
                           "SUM(A.VADEM) AS VADEM FROM VIEWLIQ A INNER JOIN DESPES P ON P.PKEMP = A.PKEMP INNER JOIN "
                           "DESDIS B ON B.FICHA = P.FICHA INNER JOIN DESFOR C ON C.CODIF = P.CODIF WHERE      "
                           "(A.DATAE >= ")
            + file.sDtIni() + QStringLiteral(" AND A.DATAE <= ") + file.sDtFim() + QStringLiteral(")")
            + QStringLiteral(" AND (B.EXTRA = 'N') ") + QStringLiteral("AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL) ")
            + QStringLiteral(" AND (A.VADEM > 0) ") + file.entityFilter(QStringLiteral("B.EMPRESA"))
            + QStringLiteral(" GROUP BY SUBSTRING(B.CODLO FROM 2 FOR 5), P.NEMPG, A.NUMSUB, A.DATAE "));
        while (file.nextRow(q)) {
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                CampoNumerico(q.value(0).toString(), 5),
                CampoNumerico(q.value(1).toString(), 7),
                CampoNumerico(q.value(2).toString(), 7),
                FormataData(q.value(3).toDate()),
                CampoNumerico(FormataValor(Money::fromVariant(q.value(4)), 2, file.decimalSeparator()), 16),
                QStringLiteral("9"),
                QString(20, u'0'),
                QString(5, u'0'),
                QStringLiteral("00"),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& liquidacaoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeLiquidacaoFile()
{
    return std::make_unique<LiquidacaoFile>();
}

} // namespace kvbzu
