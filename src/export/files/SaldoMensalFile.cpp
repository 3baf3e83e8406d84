// File 28, month-end balances ("SaldoMensal.txt"): each bank account's
// balance from all its movements up to the month's last day, then one record
// for all cash accounts together. Without bank accounts the file stays empty,
// cash accounts included.

#include "export/files/BankAndJournalFiles.h"

#include "export/files/AccountTypes.h"
#include "export/files/BankBalanceRecord.h"
#include "util/Money.h"

#include <QVariant>

namespace kvbzu {

namespace {

class SaldoMensalFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        const QString entityFilter = file.entityFilter(QStringLiteral("A.EMPRESA"));
        QSqlQuery banks = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA, A.BALCO, A.CLASSZU  FROM DESCON A WHERE A.BALCO NOT LIKE '3111%' ")
            + entityFilter);
        QSqlQuery bankBalance = file.prepare(
            QStringLiteral("SELECT (COALESCE(SUM(B.CREDI),0)- COALESCE(SUM(B.DEBIT),0)) AS VALOR FROM ORDCAI B WHERE "
                           "B.DTLAN <= ")
            + file.sDtFim() + QStringLiteral(" AND B.CONTA = ?"));
        while (file.nextRow(banks)) {
            const QString conta = banks.value(0).toString();
            bankBalance.bindValue(0, conta);
            file.execute(bankBalance);
            const Money balance = fetchRow(bankBalance) ? Money::fromVariant(bankBalance.value(0)) : Money();
            file.writeRecord(
                bankBalanceRecord(conta, balance, TipoContaBancaria(banks.value(1).toString(), banks.value(2).toString())));
        }
        if (!file.rowFound())
            return;

        QSqlQuery cash = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO LIKE '3111%' ")
            + entityFilter);
        QSqlQuery cashBalance = file.prepare(
            QStringLiteral("SELECT (SUM(B.CREDI)-SUM(B.DEBIT)) AS VALOR FROM ORDCAI B WHERE B.DTLAN <= ")
            + file.sDtFim() + QStringLiteral(" AND B.CONTA = ?"));
        bool cashFound = false;
        Money total;
        while (fetchRow(cash)) {
            cashFound = true;
            cashBalance.bindValue(0, cash.value(0).toString());
            file.execute(cashBalance);
            if (fetchRow(cashBalance))
                total += Money::fromVariant(cashBalance.value(0));
        }
        if (cashFound)
            file.writeRecord(bankBalanceRecord(QString::fromLatin1(kContaCaixa), total, QStringLiteral("1")));
    }
};

} // namespace

std::unique_ptr<ExportFileBuilder> makeSaldoMensalFile()
{
    return std::make_unique<SaldoMensalFile>();
}

} // namespace kvbzu
