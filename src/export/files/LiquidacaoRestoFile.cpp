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
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "fiscal year", "CampoTexto(4)", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 22, "NEMPG", "CampoNumerico(7)", kKey},
    {5, 23, 29, "NUMSUB", "CampoNumerico(7)", kKey},
    {6, 30, 37, "DATAE (liquidation date)", "FormataData"},
    {7, 38, 53, "VADEM", "FormataValor, CampoNumerico(16)"},
    {8, 54, 54, "document type", "CampoTexto(1)"},
    {9, 55, 74, "note number", "CampoTexto(20)"},
    {10, 75, 79, "series", "CampoTexto(5)"},
    {11, 80, 81, "state of the supplier", "CampoTexto(2)"},
    {12, 82, 87, "\"000000\"", "as is"},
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
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, P.NEMPG, A.NUMSUB, A.DATAE, "
                           "N.NOTA, N.SERIE, C.UF, SUM(A.VADEM) AS VADEM FROM VIEWLIQ A INNER JOIN DESPES P ON P.PKEMP "
                           "= A.PKEMP INNER JOIN DESDIS B ON B.FICHA = P.FICHA INNER JOIN DESFOR C ON C.CODIF = "
                           "P.CODIF LEFT JOIN NOTA    N ON N.PKEMP = P.PKEMP WHERE (A.DATAE >= ")
            + file.sDtIni() + QStringLiteral(" AND A.DATAE <= ") + file.sDtFim() + u')'
            + file.entityFilter(QStringLiteral("B.EMPRESA"))
            + QStringLiteral(" AND (B.BALCO LIKE '3211%')  AND (A.VADEM > 0) GROUP BY 1,2,3,4,5,6,7"));
        while (file.nextRow(q)) {
            const Document document = documentOf(q.value(4).toString(), q.value(5).toString(), q.value(6).toString());
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                CampoNumerico(q.value(0).toString(), 5),
                CampoNumerico(q.value(1).toString(), 7),
                CampoNumerico(q.value(2).toString(), 7),
                FormataData(q.value(3).toDate()),
                CampoNumerico(FormataValor(Money::fromVariant(q.value(7)), 2, file.decimalSeparator()), 16),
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
