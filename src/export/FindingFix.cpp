/*
 * Tells which window of this program corrects a validation-log finding by scanning a fixed rule
 * table in order and returning the first rule that matches. windowName turns the chosen window
 * into the name its menu gives it.
 */
#include "export/FindingFix.h"

namespace kvbzu {

namespace {

// A finding of file `seq` and group `tipo`, with the message `erro` (any
// message when empty), corrected in `window`. The key is the finding's ID.
struct FixRule {
    int seq;
    const char* tipo;
    const char* erro;
    FixWindow window;
};

// Texts are UTF-8 and compared exactly, letter case included. Files 14 and 22 lead to the same
// window with the same message.
const FixRule kRules[] = {
    {2, "UNIDADE ORCAMENTARIA", "GESTOR NÃO ENCONTRADO", FixWindow::Gestores},
    {8, "RELACIONAMENTO RECEITA ORÇAMENTÁRIA", "", FixWindow::ReceitaOrcamentaria},
    {9, "RELACIONAMENTO RECEITA EXTRA", "", FixWindow::ReceitaExtra},
    {10, "RELACIONAMENTO DESPESA EXTRA", "", FixWindow::DespesaExtra},
    {14, "EMPENHOS", "UNIDADE ORÇ. SEM ORDENADOR DE DESPESA", FixWindow::Ordenadores},
    {22, "RESTOSINSCRITOS", "UNIDADE ORÇ. SEM ORDENADOR DE DESPESA", FixWindow::Ordenadores},
    {38, "AGENTE POLITICO", "", FixWindow::AgentesPoliticos},
};

} // namespace

QString FindingFix::windowName() const
{
    switch (window) {
    case FixWindow::AgentesPoliticos: return QStringLiteral("Cadastro de Agentes Políticos");
    case FixWindow::Ordenadores: return QStringLiteral("Cadastro de Ordenadores de Despesas");
    case FixWindow::Gestores: return QStringLiteral("Cadastro de Gestores");
    case FixWindow::ReceitaOrcamentaria: return QStringLiteral("08. Relacionamento Receita Orçamentária");
    case FixWindow::ReceitaExtra: return QStringLiteral("09. Relacionamento Receita Extra");
    case FixWindow::DespesaExtra: return QStringLiteral("10. Relacionamento Despesa Extra");
    }
    // Reached only for a value outside the enum's listed enumerators.
    return QString();
}

std::optional<FindingFix> findingFix(const Finding& finding)
{
    for (const FixRule& rule : kRules) {
        const QString erro = QString::fromUtf8(rule.erro);
        // The finding's group and message are trimmed before comparing. A rule with an empty
        // message accepts any message for its file and group.
        if (finding.seq == rule.seq && finding.tipo.trimmed() == QString::fromUtf8(rule.tipo)
            && (erro.isEmpty() || finding.erro.trimmed() == erro)) {
            const QString key = finding.id.trimmed();
            // An ID of "0", after trimming, gives an empty key, so the window opens without naming
            // a record.
            return FindingFix{rule.window, key == u"0" ? QString() : key};
        }
    }
    return std::nullopt;
}

} // namespace kvbzu
