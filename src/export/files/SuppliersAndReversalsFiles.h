#pragma once

// Files 31 to 37: the suppliers register, the credits opened by excess of
// collection, the reversals of liquidations and payments of the year and of
// carry-overs, and the liquidations of carry-overs. A carry-over is a
// commitment of an earlier year, recognised by an appropriation whose
// trial-balance account begins with 3211.

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeFornecedoresFile();
std::unique_ptr<ExportFileBuilder> makeExcessoArrecadacaoFile();
std::unique_ptr<ExportFileBuilder> makeLiquidacaoRestoEstornoFile();
std::unique_ptr<ExportFileBuilder> makePagamentoEstornoFile();
std::unique_ptr<ExportFileBuilder> makeLiquidacaoEstornoFile();
std::unique_ptr<ExportFileBuilder> makeLiquidacaoRestoFile();
std::unique_ptr<ExportFileBuilder> makePagamentoRestoEstornoFile();

const RecordLayout& fornecedoresLayout();
const RecordLayout& excessoArrecadacaoLayout();
// Files 33, 34 and 35 share their layout; file 37 has the same fields, its
// amount keeping the sign.
const RecordLayout& reversalLayout();
const RecordLayout& signedReversalLayout();
const RecordLayout& liquidacaoRestoLayout();

} // namespace kvbzu
