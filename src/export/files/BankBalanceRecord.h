#pragma once

// The record that the opening balances and the month-end balances share:
// one bank account (or all cash accounts together) with an amount.

#include "util/Money.h"

#include <QString>

namespace kvbzu {

// The account number written for the cash accounts.
inline constexpr const char* kContaCaixa = "000000000000";

// The record of an account number, an amount and the account kind. The
// amount is written without its sign.
QString bankBalanceRecord(const QString& conta, const Money& amount, const QString& kind);

} // namespace kvbzu
