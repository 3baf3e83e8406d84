#pragma once

// Files 1 to 7: the budget structure of the fiscal year (budget laws, budget
// units, programmes, actions, appropriations, chart of accounts, bank
// accounts).

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeOrcamentoFile();
std::unique_ptr<ExportFileBuilder> makeUnidadeOrcamentariaFile();
std::unique_ptr<ExportFileBuilder> makeProgramasFile();
std::unique_ptr<ExportFileBuilder> makeAcaoFile();
std::unique_ptr<ExportFileBuilder> makeDotacaoFile();
std::unique_ptr<ExportFileBuilder> makeElencoContasFile();
std::unique_ptr<ExportFileBuilder> makeCadastroContasFile();

const RecordLayout& orcamentoLayout();
const RecordLayout& unidadeOrcamentariaLayout();
const RecordLayout& programasLayout();
const RecordLayout& acaoLayout();
const RecordLayout& dotacaoLayout();
const RecordLayout& elencoContasLayout();
const RecordLayout& cadastroContasLayout();

} // namespace kvbzu
