#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "util/MessageService.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex VIII, the commitments issued in the month (types OR, ES, GL and
// their annulments), in commitment number order (cdsEmpEmi rows: PKEMP,
// NEMPG, DATAE, UND, FUNCAO, PROJATIV, CATEC, VADEM, NOME, VAPAG, APAGAR).
// VAPAG is what was paid in the month (null when nothing), APAGAR the
// committed value less that payment. Annulments (negative VADEM) are left
// out when options.hideCancellations. Totals VADEM, VAPAG, APAGAR.
AnnexData computeAnnexVIII(const AnnexContext& context);

// Letter landscape in the annex frame: the column headings, one line per
// commitment, the "Total Geral" line.
ReportDocument layOutAnnexVIII(const AnnexData& data);

// The question asked before Annex VIII is built; Yes hides the annulments.
UserMessage hideCancellationsQuestion();

} // namespace kvbzu
