// File 24, carry-over payments ("PagamentosRestos.txt"): the cheque split
// entries of the month that pay commitments of earlier years, from bank
// accounts and from cash accounts (trial-balance account 3111, sent with
// twelve zeros as account and kind "1"), in commitment order, sign kept.

#include "export/files/CarryOverFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "export/files/CommitmentFields.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Ano do Empenho", kKey}, // year of DATAE (year of origin)
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {5, 23, 29, FieldKind::Digits, "Número do Pagamento", kKey}, // ID (payment split entry)
    {6, 30, 37, FieldKind::Date, "Data do Pagamento"}, // DTLAN
    {7, 38, 53, FieldKind::SignedAmount, "Valor do Pagamento"}, // VALOR, sign kept
    {8, 54, 65, FieldKind::Digits, "Número da Conta Bancária"}, // CONTA trimmed
    {9, 66, 71, FieldKind::Digits, "Número do Cheque"}, // CHEQN
    fixedField(10, 72, 82, "00000000000", "Zeros"), // eleven zeros
    fixedField(11, 83, 85, "000", "Zeros"), // "000"
    fixedField(12, 86, 91, "000000", "Zeros"), // "000000"
    fixedField(13, 92, 103, "000000000000", "Zeros"), // twelve zeros
    {14, 104, 105, FieldKind::Digits, "Código da Fonte de Recursos"}, // VINCODIGO_KVB
    {15, 106, 106, FieldKind::Text, "Tipo da Conta Bancária"}, // bank account kind: TipoContaBancaria(BALCO, CLASSZU)
    fixedField(16, 107, 112, "000000", "Reservado"),
};

// One of the two selections of the file: payments from bank accounts, or
// from cash accounts with twelve zeros as account and classification "1".
// Each has a period condition.
QString selection(const ExportFileContext& file, bool cash)
{
    return QStringLiteral("SELECT DISTINCT SUBSTRING(B.CODLO_ANT FROM 2 FOR 5) AS CODLO, A.NEMPG, A.ID, A.DTLAN, "
                          "A.VALOR, ")
        + (cash ? QStringLiteral("CAST('000000000000' AS VARCHAR(12)) AS CONTA, D.BALCO, A.CHEQN, B.DATAE, "
                                 "CAST('1' AS VARCHAR(2)), ")
                : QStringLiteral("A.CONTA, D.BALCO, A.CHEQN, B.DATAE, D.CLASSZU, "))
        + QStringLiteral(" CASE WHEN    A.NUMSUB = 0 THEN      (SELECT FIRST 1 G.DOCUM FROM DESPES G WHERE G.PKEMP = "
                         "A.PKEMP)    ELSE      (SELECT FIRST 1 H.DOC FROM DESSUB H WHERE H.PKEMP = A.PKEMP)  END AS "
                         "NRNOTA, V.VINCODIGO_KVB     FROM RATEIO_PAGAMENTO A        INNER JOIN DESPES B ON B.PKEMP = "
                         "A.PKEMP        INNER JOIN DESDIS C ON C.FICHA = B.FICHA        INNER JOIN DESCON D ON "
                         "A.CONTA = D.CONTA        INNER JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO "
                         "= B.VINCODIGO     WHERE         (A.DTLAN >= ? AND A.DTLAN <= ?)")
        + file.entityFilter(QStringLiteral("C.EMPRESA")) + QStringLiteral("    AND (C.BALCO LIKE '3211%') ")
        + (cash ? QStringLiteral("    AND (D.BALCO LIKE '3111%') ")
                : QStringLiteral("    AND (NOT D.BALCO LIKE '3111%' OR D.BALCO IS NULL) "));
}

class PagamentosRestosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(selection(file, false) + QStringLiteral(" UNION ALL ") + selection(file, true)
                                 + QStringLiteral("ORDER BY 2"),
                             file.periodDays(2));
        while (file.nextRow(q)) {
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(q.value(8).toDate()),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(2).toString(),
                q.value(3).toDate(),
                Money::fromVariant(q.value(4)),
                q.value(5).toString().trimmed(),
                q.value(7).toString(),
                CampoNumerico(QStringLiteral("0"), 11),
                CampoNumerico(QStringLiteral("0"), 3),
                CampoNumerico(QStringLiteral("0"), 6),
                CampoNumerico(QStringLiteral("0"), 12),
                q.value(11).toString(),
                TipoContaBancaria(q.value(6).toString(), q.value(9).toString()),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& pagamentosRestosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makePagamentosRestosFile()
{
    return std::make_unique<PagamentosRestosFile>();
}

} // namespace kvbzu
