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
        // DISTINCT covers all three columns, so an account found with two BALCO or CLASSZU values
        // yields two rows and two records.
        Rows banks = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA, A.BALCO, A.CLASSZU  FROM DESCON A WHERE A.BALCO NOT LIKE '3111%' ")
            + entityFilter);
        // Credits minus debits of every entry up to the bound day; COALESCE turns an account
        // without entries into 0 instead of NULL.
        Rows bankBalance = file.prepare(
            QStringLiteral("SELECT (COALESCE(SUM(B.CREDI),0)- COALESCE(SUM(B.DEBIT),0)) AS VALOR FROM ORDCAI B WHERE "
                           "B.DTLAN <= ? AND B.CONTA = ?"));
        while (file.nextRow(banks)) {
            const QString conta = banks.value(0).toString();
            const std::optional<QVariant> bankSum = bankBalance.firstValue({file.period().lastDay(), conta});
            const Money balance = bankSum ? Money::fromVariant(*bankSum) : Money();
            file.writeRecord(
                bankBalanceRecord(conta, balance, TipoContaBancaria(banks.value(1).toString(), banks.value(2).toString())));
        }
        // With no bank rows the cash statements are never run.
        if (!file.rowFound())
            return;

        Rows cash = file.select(
            QStringLiteral("SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO LIKE '3111%' ")
            + entityFilter);
        // Unlike bankBalance there is no COALESCE here, so an account with no entries gives a NULL
        // sum.
        Rows cashBalance = file.prepare(
            QStringLiteral("SELECT (SUM(B.CREDI)-SUM(B.DEBIT)) AS VALOR FROM ORDCAI B WHERE B.DTLAN <= ? AND B.CONTA = ?"));
        // cashFound separates having no cash accounts, which writes nothing, from accounts that
        // add up to zero, which still write a record. Two accounts at 100.00 and -30.00 give one
        // record of 70.00 under kContaCaixa with type "1".
        bool cashFound = false;
        Money total;
        while (cash.next()) {
            cashFound = true;
            if (const std::optional<QVariant> cashSum =
                    cashBalance.firstValue({file.period().lastDay(), cash.value(0).toString()}))
                total += Money::fromVariant(*cashSum);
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
