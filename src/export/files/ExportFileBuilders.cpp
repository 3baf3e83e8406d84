/*
 * Registers, by file number, the factory that creates each export file's builder, from the headers
 * of every file group. The table is built once, on the first call, as a function-local static. A
 * single file's factory is looked up with map::at, so a number without an entry throws
 * std::out_of_range instead of yielding an empty factory.
 */
#include "export/files/ExportFileBuilders.h"

#include "export/files/BankAndJournalFiles.h"
#include "export/files/BudgetStructureFiles.h"
#include "export/files/CarryOverFiles.h"
#include "export/files/ExpenseFiles.h"
#include "export/files/RegisterFiles.h"
#include "export/files/RelationshipFiles.h"
#include "export/files/RevenueMovementFiles.h"
#include "export/files/SuppliersAndReversalsFiles.h"

namespace kvbzu {

const std::map<int, ExportFileBuilderFactory>& exportFileBuilders()
{
    // Keys run from 1 to 41, each paired with exactly one factory, and the numbers match the
    // layout table's positions.
    static const std::map<int, ExportFileBuilderFactory> builders{
        {1, makeOrcamentoFile},
        {2, makeUnidadeOrcamentariaFile},
        {3, makeProgramasFile},
        {4, makeAcaoFile},
        {5, makeDotacaoFile},
        {6, makeElencoContasFile},
        {7, makeCadastroContasFile},
        {8, makeRelacionamentoReceitaOrcamentariaFile},
        {9, makeRelacionamentoReceitaExtraFile},
        {10, makeRelacionamentoDespesaExtraFile},
        {11, makePrevisaoReceitaFile},
        {12, makeAtualizacaoOrcamentariaFile},
        {13, makeDecretosFile},
        {14, makeEmpenhosFile},
        {15, makeEmpenhoEstornoFile},
        {16, makeLiquidacaoFile},
        {17, makePagamentosFile},
        {18, makeRetencaoFile},
        {19, makeReceitaOrcamentariaFile},
        {20, makeReceitaExtraFile},
        {21, makeDespesaExtraFile},
        {22, makeRestosInscritosFile},
        {23, makeEstornoRestosFile},
        {24, makePagamentosRestosFile},
        {25, makeRetencaoRestosFile},
        {26, makeConciliacaoBancariaFile},
        {27, makeSaldoInicialFile},
        {28, makeSaldoMensalFile},
        {29, makeLancamentoContabilFile},
        {30, makeLancamentoContabilItemFile},
        {31, makeFornecedoresFile},
        {32, makeExcessoArrecadacaoFile},
        {33, makeLiquidacaoRestoEstornoFile},
        {34, makePagamentoEstornoFile},
        {35, makeLiquidacaoEstornoFile},
        {36, makeLiquidacaoRestoFile},
        {37, makePagamentoRestoEstornoFile},
        {38, makeAgentePoliticoFile},
        {39, makeOrdenadorFile},
        {40, makeGestorFile},
        {41, makeDadosEstatisticosFile},
    };
    return builders;
}

ExportFileBuilderFactory exportFileBuilder(int number)
{
    // at() throws std::out_of_range for a number with no entry, for example 0 or 42.
    return exportFileBuilders().at(number);
}

} // namespace kvbzu
