// File 36, carry-over liquidations ("LiquidacaoResto.txt"): the liquidations
// of carry-overs within the month, summed per unit, commitment, parcel, date
// and invoice, with the invoice that documents them.

#include "export/files/SuppliersAndReversalsFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

#include <algorithm>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício", kKey}, // fiscal year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {5, 23, 29, FieldKind::Digits, "Número da Liquidação", kKey}, // NUMSUB
    {6, 30, 37, FieldKind::Date, "Data da Liquidação"}, // DATAE (liquidation date)
    {7, 38, 53, FieldKind::Amount, "Valor da Liquidação"}, // VADEM
    {8, 54, 54, FieldKind::Text, "Tipo do Documento Fiscal"}, // document type
    {9, 55, 74, FieldKind::Text, "Número do Documento Fiscal"}, // note number
    {10, 75, 79, FieldKind::Text, "Série do Documento Fiscal"}, // series
    {11, 80, 81, FieldKind::Text, "UF do Documento Fiscal"}, // state of the supplier
    fixedField(12, 82, 87, "000000", "Reservado"),
};

// The invoice of a liquidation: type "1" with the note, series and state as
// stored, or type "9" with all three blank when the note has no number
// (no digits, or only zeros).
struct Document {
    QString type;
    QString nota;
    QString serie;
    QString uf;
};

Document documentOf(const QString& nota, const QString& serie, const QString& uf)
{
    const QString digits = SoNumeros(nota).trimmed();
    const bool numbered = std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c != u'0'; });
    if (!numbered)
        return {QStringLiteral("9"), QString(), QString(), QString()};
    return {QStringLiteral("1"), nota, serie, uf};
}

class LiquidacaoRestoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, P.NEMPG, A.NUMSUB, A.DATAE, "
                           "N.NOTA, N.SERIE, C.UF, SUM(A.VADEM) AS VADEM FROM VIEWLIQ A INNER JOIN DESPES P ON P.PKEMP "
                           "= A.PKEMP INNER JOIN DESDIS B ON B.FICHA = P.FICHA INNER JOIN DESFOR C ON C.CODIF = "
                           "P.CODIF LEFT JOIN NOTA    N ON N.PKEMP = P.PKEMP WHERE (A.DATAE >= ? AND A.DATAE <= ?)")
            + file.entityFilter(QStringLiteral("B.EMPRESA"))
            + QStringLiteral(" AND (B.BALCO LIKE '3211%')  AND (A.VADEM > 0) GROUP BY 1,2,3,4,5,6,7"),
            file.periodDays());
        while (file.nextRow(q)) {
            const Document document = documentOf(q.value(4).toString(), q.value(5).toString(), q.value(6).toString());
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(2).toString(),
                q.value(3).toDate(),
                Money::fromVariant(q.value(7)),
                document.type,
                document.nota,
                document.serie,
                document.uf,
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& liquidacaoRestoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeLiquidacaoRestoFile()
{
    return std::make_unique<LiquidacaoRestoFile>();
}

} // namespace kvbzu
