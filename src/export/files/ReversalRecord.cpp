#include "export/files/ReversalRecord.h"

#include "export/ExportFileContext.h"
#include "export/files/CommitmentFields.h"
#include "export/files/SuppliersAndReversalsFiles.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year: of DTEMP (33, 34, 35) or the fiscal year (37)", "CampoTexto(4)", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 22, "NEMPG", "CampoNumerico(7)", kKey},
    {5, 23, 29, "NUMSUB (33, 34, 35) or ID (37)", "CampoNumerico(7)", kKey},
    {6, 30, 37, "DTLIQ (33, 35) or DTLAN (34, 37)", "FormataData", kKey},
    {7, 38, 53, "VALOR", "FormataValor, CampoNumerico(16); file 37 CampoNumericoSinal(16)"},
    {8, 54, 203, "\"NADA INFORMADO\"", "CampoTexto(150)"},
    {9, 204, 209, "\"000000\"", "as is"},
};

} // namespace

const RecordLayout& reversalLayout()
{
    return kLayout;
}

QString reversalRecord(const ReversalValues& v)
{
    return kLayout.record({
        QStringLiteral("000000"),
        v.year,
        CampoNumerico(v.codlo, 5),
        CampoNumerico(v.nempg, 7),
        CampoNumerico(v.parcel, 7),
        FormataData(v.date),
        v.signedAmount ? CampoNumericoSinal(v.amount, 16) : CampoNumerico(v.amount, 16),
        QStringLiteral("NADA INFORMADO"),
        QStringLiteral("000000"),
    });
}

void writeReversals(ExportFileContext& file, QSqlQuery& rows, const ReversalColumns& c)
{
    while (file.nextRow(rows)) {
        file.writeRecord(reversalRecord({
            AnoData(rows.value(c.dtemp).toDate()),
            rows.value(c.codlo).toString(),
            rows.value(c.nempg).toString(),
            rows.value(c.numsub).toString(),
            rows.value(c.date).toDate(),
            FormataValor(Money::fromVariant(rows.value(c.valor)), 2, file.decimalSeparator()),
        }));
    }
}

} // namespace kvbzu
