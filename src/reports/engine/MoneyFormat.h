#pragma once

#include "util/Money.h"

#include <QString>
#include <QVariant>

namespace kvbzu {

// The money display format of the reports, "#,0.00;-#,0.00" under Brazilian
// settings: thousands grouped by ".", two decimals after ",", rounded half
// away from zero, "-" in front of a negative amount ("1.234,50", "-0,50",
// "0,00"). An amount that rounds to zero prints without sign.
QString formatMoney(const Money& amount);
// Money, numbers, exact decimal texts and doubles; empty for a null value or a
// value that is no number.
QString formatMoney(const QVariant& amount);

} // namespace kvbzu
