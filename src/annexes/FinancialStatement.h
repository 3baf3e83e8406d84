#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "annexes/AnnexOptions.h"
#include "util/MessageService.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex IV, the financial statement: receipts (qrReceita) and expenditure
// (qrDespesa) of the month and of the year to the end of the month, side by
// side, row by row; the extra-budget block's heading carries the block's
// total; each side's total adds its heading rows (pprecmes, ppLabel14 on the
// receipts side; ppdesmes, ppLabel15 on the expenditure side). Rows carry
// TITULO, EXTRA, balco, Nome_Conta, Valor1 (not filled), Valor2, Valor3.
AnnexData computeAnnexIV(const AnnexContext& context);

// Letter portrait in the annex frame: the "RECEITA" and "DESPESA" headings,
// the two sides next to each other, the boxed "TOTAL" line, the signatures.
ReportDocument layOutAnnexIV(const AnnexData& data);

// The question asked when Annex IV is created, and the basis it leaves:
// "&PAGA" (Yes) gives PAGA, "&EMPENHADA" (No) EMPENHADA, closing the box
// keeps the current basis.
UserMessage expenditureBasisQuestion();
inline const QString kPagaButton = QStringLiteral("&PAGA");
inline const QString kEmpenhadaButton = QStringLiteral("&EMPENHADA");
AnnexOptions::Basis answeredBasis(MessageAnswer answer, AnnexOptions::Basis current);

} // namespace kvbzu
