#pragma once

// Files 26 to 30: the bank side of the month (reconciliation items, opening
// balances, month-end balances of the bank and cash accounts) and the
// month's accounting entries (one header per entry, one item per account).

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeConciliacaoBancariaFile();
std::unique_ptr<ExportFileBuilder> makeSaldoInicialFile();
std::unique_ptr<ExportFileBuilder> makeSaldoMensalFile();
std::unique_ptr<ExportFileBuilder> makeLancamentoContabilFile();
std::unique_ptr<ExportFileBuilder> makeLancamentoContabilItemFile();

const RecordLayout& conciliacaoBancariaLayout();
// Files 27 and 28 share their layout.
const RecordLayout& saldoContaLayout();
const RecordLayout& lancamentoContabilLayout();
const RecordLayout& lancamentoContabilItemLayout();

} // namespace kvbzu
