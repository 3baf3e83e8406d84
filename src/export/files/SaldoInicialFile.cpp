// File 27, opening balances ("SaldoInicial.txt"): the year's opening balance
// of each bank account, and one row per cash trial-balance account with the
// summed opening balance of its accounts. Not built when the initial files
// are left out.

#include "export/files/BankAndJournalFiles.h"

#include "export/files/AccountTypes.h"
#include "export/files/BankBalanceRecord.h"
#include "util/Money.h"

#include <QVariant>

namespace kvbzu {

namespace {

class SaldoInicialFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        if (file.settings().skipInitialFiles)
            return;
        const QString entityFilter = file.settings().consolidated
            ? QString()
            : QStringLiteral("     AND A.EMPRESA = ") + file.settings().entity;
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA, A.BALCO, A.CLASSZU, SUM(A.SALDOINICIAL) AS SALDOINICIAL FROM "
                           "DESCON A      WHERE   (NOT A.BALCO LIKE '3111%' OR A.BALCO IS NULL) ")
            + entityFilter
            + QStringLiteral(" GROUP BY 1, 2, 3 UNION ALL SELECT CAST('000000000000' AS VARCHAR(12)), A.BALCO, "
                             "CAST('1' AS VARCHAR(2)), SUM(A.SALDOINICIAL) AS SALDOINICIAL FROM DESCON A      WHERE  "
                             " A.BALCO LIKE '3111%' ")
            + entityFilter + QStringLiteral(" GROUP BY 1, 2, 3"));
        while (file.nextRow(q)) {
            file.writeRecord(bankBalanceRecord(q.value(0).toString(), Money::fromVariant(q.value(3)),
                                               TipoContaBancaria(q.value(1).toString(), q.value(2).toString())));
        }
    }
};

} // namespace

std::unique_ptr<ExportFileBuilder> makeSaldoInicialFile()
{
    return std::make_unique<SaldoInicialFile>();
}

} // namespace kvbzu
