#include "export/files/ExportFileBuilders.h"

#include "export/ExportRun.h"
#include "export/files/BankAndJournalFiles.h"
#include "export/files/BudgetStructureFiles.h"
#include "export/files/CarryOverFiles.h"
#include "export/files/ExpenseFiles.h"
#include "export/files/RegisterFiles.h"
#include "export/files/RelationshipFiles.h"
#include "export/files/RevenueMovementFiles.h"
#include "export/files/SuppliersAndReversalsFiles.h"

namespace kvbzu {

void registerExportFileBuilders(ExportRun& run)
{
    run.setBuilder(1, makeOrcamentoFile);
    run.setBuilder(2, makeUnidadeOrcamentariaFile);
    run.setBuilder(3, makeProgramasFile);
    run.setBuilder(4, makeAcaoFile);
    run.setBuilder(5, makeDotacaoFile);
    run.setBuilder(6, makeElencoContasFile);
    run.setBuilder(7, makeCadastroContasFile);
    run.setBuilder(8, makeRelacionamentoReceitaOrcamentariaFile);
    run.setBuilder(9, makeRelacionamentoReceitaExtraFile);
    run.setBuilder(10, makeRelacionamentoDespesaExtraFile);
    run.setBuilder(11, makePrevisaoReceitaFile);
    run.setBuilder(12, makeAtualizacaoOrcamentariaFile);
    run.setBuilder(13, makeDecretosFile);
    run.setBuilder(14, makeEmpenhosFile);
    run.setBuilder(15, makeEmpenhoEstornoFile);
    run.setBuilder(16, makeLiquidacaoFile);
    run.setBuilder(17, makePagamentosFile);
    run.setBuilder(18, makeRetencaoFile);
    run.setBuilder(19, makeReceitaOrcamentariaFile);
    run.setBuilder(20, makeReceitaExtraFile);
    run.setBuilder(21, makeDespesaExtraFile);
    run.setBuilder(22, makeRestosInscritosFile);
    run.setBuilder(23, makeEstornoRestosFile);
    run.setBuilder(24, makePagamentosRestosFile);
    run.setBuilder(25, makeRetencaoRestosFile);
    run.setBuilder(26, makeConciliacaoBancariaFile);
    run.setBuilder(27, makeSaldoInicialFile);
    run.setBuilder(28, makeSaldoMensalFile);
    run.setBuilder(29, makeLancamentoContabilFile);
    run.setBuilder(30, makeLancamentoContabilItemFile);
    run.setBuilder(31, makeFornecedoresFile);
    run.setBuilder(32, makeExcessoArrecadacaoFile);
    run.setBuilder(33, makeLiquidacaoRestoEstornoFile);
    run.setBuilder(34, makePagamentoEstornoFile);
    run.setBuilder(35, makeLiquidacaoEstornoFile);
    run.setBuilder(36, makeLiquidacaoRestoFile);
    run.setBuilder(37, makePagamentoRestoEstornoFile);
    run.setBuilder(38, makeAgentePoliticoFile);
    run.setBuilder(39, makeOrdenadorFile);
    run.setBuilder(40, makeGestorFile);
    run.setBuilder(41, makeDadosEstatisticosFile);
}

} // namespace kvbzu
