#pragma once

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "util/MessageService.h"
#include "reports/engine/ReportDocument.h"

namespace kvbzu {

class Tdm;

// Annex IX, the payments of the month as the cheques apportioned them to the
// commitments (rows NEMPG, DATAE, DTPAG, CONTA, NROCHEQUE, PROC, NOME, VAPAG,
// DESCO), in commitment number and cheque order. A document whose number
// begins with "DESCON" (in any case) is itself a discount and carries none.
// Budget payments with options.budgetPayments, extra-budget ones with
// options.extraPayments, all of them with both or neither; the header label
// TIPO names the kind listed. Totals VAPAG and DESCO.
AnnexData computeAnnexIX(const AnnexContext& context);

// Letter landscape in the annex frame: the type label, the column headings,
// one line per payment, the "Total Geral" line.
ReportDocument layOutAnnexIX(const AnnexData& data);

// Whether a commitment parcel was paid in the month without its cheque being
// apportioned to it; the user is then told where to apportion it.
bool hasUnapportionedPayments(Tdm& dm, const AnnexSelection& selection);
UserMessage unapportionedPaymentsMessage();

} // namespace kvbzu
