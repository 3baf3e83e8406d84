#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex I, bank reconciliation at the end of the month, from the
// reconciliation rows of each bank account matching the link, the entity and
// the chosen account (context.options.account; all when empty), ordered by
// account and kind. The printed rows: per account a group header row
// (CONTA, NOME, BANCO, SALDO_INICIAL: the balance of its first row); the
// detail rows (cdsDados: GRUPO, NOME, BANCO, CONTA, DATA, CHEQUE, CREDIT,
// DEBIT, SALDO, DESCRICAO) of the kinds other than 1 and 6, each kind ending
// with a group footer row (GRUPO) carrying the sums of DEBIT and, on kind 2,
// CREDIT; and a group footer row (CONTA) carrying SALDO_FINAL, the balance of
// its last row. The opening and closing lines (kinds 1 and 6) are not rows.
// An account that no bank account has stops the annex (AnnexStopped).
AnnexData computeAnnexI(const AnnexContext& context);

// Letter portrait: per account its heading and opening balance, the kinds 2
// and 3 with their column titles, rows and "TOTAL", the closing balance;
// then the signatures.
ReportDocument layOutAnnexI(const AnnexData& data);

// The printed text of a reconciliation kind; empty for the opening and
// closing lines and for kinds without text.
QString reconciliationKindText(int kind);

} // namespace kvbzu
