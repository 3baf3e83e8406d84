#pragma once

#include "util/Money.h"

#include <QString>

namespace kvbzu {

// An amount field of an export record ("0000000001234,56",
// "-000000001234,56") as an exact amount; raises kvbzu::Error when the field
// holds no number.
Money recordAmount(const QString& field);

} // namespace kvbzu
