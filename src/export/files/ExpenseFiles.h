#pragma once

// Files 14 to 18: the budget expense of the month (commitments, commitment
// reversals, liquidations, payments and the retentions withheld on them).

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeEmpenhosFile();
std::unique_ptr<ExportFileBuilder> makeEmpenhoEstornoFile();
std::unique_ptr<ExportFileBuilder> makeLiquidacaoFile();
std::unique_ptr<ExportFileBuilder> makePagamentosFile();
std::unique_ptr<ExportFileBuilder> makeRetencaoFile();

const RecordLayout& empenhosLayout();
const RecordLayout& empenhoEstornoLayout();
const RecordLayout& liquidacaoLayout();
const RecordLayout& pagamentosLayout();
const RecordLayout& retencaoLayout();

} // namespace kvbzu
