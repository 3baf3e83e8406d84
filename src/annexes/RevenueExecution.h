#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex V, revenue execution: one row (cdsContas) per revenue level code of
// the levels 1 to 7 the accounting database's RECEITA_NIVEL gives for the
// period, with NIVEL, NOME, PREVISTO, MES, ATUAL, DIF_MAIS, DIF_MENOS; the
// totals carry the same five amounts. A link group selects the levels whose
// revenue code belongs to the group (and code, when given).
AnnexData computeAnnexV(const AnnexContext& context);

// Letter portrait: the stacked column headings, one line per level, the
// "Totais" line and the signatures.
ReportDocument layOutAnnexV(const AnnexData& data);

} // namespace kvbzu
