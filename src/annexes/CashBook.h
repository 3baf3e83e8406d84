#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex VII, the cash book of the month: every cash posting of the month
// with its operation number from 1 and the running balance (qrMovimento:
// REG, DTLAN, ORDEM, BCO, CONTA, CHEQN, HISTORICO, DEBITO, CREDITO, NTRANSF,
// SALDO); the balance before the month and at its end are the totals
// SaldoAnterior and SaldoSeguinte, printed above and below the postings. A
// posting's CREDI is the book's debit, its DEBIT the book's credit. Option 1
// keeps the cash accounts only (BALCO 3111... or bank '000'), for balances
// and postings. The treasurer signs on the right.
AnnexData computeAnnexVII(const AnnexContext& context);

// Letter portrait in the annex frame: the column headings with the previous
// balance under them on every page, the postings, the "Saldo Seguinte".
ReportDocument layOutAnnexVII(const AnnexData& data);

} // namespace kvbzu
