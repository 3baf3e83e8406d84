// File 17, payments ("Pagamentos.txt"): the cheque split of the payment
// orders of the month, one record per unit, commitment, parcel, day, bank
// account and cheque, each with the parcel's total paid in the month from
// cash or from bank accounts. The part withheld from a payment ('DESCONTO')
// is sent under the parcel's first cheque.

#include "export/files/ExpenseFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "util/funcoes_kvb.h"

#include <QDate>
#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício", kKey}, // year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 22, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {5, 23, 29, FieldKind::Digits, "Número da Liquidação", kKey}, // NUMSUB
    {6, 30, 37, FieldKind::Date, "Data do Pagamento"}, // DTLAN
    {7, 38, 53, FieldKind::SignedAmount, "Valor do Pagamento"}, // the parcel's total paid in the month
    {8, 54, 65, FieldKind::Digits, "Número da Conta Bancária"}, // bank account: twelve zeros for a cash account, else CONTA trimmed
    {9, 66, 71, FieldKind::Digits, "Número do Cheque"}, // CHEQN
    fixedField(10, 72, 82, "00000000000", "Zeros"),
    fixedField(11, 83, 85, "000", "Zeros"),
    fixedField(12, 86, 91, "000000", "Reservado"),
    fixedField(13, 92, 103, "000000000000", "Zeros"),
    {14, 104, 105, FieldKind::Digits, "Código da Fonte de Recursos"}, // VINCODIGO_KVB, or "99" when empty
    {15, 106, 106, FieldKind::Text, "Tipo da Conta Bancária"}, // bank account kind: TipoContaBancaria(BALCO, CLASSZU)
    fixedField(16, 107, 112, "000000", "Reservado"),
};

const QString kCashAccount = QStringLiteral(" AND (E.BALCO LIKE '3111%') ");
const QString kBankAccount = QStringLiteral(" AND (NOT E.BALCO LIKE '3111%' OR E.BALCO IS NULL) ");
const QString kCashAccountNumber = QStringLiteral("000000000000");

const QString kJoins = QStringLiteral(
    " INNER JOIN DESPES B ON B.PKEMP = A.PKEMP  INNER JOIN DESFOR D ON D.CODIF = B.CODIF  INNER JOIN DESDIS C ON "
    "C.FICHA = B.FICHA  INNER JOIN DESCON E ON E.CONTA = A.CONTA  INNER JOIN VINCODIGO G ON G.VINGRUPO = B.VINGRUPO "
    "AND G.VINCODIGO = B.VINCODIGO ");

// The part withheld from a payment carries the first cheque of the same
// parcel in the month (a period condition).
const QString kFirstChequeOfParcel = QStringLiteral(
    "(SELECT FIRST 1 X.CHEQN FROM RATEIO_PAGAMENTO X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB AND X.CHEQN <> "
    "'DESCONTO' AND (X.DTLAN >= ? AND X.DTLAN <= ?) ORDER BY X.DTLAN, X.ORDPG, X.ITEM)");

enum Column { kCodlo, kNempg, kNumsub, kDtlan, kBalco, kConta, kVincodigoKvb, kClasszu, kCheqn };

class PagamentosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // Conditions every selection and the amount share: the month, budget
        // expense only, no commitment carried over from earlier years, the
        // entity (a period condition).
        const QString common = QStringLiteral(" WHERE (A.DTLAN >= ? AND A.DTLAN <= ?) ")
            + QStringLiteral(" AND (C.EXTRA = 'N') ")
            + QStringLiteral(" AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL) ")
            + file.entityFilter(QStringLiteral("C.EMPRESA")) + u' ';
        const QString payments = common + QStringLiteral(" AND (B.VADEM > 0) ");
        const QString cheque = QStringLiteral(" AND (A.CHEQN <> 'DESCONTO') ");
        const QString withheld = QStringLiteral(" AND (A.CHEQN = 'DESCONTO') ");
        const QString key = QStringLiteral("SELECT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, A.NEMPG, A.NUMSUB, "
                                           "A.DTLAN, E.BALCO, ");
        const QString from = QStringLiteral(" FROM RATEIO_PAGAMENTO A ") + kJoins;

        Rows q = file.select(
            key + QStringLiteral("A.CONTA, G.VINCODIGO_KVB, E.CLASSZU, A.CHEQN") + from + payments + kBankAccount + cheque
            + QStringLiteral(" UNION ") + key
            + QStringLiteral("'000000000000' AS CONTA, G.VINCODIGO_KVB, '1' AS CLASSZU, A.CHEQN") + from + payments
            + kCashAccount + cheque + QStringLiteral(" UNION ") + key
            + QStringLiteral("A.CONTA, G.VINCODIGO_KVB, E.CLASSZU, ") + kFirstChequeOfParcel + from + payments + kBankAccount
            + withheld + QStringLiteral(" UNION ") + key
            + QStringLiteral("'000000000000' AS CONTA, G.VINCODIGO_KVB, '1' AS CLASSZU, ") + kFirstChequeOfParcel + from
            + payments + kCashAccount + withheld + QStringLiteral(" ORDER BY 1,2,3,4,5,6,7,8,9"),
            // every selection's period, and the first cheque's in the last two
            file.periodDays(6));

        // The parcel's total paid in the month, from cash or from bank
        // accounts, whatever account or day the record itself has.
        const QString amount = QStringLiteral("SELECT DISTINCT COALESCE(SUM(A.VALOR), 0) AS VALOR ") + from + common
            + QStringLiteral(" AND (A.VALOR > 0) ");
        const QString parcel = QStringLiteral(" AND (SUBSTRING(C.CODLO FROM 2 FOR 5) = ?)  AND (A.NEMPG = ?)  AND "
                                              "(A.NUMSUB = ?)");
        Rows cashPaid = file.prepare(amount + kCashAccount + parcel);
        Rows bankPaid = file.prepare(amount + kBankAccount + parcel);

        while (file.nextRow(q)) {
            const QString balco = q.value(kBalco).toString();
            const QString conta = q.value(kConta).toString();
            Rows& paid = conta == kCashAccountNumber ? cashPaid : bankPaid;
            const std::optional<QVariant> paidSum =
                paid.firstValue(file.periodDays() + QVariantList{q.value(kCodlo), q.value(kNempg), q.value(kNumsub)});
            const Money sum = paidSum ? Money::fromVariant(*paidSum) : Money();
            // A parcel whose total rounds to no cent is not written.
            if (ArredondaValor(sum, 2).isZero())
                continue;

            QString fundingCode = q.value(kVincodigoKvb).toString();
            if (fundingCode.isEmpty())
                fundingCode = QStringLiteral("99");
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(kCodlo).toString(),
                q.value(kNempg).toString(),
                q.value(kNumsub).toString(),
                q.value(kDtlan).toDate(),
                sum,
                balco.startsWith(QStringLiteral("3111")) ? kCashAccountNumber : conta.trimmed(),
                q.value(kCheqn).toString(),
                QStringLiteral("00000000000"),
                QStringLiteral("000"),
                QStringLiteral("000000"),
                QStringLiteral("000000000000"),
                fundingCode,
                TipoContaBancaria(balco, q.value(kClasszu).toString()),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& pagamentosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makePagamentosFile()
{
    return std::make_unique<PagamentosFile>();
}

} // namespace kvbzu
