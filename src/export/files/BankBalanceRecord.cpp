/*
 * Holds the one layout that files 27 and 28 share and builds its records. saldoContaLayout hands
 * that layout to callers, and bankBalanceRecord fills it in field order with the account number
 * trimmed and both reserved fields set to six zeros.
 */
#include "export/files/BankBalanceRecord.h"

#include "export/files/BankAndJournalFiles.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 18, FieldKind::Digits, "Número da Conta Bancária", kKey}, // CONTA trimmed (twelve zeros for cash)
    {3, 19, 34, FieldKind::Amount, "Valor do Saldo"}, // SALDOINICIAL (27) or the balance (28)
    {4, 35, 35, FieldKind::Text, "Tipo da Conta Bancária"}, // account kind
    fixedField(5, 36, 41, "000000", "Reservado"),
};

} // namespace

const RecordLayout& saldoContaLayout()
{
    return kLayout;
}

QString bankBalanceRecord(const QString& conta, const Money& amount, const QString& kind)
{
    // The values must follow kLayout's field order: reserved, account, amount, kind, reserved.
    return kLayout.record({
        QStringLiteral("000000"),
        conta.trimmed(),
        amount,
        kind,
        QStringLiteral("000000"),
    });
}

} // namespace kvbzu
