/*
 * Checks that findingFix picks the correction window and key for a finding, using a table of
 * findings and expected outcomes that run through one loop. The choice depends on the error text
 * as well as the register: EMPENHOS leads to Ordenadores for one error and nowhere for two others,
 * and UNIDADE ORCAMENTARIA splits the same way.
 */
#include "export/FindingFix.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Findings corrected in this program's registers and relationships lead to
// their window with the finding's key; those corrected in the accounting
// system's other modules lead nowhere.
TEST(FindingFixTest, FindingsLeadToTheWindowThatCorrectsThem)
{
    // The same error text raised on EMPENHOS and on RESTOSINSCRITOS leads to Ordenadores, keyed by
    // the unit in the finding's id.
    const QString sem = QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA");
    // An empty window means findingFix must return nothing, and then the key column is unused. The
    // DespesaExtra case expects key "" although the finding's id is "0".
    const struct {
        Finding finding;
        std::optional<FixWindow> window;
        const char* key;
    } cases[] = {
        {{14, "E", "EMPENHOS", "02001", sem, ""}, FixWindow::Ordenadores, "02001"},
        {{22, "E", "RESTOSINSCRITOS", "02003", sem, ""}, FixWindow::Ordenadores, "02003"},
        {{14, "E", "EMPENHOS", "77", "CPF/CNPJ DO CREDOR INVALIDO", ""}, std::nullopt, ""},
        {{14, "E", "EMPENHOS", "12", "HISTÓRIO MENOR QUE 50 CARACTERES", ""}, std::nullopt, ""},
        {{2, "E", "UNIDADE ORCAMENTARIA", "02001", "GESTOR NÃO ENCONTRADO", ""}, FixWindow::Gestores, "02001"},
        {{2, "E", "UNIDADE ORCAMENTARIA", "02001", "DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO", ""},
         std::nullopt, ""},
        {{38, "E", "AGENTE POLITICO", "111.111.111-11", "CPF AGENTE POLITICO INVALIDO", ""},
         FixWindow::AgentesPoliticos, "111.111.111-11"},
        {{38, "E", "AGENTE POLITICO", "", "NENHUM AGENTE POLITICO CADASTRADO OU DATA NÃO INFORMADA!", ""},
         FixWindow::AgentesPoliticos, ""},
        {{8, "E", "RELACIONAMENTO RECEITA ORÇAMENTÁRIA", "1112.04.10", "CODIGO DA RECEITA INVALIDO", ""},
         FixWindow::ReceitaOrcamentaria, "1112.04.10"},
        {{9, "E", "RELACIONAMENTO RECEITA EXTRA", "211100", "CODIGO DA RECEITA EXTRA INVALIDO", ""},
         FixWindow::ReceitaExtra, "211100"},
        {{10, "E", "RELACIONAMENTO DESPESA EXTRA", "0", "CODIGO DA CONTA CONTABIL INVALIDO", ""},
         FixWindow::DespesaExtra, ""},
        {{1, "E", "PPA/LDO", "", "DATA DA APROVAÇÃO DO PPA INVALIDA", ""}, std::nullopt, ""},
        {{31, "E", "FORNECEDORES", "13", "FORNECEDOR EM DUPLICIDADE", ""}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<FindingFix> fix = findingFix(c.finding);
        // ASSERT ends the test on the first mismatch, so *c.window below is only read when a
        // window is expected. The error text streamed after it names the failing case.
        ASSERT_EQ(fix.has_value(), c.window.has_value()) << c.finding.erro.toStdString();
        if (fix) {
            EXPECT_EQ(fix->window, *c.window) << c.finding.erro.toStdString();
            EXPECT_EQ(fix->key, QString::fromUtf8(c.key)) << c.finding.erro.toStdString();
        }
    }
}

} // namespace
