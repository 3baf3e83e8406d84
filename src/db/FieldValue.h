#pragma once

#include "db/DatasetField.h"

#include <QVariant>

namespace kvbzu {

// The value as the field keeps it: null for a null or empty input (an empty
// text is stored as null, as the record fields hand it over), otherwise
// converted to the field's type. Dates are taken as QDate or as the texts
// "dd/MM/yyyy" and "yyyy-MM-dd"; numbers accept a decimal comma. Raises
// kvbzu::Error when the text is no value of the field's type.
QVariant toFieldValue(const DatasetField& field, const QVariant& value);

// Orders two values of one field: null before any value, numbers by
// magnitude (also when read as exact text), dates by time, texts by their
// characters. Negative, zero or positive.
int compareFieldValues(const DatasetField& field, const QVariant& left, const QVariant& right);

// True for the integer and floating point types.
bool isNumericType(QMetaType type);

} // namespace kvbzu
