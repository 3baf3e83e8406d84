/*
 * Holds the fixed table of the 41 export files and finds a file by its number or by the ending of
 * a written file's name.
 */
#include "export/ExportFiles.h"

namespace kvbzu {

// Each entry's number is its position plus one, which exportFile relies on; ExportRun writes the
// entries in this order, and only files 1 to 30 decide whether a run exported anything.
const std::array<ExportFileInfo, kExportFileCount> kExportFiles = {{
    {1, "Orcamento.txt", "1. ORCAMENTO"},
    {2, "UnidadeOrcamentaria.txt", "2. UNIDADE ORCAMENTARIA"},
    {3, "Programas.txt", "3. PROGRAMAS"},
    {4, "Acao.txt", "4. AÇÃO"},
    {5, "Dotacao.txt", "5. DOTAÇÃO"},
    {6, "ElencoContas.txt", "6. ELENCO CONTA CONTABIL"},
    {7, "CadastroContas.txt", "7. CADASTRO DE CONTA BANCÁRIA"},
    {8, "RelacionamentoReceitaOrcamentaria.txt", "8. RELACIONAMENTO RECEITA ORÇAMENTÁRIA"},
    {9, "RelacionamentoReceitaExtra.txt", "9. RELACIONAMENTO RECEITA EXTRA"},
    {10, "RelacionamentoDespesaExtra.txt", "10. RELACIONAMENTO DESPESA EXTRA"},
    {11, "PrevisaoReceita.txt", "11. RECEITA PREVISTA "},
    {12, "AtualizacaoOrcamentaria.txt", "12. ATUALIZACAO ORCAMENTARIA "},
    {13, "Decretos.txt", "13. DECRETOS "},
    {14, "Empenhos.txt", "14. EMPENHOS "},
    {15, "EmpenhoEstorno.txt", "15. EMPENHO ESTORNO "},
    {16, "Liquidacao.txt", "16. LIQUIDACAO "},
    {17, "Pagamentos.txt", "17. PAGAMENTOS "},
    {18, "Retencao.txt", "18. RETENCAO "},
    {19, "ReceitaOrcamentaria.txt", "19. RECEITAORCAMENTARIA"},
    {20, "ReceitaExtra.txt", "20. RECEITAEXTRA"},
    {21, "DespesaExtra.txt", "21. DESPESAEXTRA"},
    {22, "RestosInscritos.txt", "22. RESTOSINSCRITOS"},
    {23, "EstornoRestos.txt", "23. CANCELAMENTORESTO"},
    {24, "PagamentosRestos.txt", "24. PAGAMENTOSRESTOS"},
    {25, "RetencaoRestos.txt", "25. RETENCAORESTOS"},
    {26, "ConciliacaoBancaria.txt", "26. CONCILIACAOBANCARIA"},
    {27, "SaldoInicial.txt", "27. SALDOINICIAL"},
    {28, "SaldoMensal.txt", "28. SALDOMENSAL"},
    {29, "LancamentoContabil.txt", "29. LANCAMENTO CONTABIL"},
    {30, "LancamentoContabilItem.txt", "30. LANCAMENTO CONTABIL ITEM"},
    {31, "Fornecedores.txt", "31. FORNECEDORES"},
    {32, "ExcessoArrecadacao.txt", "32. EXCESSO ARRECADACAO"},
    {33, "LiquidacaoRestoEstorno.txt", "33. LIQUIDACAO RESTO ESTORNO"},
    {34, "PagamentoEstorno.txt", "34. PAGAMENTO ESTORNO"},
    {35, "LiquidacaoEstorno.txt", "35. LIQUIDACAO ESTORNO"},
    {36, "LiquidacaoResto.txt", "36. LIQUIDACAO RESTO"},
    {37, "PagamentoRestoEstorno.txt", "37. PAGAMENTOS RESTO ESTORNO"},
    {38, "AgentePolitico.txt", "38. AGENTE POLITICO"},
    {39, "Ordenador.txt", "39. ORDENADOR"},
    {40, "Gestor.txt", "40. GESTOR"},
    {41, "DadosEstatisticos.txt", "41. DADOS ESTATISTICOS"},
}};

const ExportFileInfo& exportFile(int number)
{
    // Number 1 is index 0; a number outside 1 to 41 makes std::array::at throw std::out_of_range.
    return kExportFiles.at(static_cast<std::size_t>(number - 1));
}

const ExportFileInfo* exportFileOfName(const QString& fileName)
{
    const ExportFileInfo* found = nullptr;
    // Every entry is tried, so the result does not depend on which matching entry comes first in
    // the table.
    for (const ExportFileInfo& file : kExportFiles) {
        const QString ending = file.name();
        // Endings overlap: "ReceitaExtra.txt" is itself the end of
        // "RelacionamentoReceitaExtra.txt", so a longer match replaces a shorter one, and an equal
        // length keeps the earlier entry.
        if (fileName.endsWith(ending, Qt::CaseInsensitive) && (!found || ending.size() > found->name().size()))
            found = &file;
    }
    return found;
}

} // namespace kvbzu
