#pragma once

#include "annexes/AnnexData.h"
#include "annexes/AnnexSelection.h"

namespace kvbzu {

// The link line of the listing annexes: "VINGRUPO = " + group +
// " VINCODIGO = " + code, hidden when no group was chosen.
void setLinkLine(AnnexData& data, const AnnexSelection& selection);

// " AND <alias>.VINGRUPO LIKE ?" with the group as a prefix (always), and the
// code likewise when one was chosen; the values are appended in order.
QString linkCondition(const QString& alias, const AnnexSelection& selection, QVariantList& values);

} // namespace kvbzu
