#pragma once

// Files 8 to 13: the relationships of the accounting system's revenue and
// extra-budget codes to the court's code tables, the revenue forecast, the
// budget changes of the month and the decrees that made them.

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"
#include "util/Money.h"

#include <QString>

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeRelacionamentoReceitaOrcamentariaFile();
std::unique_ptr<ExportFileBuilder> makeRelacionamentoReceitaExtraFile();
std::unique_ptr<ExportFileBuilder> makeRelacionamentoDespesaExtraFile();
std::unique_ptr<ExportFileBuilder> makePrevisaoReceitaFile();
std::unique_ptr<ExportFileBuilder> makeAtualizacaoOrcamentariaFile();
std::unique_ptr<ExportFileBuilder> makeDecretosFile();

const RecordLayout& relacionamentoReceitaOrcamentariaLayout();
// Files 9 and 10 share their layout.
const RecordLayout& relacionamentoExtraLayout();
const RecordLayout& previsaoReceitaLayout();
const RecordLayout& atualizacaoOrcamentariaLayout();
const RecordLayout& decretosLayout();

// The court's type of a budget change (file 12), from the kind of change IE,
// the appropriation's initial amount DOTAC and the summed amount VALOR;
// empty for a kind of change without a type.
QString TipoAlteracaoOrcamentaria(const QString& ie, const Money& dotac, const Money& valor);

} // namespace kvbzu
