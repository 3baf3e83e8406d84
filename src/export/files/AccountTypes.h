#pragma once

// Account codes and kinds shared by the files that send accounts of the
// chart or bank accounts: the account-plus-entity code, the court's type of
// a chart account and the kind of a bank account.

#include <QString>

namespace kvbzu {

// The account code (BALCO) followed by the entity number with at least two
// digits ("111100" of entity 1 is "11110001"); entity 0 gives the
// consolidated account.
QString CodigoContaEntidade(const QString& balco, const QString& empresa);

// The court's type of a chart account ("1" to "7"), decided by the leading
// characters of its code; "7" when no rule matches.
QString TipoContaContabil(const QString& balco);

// The kind of a bank account: the digits of its court classification when
// it has one; otherwise by the first four characters of its trial-balance
// account ("3113" and "3121" give "5", "3114" gives "2", any other "1").
QString TipoContaBancaria(const QString& balco, const QString& classificacao);

} // namespace kvbzu
