#pragma once

#include "export/ExportFileBuilder.h"

#include <map>

namespace kvbzu {

// The builder of every file this version writes, by file number (1 to 41).
const std::map<int, ExportFileBuilderFactory>& exportFileBuilders();

// The builder of export file `number` (1 to 41).
ExportFileBuilderFactory exportFileBuilder(int number);

} // namespace kvbzu
