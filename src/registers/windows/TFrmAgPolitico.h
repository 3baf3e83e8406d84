#pragma once

#include "db/ClientDataset.h"
#include "db/ListQuery.h"

#include <QDialog>

#include <memory>

namespace kvbzu {

class RecordBinding;
class RegisterSave;
class Tdm;

namespace Ui {
class TFrmAgPolitico;
}

// The political agents register: one agent at a time in the " Cadastro "
// tab, edited through the data module's cdsAGENTE and saved with the save
// pattern; the " Visualizar " tab lists the agents, searched by code or name.
class TFrmAgPolitico : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAgPolitico(Tdm& dm, QWidget* parent = nullptr);
    ~TFrmAgPolitico() override;

    // The list of the " Visualizar " tab.
    ClientDataset& list() { return list_; }

    void done(int result) override;

    // When the window opens, the agent of this CPF (as registered) is shown
    // in the " Cadastro " tab; the list stays as it is when there is none.
    void openAtAgent(const QString& cpf) { startCpf_ = cpf; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setIcons();
    void connectCommands();
    void FormShow();

    void btnInserirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnOKClick();
    void btnCancelarClick();
    void btnPesquisarClick();
    void GridDblClick();
    void navigate(void (ClientDataset::*move)(), bool fromWholeList);

    // Opens the list with `query` and shows the number of rows.
    void openList(const ListQuery& query);
    // Shows the agent of the list's current row in the record fields.
    void loadCurrentAgent();
    bool editing() const;
    bool holdsRecord() const;
    bool cpfAceito();
    void readOnlyLook();
    void editLook();

    std::unique_ptr<Ui::TFrmAgPolitico> ui;
    Tdm& dm_;
    ClientDataset list_;
    ListQuery listQuery_;
    RecordBinding* binding_;
    std::unique_ptr<RegisterSave> save_;
    QString startCpf_;
    bool shown_ = false;
};

} // namespace kvbzu
