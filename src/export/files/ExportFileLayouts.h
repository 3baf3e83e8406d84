#pragma once

#include "export/RecordLayout.h"

namespace kvbzu {

// The record layout of export file `number` (1 to 41): the same table its
// builder writes with, so a written line is read back by the positions it
// was written at. Raises kvbzu::Error for a number outside 1 to 41.
const RecordLayout& exportFileLayout(int number);

} // namespace kvbzu
