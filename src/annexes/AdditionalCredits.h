#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex X, the additional credits: one cdsDecreto row per decree launched in
// the period (LEI, DTLEI, DECRETO, DTLAN) with what its credit movements
// opened, split by kind of credit and funding (ANULACAO, EXCESSO, CREDITO for
// supplementary credits; EXTRA_ANULACAO, EXTRA_EXCESSO, EXTRA_CREDITO for
// special or extraordinary ones; REMANEJAMENTO), null where nothing
// qualifies. An allocation is supplementary when its appropriation is not 0
// or its effective special flag is 'N'. Header: the budget law (pLEI,
// pDATALEI), the forecast revenue (pRECEITA), the authorised supplementation
// (pSUPLEM), the total supplemented under the law (ppSuplementado), the
// client record's entity, address, CNPJ, year and signatures. Totals: the
// seven sums.
AnnexData computeAnnexX(const AnnexContext& context);

// A4 landscape: the entity header, the law lines, the boxed headings, one
// line per decree, the "TOTAIS" box, the supplemented total, three signatures.
ReportDocument layOutAnnexX(const AnnexData& data);

} // namespace kvbzu
