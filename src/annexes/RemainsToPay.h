#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "util/MessageService.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex XII, the remains to pay: every commitment still to pay at the last
// day of the month (qrDados rows: VINGRUPO, VINCODIGO, NEMPG, DATAE, CODLO,
// FUNCAO, PROJATIV, CATEC, VADEM, APAGAR, NOME), ordered by link group, link
// code and commitment date; after the rows of each link code a group footer
// (group VINCODIGO) with the sums of VADEM and APAGAR; totals VADEM and
// APAGAR. Budget allocations only, or also the extra-budget allocations of
// account 3211... when options.allYears.
AnnexData computeAnnexXII(const AnnexContext& context);

// A4 landscape in the annex frame: the stacked column headings, the
// "Sub Total Geral" line of each link code, the "Total Geral" line.
ReportDocument layOutAnnexXII(const AnnexData& data);

// The question asked before Annex XII is built; Yes lists all years.
UserMessage allYearsQuestion();

} // namespace kvbzu
