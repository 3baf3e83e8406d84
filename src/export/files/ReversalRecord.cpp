/*
 * Defines the one record table of the reversal files in two layouts that differ only in the amount
 * field's kind, and writes records with them. reversalRecord chooses the signed layout when
 * ReversalValues::signedAmount is set and fills the fixed fields and history itself.
 * writeReversals turns each row of a statement into such a record, reading values at the column
 * indexes given in ReversalColumns.
 */
#include "export/files/ReversalRecord.h"

#include "export/ExportFileContext.h"
#include "export/files/CommitmentFields.h"
#include "export/files/SuppliersAndReversalsFiles.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// The table of the reversal files; only the kind of the amount differs.
RecordLayout reversalTable(FieldKind amountKind)
{
        // Fields 1 to 9 cover positions 1 to 209; reversalRecord gives its nine values in this
        // order.
        return RecordLayout{
        fixedField(1, 1, 6, "000000", "Reservado"),
        {2, 7, 10, FieldKind::Text, "Ano do Empenho", kKey}, // year: of DTEMP (33, 34, 35) or the fiscal year (37)
        {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
        {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
        {5, 23, 29, FieldKind::Digits, "Número da Liquidação ou do Pagamento", kKey}, // NUMSUB (33, 34, 35) or ID (37)
        {6, 30, 37, FieldKind::Date, "Data do Estorno", kKey}, // DTLIQ (33, 35) or DTLAN (34, 37)
        {7, 38, 53, amountKind, "Valor do Estorno"}, // VALOR
        {8, 54, 203, FieldKind::Text, "Histórico do Estorno"}, // "NADA INFORMADO"
        fixedField(9, 204, 209, "000000", "Reservado"),
    };
}

const RecordLayout kLayout = reversalTable(FieldKind::Amount);
// File 37 keeps the amount's sign.
const RecordLayout kSignedLayout = reversalTable(FieldKind::SignedAmount);

} // namespace

const RecordLayout& reversalLayout()
{
    return kLayout;
}

const RecordLayout& signedReversalLayout()
{
    return kSignedLayout;
}

QString reversalRecord(const ReversalValues& v)
{
    return (v.signedAmount ? kSignedLayout : kLayout).record({
        QStringLiteral("000000"),
        v.year,
        v.codlo,
        v.nempg,
        v.parcel,
        v.date,
        v.amount,
        QStringLiteral("NADA INFORMADO"),
        QStringLiteral("000000"),
    });
}

void writeReversals(ExportFileContext& file, Rows& rows, const ReversalColumns& c)
{
    while (file.nextRow(rows)) {
        // The values are matched to ReversalValues by position, so they must keep its member
        // order; signedAmount is left at false, which selects kLayout.
        file.writeRecord(reversalRecord({
            AnoData(rows.value(c.dtemp).toDate()),
            rows.value(c.codlo).toString(),
            rows.value(c.nempg).toString(),
            rows.value(c.numsub).toString(),
            rows.value(c.date).toDate(),
            Money::fromVariant(rows.value(c.valor)),
        }));
    }
}

} // namespace kvbzu
