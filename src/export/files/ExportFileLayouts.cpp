/*
 * Maps an export file number to the record layout its builder writes with, through an array of
 * layout functions. The array index is the number minus one, and the number is range-checked
 * first, raising kvbzu::Error otherwise. Several numbers share one layout: 9 and 10, 20 and 21, 27
 * and 28, and 33 to 35.
 */
#include "export/files/ExportFileLayouts.h"

#include "export/ExportFiles.h"
#include "export/files/BankAndJournalFiles.h"
#include "export/files/BudgetStructureFiles.h"
#include "export/files/CarryOverFiles.h"
#include "export/files/ExpenseFiles.h"
#include "export/files/RegisterFiles.h"
#include "export/files/RelationshipFiles.h"
#include "export/files/RevenueMovementFiles.h"
#include "export/files/SuppliersAndReversalsFiles.h"
#include "util/Error.h"

#include <array>

namespace kvbzu {

const RecordLayout& exportFileLayout(int number)
{
    using LayoutOf = const RecordLayout& (*)();
    // Each entry's place decides its file number, so entries must stay in number order; the
    // trailing comments give each one's number. The array and its function pointers are built
    // once, on the first call.
    static const std::array<LayoutOf, kExportFileCount> layouts = {
        orcamentoLayout,                           // 1
        unidadeOrcamentariaLayout,                 // 2
        programasLayout,                           // 3
        acaoLayout,                                // 4
        dotacaoLayout,                             // 5
        elencoContasLayout,                        // 6
        cadastroContasLayout,                      // 7
        relacionamentoReceitaOrcamentariaLayout,   // 8
        relacionamentoExtraLayout,                 // 9
        relacionamentoExtraLayout,                 // 10
        previsaoReceitaLayout,                     // 11
        atualizacaoOrcamentariaLayout,             // 12
        decretosLayout,                            // 13
        empenhosLayout,                            // 14
        empenhoEstornoLayout,                      // 15
        liquidacaoLayout,                          // 16
        pagamentosLayout,                          // 17
        retencaoLayout,                            // 18
        receitaOrcamentariaLayout,                 // 19
        movimentoExtraLayout,                      // 20
        movimentoExtraLayout,                      // 21
        restosInscritosLayout,                     // 22
        estornoRestosLayout,                       // 23
        pagamentosRestosLayout,                    // 24
        retencaoRestosLayout,                      // 25
        conciliacaoBancariaLayout,                 // 26
        saldoContaLayout,                          // 27
        saldoContaLayout,                          // 28
        lancamentoContabilLayout,                  // 29
        lancamentoContabilItemLayout,              // 30
        fornecedoresLayout,                        // 31
        excessoArrecadacaoLayout,                  // 32
        reversalLayout,                            // 33
        reversalLayout,                            // 34
        reversalLayout,                            // 35
        liquidacaoRestoLayout,                     // 36
        signedReversalLayout,                      // 37
        agentePoliticoLayout,                      // 38
        ordenadorLayout,                           // 39
        gestorLayout,                              // 40
        dadosEstatisticosLayout,                   // 41
    };
    // Rejects numbers below 1 or above kExportFileCount before indexing, so the array is never
    // read outside its bounds. The message names the bad number and the upper limit.
    if (number < 1 || number > kExportFileCount)
        throw Error(QStringLiteral("Não há arquivo de número %1 no leiaute (1 a %2).").arg(number).arg(kExportFileCount));
    // Calls the layout function at position number minus one; for number 6 this is layouts[5],
    // elencoContasLayout, which returns that file's static table.
    return layouts[static_cast<std::size_t>(number - 1)]();
}

} // namespace kvbzu
