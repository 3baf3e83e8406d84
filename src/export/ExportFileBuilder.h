#pragma once

#include "export/ExportFileContext.h"

#include <functional>
#include <memory>

namespace kvbzu {

// Builds the records of one export file: runs the file's statement, checks
// each row and writes its record through the context.
class ExportFileBuilder {
public:
    virtual ~ExportFileBuilder() = default;
    virtual void build(ExportFileContext& file) = 0;
};

using ExportFileBuilderFactory = std::function<std::unique_ptr<ExportFileBuilder>()>;

} // namespace kvbzu
