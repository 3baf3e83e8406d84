#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex VI, expenditure execution: one row (qrContas) per expenditure
// allocation with a function-programme code, ordered by budget unit (CODLO),
// CFPRO and CATEC, with the allocation's fields, its sums of the month and up
// to the month (supplementations and reductions, commitments, annulments,
// payments; null when the allocation has none) and the computed DotacaoAtu,
// Suplementacao, SaldoDisponivel, PagosMes, PagosAcu, RestosPagar. Each unit
// ends with a group footer row (CODLO) holding the sums of the ten printed
// amounts; the totals hold the same sums over all rows.
AnnexData computeAnnexVI(const AnnexContext& context);

// Letter landscape, grouped by budget unit: the unit's header with the
// column headings, one line per allocation, "TOTAL DA UNIDADE",
// "TOTAL GERAL" and the signatures.
ReportDocument layOutAnnexVI(const AnnexData& data);

// The ten amounts each allocation line prints, in column order.
const QStringList& expenditureExecutionAmounts();

} // namespace kvbzu
