#pragma once

// Files 19 to 21: the month's budget revenue per revenue code and the
// extra-budget revenue and expense per account.

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"
#include "util/Money.h"

#include <QString>

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeReceitaOrcamentariaFile();
std::unique_ptr<ExportFileBuilder> makeReceitaExtraFile();
std::unique_ptr<ExportFileBuilder> makeDespesaExtraFile();

const RecordLayout& receitaOrcamentariaLayout();
// Files 20 and 21 share their layout.
const RecordLayout& movimentoExtraLayout();

// The movement type of an amount: "1" above zero, "2" otherwise.
QString TipoMovimento(const Money& amount);

} // namespace kvbzu
