#pragma once

// The statements the checks run on their own (the others run the annexes'
// computations and the export files' builders). Each reads only, with its
// values bound; %1 is where the entity's condition goes (" AND column = ?",
// nothing for all entities together).

#include <QString>

namespace kvbzu {

// The month's journal per entry, day and accounting system; bound: the
// month's first and last day.
inline const QString kJournalLinesStatement = QStringLiteral(
    "SELECT A.IE, A.IMP, A.DATAE, SUBSTRING(A.BALCO FROM 1 FOR 1), SUM(COALESCE(A.DEBIT, 0)), "
    "SUM(COALESCE(A.CREDI, 0)) FROM CONDIA A WHERE A.DATAE BETWEEN ? AND ?%1 "
    "GROUP BY A.IE, A.IMP, A.DATAE, 4 ORDER BY A.DATAE, A.IE, A.IMP");

// Budget commitments up to the month's last day.
inline const QString kCommitmentsStatement = QStringLiteral(
    "SELECT D.PKEMP, D.NEMPG, D.VADEM FROM DESPES D INNER JOIN DESDIS X ON X.FICHA = D.FICHA "
    "WHERE D.VADEM > 0 AND X.EXTRA = 'N' AND D.DATAE <= ?%1 ORDER BY D.NEMPG, D.PKEMP");

// Annulment entries up to the month's last day and the commitment each
// reduces.
inline const QString kAnnulmentsStatement = QStringLiteral(
    "SELECT A.PKEMP, A.PKEMPA, A.VADEM FROM DESPES A WHERE A.VADEM < 0 AND A.PKEMPA IS NOT NULL AND A.DATAE <= ?");

// Liquidations up to the month's last day.
inline const QString kLiquidationsStatement = QStringLiteral(
    "SELECT L.PKEMP, L.NUMSUB, COALESCE(L.NUMSUBA, 0), L.VADEM FROM VIEWLIQ L WHERE L.DATAE <= ?");

// Payments up to the month's last day.
inline const QString kPaymentsStatement =
    QStringLiteral("SELECT P.PKEMP, P.NUMSUB, 0, P.VAPAG FROM VIEWVAPAG P WHERE P.DTPAG <= ?");

// Bank account movements booked before the month and not shown by the bank
// by its end, or shown before they were booked; bound: the month's first
// day, its last day twice.
inline const QString kBankItemsStatement = QStringLiteral(
    "SELECT O.CONTA, O.DTLAN, O.CHEQN, COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0), O.DTCONCILIA "
    "FROM ORDCAI O INNER JOIN DESCON C ON C.CONTA = O.CONTA "
    "WHERE (C.BALCO IS NULL OR C.BALCO NOT LIKE '3111%') "
    "AND ((O.DTLAN < ? AND (O.DTCONCILIA IS NULL OR O.DTCONCILIA > ?)) OR (O.DTLAN <= ? AND O.DTCONCILIA < O.DTLAN))%1 "
    "ORDER BY O.CONTA, O.DTLAN, O.CHEQN");

} // namespace kvbzu
