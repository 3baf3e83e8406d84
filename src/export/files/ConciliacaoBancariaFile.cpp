// File 26, bank reconciliation ("ConciliacaoBancaria.txt"): the open
// reconciliation items of the bank accounts (cash accounts left out) dated
// within the month, numbered from 1 in the file's order.

#include "export/files/BankAndJournalFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "util/funcoes_kvb.h"

#include <QDate>
#include <QVariant>

namespace kvbzu {

namespace {

// The account and the sequence number are the key fields. The reserved and zero fields are fixed
// text and take the same literals in record().
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 18, FieldKind::Digits, "Número da Conta Bancária", kKey}, // CONTA trimmed
    {3, 19, 26, FieldKind::Digits, "Número Sequencial", kKey}, // sequence number
    {4, 27, 27, FieldKind::Text, "Tipo do Lançamento de Conciliação"}, // GRUPO as mapped by the query ("2", "5", "3" or "4")
    {5, 28, 177, FieldKind::Text, "Descrição do Lançamento"}, // description: LimpaTexto(NOME) or "SEM DESCRICAO"
    {6, 178, 185, FieldKind::Date, "Data do Lançamento"}, // DTLAN
    {7, 186, 191, FieldKind::Digits, "Número do Cheque"}, // CHEQN
    fixedField(8, 192, 202, "00000000000", "Zeros"), // eleven zeros
    {9, 203, 218, FieldKind::Amount, "Valor do Lançamento"}, // VALOR
    {10, 219, 219, FieldKind::Text, "Tipo da Conta Bancária"}, // account kind: TipoContaBancaria, CampoTexto(1)
    fixedField(11, 220, 225, "000000", "Reservado"),
};

class ConciliacaoBancariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // When the export is not consolidated, the entity code from the settings is pasted into
        // the SQL text. When it is consolidated, all entities are read.
        const QString entityFilter = file.settings().consolidated
            ? QString()
            : QStringLiteral(" AND (B.EMPRESA = ") + file.settings().entity + QStringLiteral(") ");
        // The first placeholder, CONCILIA(?), receives the month's last day, and the next two
        // bound DTLAN to the month. Only GRUPO 1 to 4 with a non-zero credit plus debit, rounded
        // to two decimals, are kept. BALCO 3111 excludes the cash accounts, but accounts with a
        // null BALCO are kept. The ORDER BY fixes the sequence numbers, so changing it renumbers
        // the records.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA,  CASE A.GRUPO    WHEN 0 THEN '1'    WHEN 1 THEN '2'    WHEN 2 "
                           "THEN '5'    WHEN 3 THEN '3'    WHEN 4 THEN '4'  END AS  GRUPO,  A.NOME, A.DTLAN, A.CHEQN, "
                           "(A.CREDI+A.DEBIT) AS VALOR, A.SALDO, B.BALCO, B.CLASSZU  FROM CONCILIA(?) A  INNER JOIN "
                           "DESCON B ON B.CONTA = A.CONTA  WHERE      (NOT B.BALCO LIKE '3111%' OR "
                             "B.BALCO IS NULL)  AND (A.DTLAN >= ? AND A.DTLAN <= ?)  AND (((A.GRUPO > 0) AND (A.GRUPO "
                             "< 5)) AND (CAST((A.CREDI+A.DEBIT) AS "
                             "NUMERIC(14,2)) <> 0)) ")
                + entityFilter + QStringLiteral("ORDER BY A.CONTA, A.DTLAN, A.GRUPO DESC"),
            {file.period().lastDay(), file.period().firstDay(), file.period().lastDay()});
        // Built once outside the loop to fill the eleven-zero field of every record.
        const QString elevenZeros = CampoNumerico(QStringLiteral("0"), 11);
        // Counts across all accounts without restarting for each one, so the first record gets 1
        // and the next account continues the count.
        qint64 sequence = 0;
        while (file.nextRow(q)) {
            // Checked after cleaning, so a name that LimpaTexto empties is also sent as "SEM
            // DESCRICAO".
            const QString description = LimpaTexto(q.value(2).toString());
            // Column 5 is the credit plus debit sum, and columns 7 and 8 (BALCO, CLASSZU) decide
            // the account kind.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                q.value(0).toString().trimmed(),
                QString::number(++sequence),
                q.value(1).toString(),
                description.isEmpty() ? QStringLiteral("SEM DESCRICAO") : description,
                q.value(3).toDate(),
                q.value(4).toString(),
                elevenZeros,
                Money::fromVariant(q.value(5)),
                TipoContaBancaria(q.value(7).toString(), q.value(8).toString()),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& conciliacaoBancariaLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeConciliacaoBancariaFile()
{
    return std::make_unique<ConciliacaoBancariaFile>();
}

} // namespace kvbzu
