#pragma once

#include "export/RecordLayout.h"

#include <QString>

namespace kvbzu {

// What is wrong with the content of a written field, in the user's words,
// by what its kind says the field holds; empty when the content fits.
QString fieldProblem(const FieldLayout& field, const QString& content);

} // namespace kvbzu
