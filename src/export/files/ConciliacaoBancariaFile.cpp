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

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 18, "CONTA trimmed", "CampoNumerico(12)", kKey},
    {3, 19, 26, "sequence number", "CampoNumerico(8)", kKey},
    {4, 27, 27, "GRUPO as mapped by the query (\"2\", \"5\", \"3\" or \"4\")", "CampoTexto(1)"},
    {5, 28, 177, "description: LimpaTexto(NOME) or \"SEM DESCRICAO\"", "CampoTexto(150)"},
    {6, 178, 185, "DTLAN", "FormataData"},
    {7, 186, 191, "CHEQN", "CampoNumerico(6)"},
    {8, 192, 202, "eleven zeros", "CampoNumerico(\"0\", 11)"},
    {9, 203, 218, "VALOR", "FormataValor, CampoNumerico(16)"},
    {10, 219, 219, "account kind", "TipoContaBancaria, CampoTexto(1)"},
    {11, 220, 225, "\"000000\"", "as is"},
};

class ConciliacaoBancariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        const QString entityFilter = file.settings().consolidated
            ? QString()
            : QStringLiteral(" AND (B.EMPRESA = ") + file.settings().entity + QStringLiteral(") ");
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA,  CASE A.GRUPO    WHEN 0 THEN '1'    WHEN 1 THEN '2'    WHEN 2 "
                           "THEN '5'    WHEN 3 THEN '3'    WHEN 4 THEN '4'  END AS  GRUPO,  A.NOME, A.DTLAN, A.CHEQN, "
                           "(A.CREDI+A.DEBIT) AS VALOR, A.SALDO, B.BALCO, B.CLASSZU  FROM CONCILIA(")
            + file.sDtFim()
            + QStringLiteral(") A  INNER JOIN DESCON B ON B.CONTA = A.CONTA  WHERE      (NOT B.BALCO LIKE '3111%' OR "
                             "B.BALCO IS NULL)  AND (A.DTLAN >= ")
            + file.sDtIni() + QStringLiteral(" AND A.DTLAN <= ") + file.sDtFim()
            + QStringLiteral(")  AND (((A.GRUPO > 0) AND (A.GRUPO < 5)) AND (CAST((A.CREDI+A.DEBIT) AS "
                             "NUMERIC(14,2)) <> 0)) ")
            + entityFilter + QStringLiteral("ORDER BY A.CONTA, A.DTLAN, A.GRUPO DESC"));
        const QString elevenZeros = CampoNumerico(QStringLiteral("0"), 11);
        qint64 sequence = 0;
        while (file.nextRow(q)) {
            const QString description = LimpaTexto(q.value(2).toString());
            const QString valor = FormataValor(Money::fromVariant(q.value(5)), 2, file.decimalSeparator());
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                CampoNumerico(q.value(0).toString().trimmed(), 12),
                CampoNumerico(QString::number(++sequence), 8),
                q.value(1).toString(),
                description.isEmpty() ? QStringLiteral("SEM DESCRICAO") : description,
                FormataData(q.value(3).toDate()),
                CampoNumerico(q.value(4).toString(), 6),
                elevenZeros,
                CampoNumerico(valor, 16),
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
