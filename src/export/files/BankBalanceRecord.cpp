#include "export/files/BankBalanceRecord.h"

#include "export/files/BankAndJournalFiles.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 18, "CONTA trimmed (twelve zeros for cash)", "CampoNumerico(12)", kKey},
    {3, 19, 34, "SALDOINICIAL (27) or the balance (28)", "FormataValor, CampoNumerico(16)"},
    {4, 35, 35, "account kind", "CampoTexto(1)"},
    {5, 36, 41, "\"000000\"", "as is"},
};

} // namespace

const RecordLayout& saldoContaLayout()
{
    return kLayout;
}

QString bankBalanceRecord(const QString& conta, const Money& amount, QChar decimalSeparator, const QString& kind)
{
    return kLayout.record({
        QStringLiteral("000000"),
        CampoNumerico(conta.trimmed(), 12),
        CampoNumerico(FormataValor(amount, 2, decimalSeparator), 16),
        kind,
        QStringLiteral("000000"),
    });
}

} // namespace kvbzu
