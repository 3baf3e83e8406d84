#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace kvbzu {

// Menu entries of the main window that open a modal window. Each is enabled
// once the window that serves it is connected to the main window.
enum class MainDialog {
    AgentesPoliticos,   // Cadastro de Agentes Políticos
    Ordenadores,        // Cadastro de Ordenadores de Despesas (por Unidade Orçamentária)
    Gestores,           // Cadastro de Gestores (por Unidade Orçamentária); also after the managers-structure check of "Gerar Arquivos"
    Estatisticas,       // Cadastro de Estatísticas do Município por Referência (MES/ANO)
    Entidades,          // Relacionamento das Entidades Contábeis (VORA - MORVEX)
    Vinculos,           // Relacionamento dos Vinculos de Aplicação
    ReceitaOrcamentaria, // 08. Relacionamento Receita Orçamentária (shown without backdrop)
    ReceitaExtra,       // 09. Relacionamento Receita Extra
    DespesaExtra,       // 10. Relacionamento Despesa Extra
    ElencoContabil,     // Acertar Envio do Elenco Contábil
    ContasCorrentes,    // Acertar Envio das Contas Correntes
    InformacoesGerais,  // Acerta Informações Gerais para Importação
};

// Buttons of the main window that open a large work window as MDI child.
enum class MainChildWindow {
    GeraArquivos, // "Gerar Arquivos": the export window
    Anexos,       // "ANEXOS": the annex selection window
};

// Creates the modal window of an entry, owned by `parent`; the main window
// shows it and destroys it when it returns.
using DialogFactory = std::function<QDialog*(QWidget* parent)>;
// Creates a work window; the main window makes it its maximized MDI child,
// destroyed when it closes.
using ChildWindowFactory = std::function<QWidget*()>;

// The entries of the main window as the windows that serve them see it: each
// subsystem connects its windows here without knowing the main window.
class MainWindowEntries {
public:
    virtual ~MainWindowEntries() = default;

    // Connects the window that serves a menu entry or button, and enables it.
    virtual void connectDialog(MainDialog entry, DialogFactory factory) = 0;
    virtual void connectChildWindow(MainChildWindow entry, ChildWindowFactory factory) = 0;
};

} // namespace kvbzu
