#pragma once

#include "annexes/AnnexData.h"
#include "annexes/AnnexRegistry.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex I, bank reconciliation at the end of the month: the reconciliation
// rows (cdsDados) of each bank account matching the link, the entity and the
// chosen account (context.options.account; all when empty), ordered by
// account and kind, with GRUPO, NOME (bank), BANCO, CONTA, DATA, CHEQUE,
// CREDIT, DEBIT, SALDO and DESCRICAO (the text of kinds 2 and 3). Each
// account opens with a group header row (CONTA) carrying SALDO_INICIAL, each
// kind other than 1 and 6 ends with a group footer row (GRUPO) carrying the
// sums of DEBIT and, on kind 2, CREDIT, and each account ends with a group
// footer row (CONTA) carrying SALDO_FINAL.
AnnexData computeAnnexI(const AnnexContext& context);

// Letter portrait: per account its heading and opening balance, the kinds 2
// and 3 with their column titles, rows and "TOTAL", the closing balance;
// then the signatures.
ReportDocument layOutAnnexI(const AnnexData& data);

// The printed text of a reconciliation kind; empty for the opening and
// closing lines and for kinds without text.
QString reconciliationKindText(int kind);

} // namespace kvbzu
