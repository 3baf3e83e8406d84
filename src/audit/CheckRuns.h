#pragma once

// What each check of the month's audit computes: the differences it finds.

#include "annexes/AnnexOptions.h"
#include "audit/AuditCheck.h"

namespace kvbzu {

class AuditScope;

// Journal entries whose debits differ from their credits.
QList<AuditDifference> unbalancedJournalEntries(AuditScope& scope);
// Annex III: per accounting system, the month's debits and credits, less
// what the unbalanced entries already listed account for.
QList<AuditDifference> analyticalStatementSystems(AuditScope& scope);
// File 30: per entry, debits and credits, for the entries the journal
// itself balances.
QList<AuditDifference> journalFileEntries(AuditScope& scope);

// Annex IV: the two sides' totals, of the month and up to it.
QList<AuditDifference> financialStatementSides(AuditScope& scope, AnnexOptions::Basis basis);
// Annex I: per bank account, the opening line and its items against the
// closing line.
QList<AuditDifference> bankReconciliationAccounts(AuditScope& scope);

// File 17 against Annex IX's total.
QList<AuditDifference> paymentsFileAgainstAnnex(AuditScope& scope);
// Files 14 less 15 against Annex VIII's total.
QList<AuditDifference> commitmentsFilesAgainstAnnex(AuditScope& scope);
// Parcels (or whole commitments) paid beyond what was liquidated.
QList<AuditDifference> paymentsAboveLiquidation(AuditScope& scope);
// Commitments liquidated beyond what was committed less annulments.
QList<AuditDifference> liquidationsAboveCommitment(AuditScope& scope);

// Bank movements booked before the month and still not shown by the bank
// at its end, and movements the bank shows before they were booked.
QList<AuditDifference> unreconciledBankItems(AuditScope& scope);

} // namespace kvbzu
