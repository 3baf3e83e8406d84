#pragma once

#include "export/ValidationLog.h"

#include <QString>

#include <optional>

namespace kvbzu {

// The windows of this program in which a finding of the validation log is
// corrected.
enum class FixWindow {
    AgentesPoliticos,    // Cadastro de Agentes Políticos
    Ordenadores,         // Cadastro de Ordenadores de Despesas
    Gestores,            // Cadastro de Gestores
    ReceitaOrcamentaria, // 08. Relacionamento Receita Orçamentária
    ReceitaExtra,        // 09. Relacionamento Receita Extra
    DespesaExtra,        // 10. Relacionamento Despesa Extra
};

// Where a finding is corrected: the window, and the key of the record it
// names there (a budget unit, an agent's CPF, a revenue code, an account);
// empty when the finding names none.
struct FindingFix {
    FixWindow window;
    QString key;

    // The window's name as the menu gives it, for the "Corrigir" hint.
    QString windowName() const;
};

// The fix of a finding corrected in this program's registers and
// relationships; nothing for a finding corrected in the accounting system's
// other modules, whose SOLUCAO text says where.
std::optional<FindingFix> findingFix(const Finding& finding);

} // namespace kvbzu
