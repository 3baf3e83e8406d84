#pragma once

// Files 22 to 25: the commitments of earlier years still to be paid
// (carry-overs): those registered at the start of the year, their
// cancellations, their payments and the retentions withheld on them. A
// carry-over's appropriation belongs to a trial-balance account beginning
// with 3211; its unit is the one it had in its year of origin (CODLO_ANT).

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeRestosInscritosFile();
std::unique_ptr<ExportFileBuilder> makeEstornoRestosFile();
std::unique_ptr<ExportFileBuilder> makePagamentosRestosFile();
std::unique_ptr<ExportFileBuilder> makeRetencaoRestosFile();

const RecordLayout& restosInscritosLayout();
const RecordLayout& estornoRestosLayout();
const RecordLayout& pagamentosRestosLayout();
const RecordLayout& retencaoRestosLayout();

} // namespace kvbzu
