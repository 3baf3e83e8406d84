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

// Columns are 1-based and inclusive, and the fields run from 1 to 87 without gaps. For example,
// field 7 spans 38 to 53, which is 16 characters. Fields 8 to 11 are fixed: type "9" with a
// zero-filled document number, series and state.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício", kKey}, // year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {5, 23, 29, FieldKind::Digits, "Número da Liquidação", kKey}, // NUMSUB
    {6, 30, 37, FieldKind::Date, "Data da Liquidação"}, // DATAE
    {7, 38, 53, FieldKind::Amount, "Valor da Liquidação"}, // VADEM (sum)
    fixedField(8, 54, 54, "9", "Tipo do Documento Fiscal"),
    fixedField(9, 55, 74, "00000000000000000000", "Número do Documento Fiscal"), // twenty zeros
    fixedField(10, 75, 79, "00000", "Série do Documento Fiscal"), // five zeros
    fixedField(11, 80, 81, "00", "UF do Documento Fiscal"),
    fixedField(12, 82, 87, "000000", "Reservado"),
};

class LiquidacaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // Only positive VADEM is taken; negative amounts are the reversals of file 35. The OR
        // keeps rows with a null BALCO, for which NOT LIKE alone is not true. CODLO keeps
        // characters 2 to 6, so "012345" becomes "12345", and units differing only in the first
        // character are summed together.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, P.NEMPG, A.NUMSUB, A.DATAE, "
                           "SUM(A.VADEM) AS VADEM FROM VIEWLIQ A INNER JOIN DESPES P ON P.PKEMP = A.PKEMP INNER JOIN "
                           "DESDIS B ON B.FICHA = P.FICHA INNER JOIN DESFOR C ON C.CODIF = P.CODIF WHERE      "
                           "(A.DATAE >= ? AND A.DATAE <= ?)")
            + QStringLiteral(" AND (B.EXTRA = 'N') ") + QStringLiteral("AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL) ")
            + QStringLiteral(" AND (A.VADEM > 0) ") + file.entityFilter(QStringLiteral("B.EMPRESA"))
            + QStringLiteral(" GROUP BY SUBSTRING(B.CODLO FROM 2 FOR 5), P.NEMPG, A.NUMSUB, A.DATAE "),
            file.periodDays());
        while (file.nextRow(q)) {
            // The values follow kLayout's field order one for one. A misplaced value would land in
            // another field's columns.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(2).toString(),
                q.value(3).toDate(),
                Money::fromVariant(q.value(4)),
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

// Returns the same static layout on each call, so callers can read field positions without
// building the file.
const RecordLayout& liquidacaoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeLiquidacaoFile()
{
    return std::make_unique<LiquidacaoFile>();
}

} // namespace kvbzu
