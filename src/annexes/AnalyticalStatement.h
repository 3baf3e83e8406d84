#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex III, the analytical statement: for every account of the chart the
// balance before the period, the period's debits and credits and the
// current balance, from the journal up to the end of the month completed
// with the computed closing entries. Detail rows (qrAnalitico) carry ORDEM,
// BALCO (the printed code), NOME_CONTA, D_C, TIP, EMPRESA, DEVANT, CREANT,
// DEVMOV, CREMOV, DEVSAL, CRESAL and GRUPO; each accounting system ends
// with a footer row (group ORDEM) holding the system's sums of the rows
// whose printed code does not have two digits. Option 0 shows negative
// amounts; option 1 moves them to the other column. The link line is
// ppvinc.
AnnexData computeAnnexIII(const AnnexContext& context);

// Letter portrait in the annex frame: code, account, entity and the six
// amount columns, "TOTAL DO SISTEMA" after each system, the signatures.
ReportDocument layOutAnnexIII(const AnnexData& data);

// The printed code of an account: the code itself unless its fifth and
// sixth digits are "00", else the code cut after its last non-zero digit.
QString printedAccountCode(const QString& balco);

} // namespace kvbzu
