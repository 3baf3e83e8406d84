#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

// Annex II, stock flow of the stores for the month of its window
// (context.options.stockMonth, else the selection's; the period always from
// day 1): one row (qrFluxo) per material and destination
// with CADPRO, DISC1, UNID1, SALDOANT, ENTRADAS, SAIDAS, SALDO, CUSTOMEDIO and
// CUSTOTOTAL (only with entries), DESTINO and GRUPO; the stock runs on across
// the destinations of one material. Filtered by one unit/sector
// (context.options.destination, a code of up to nine digits) or, with
// byEntity, by the selection's entity. A unit code that does not exist
// stops the annex.
AnnexData computeAnnexII(const AnnexContext& context);

// Letter portrait: the material columns, alternate rows shaded, the two
// signature lines of the stores keeper and the manager.
ReportDocument layOutAnnexII(const AnnexData& data);

// A unit/sector code as the nine-digit code field holds it: digits padded
// with zeros on the left ("12" gives "000000012").
QString nineDigitDestination(const QString& code);

} // namespace kvbzu
