#pragma once

#include "db/ClientDataset.h"
#include "registers/AgentUnitRegister.h"

#include <QDialog>

#include <memory>

namespace kvbzu {

class RecordBinding;
class RegisterDataset;
class RegisterSave;
class Tdm;

namespace Ui {
class AgentUnitRegisterWindow;
}

// The register of political agents per budget unit and period, shared by
// the expense authorizers and the managers: one assignment at a time in the
// record panel (agent, unit, start and end date), edited through the
// register's record dataset and saved with the save pattern, over the list
// of every assignment. What differs between the two is the register's data.
class AgentUnitRegisterWindow : public QDialog {
    Q_OBJECT
public:
    AgentUnitRegisterWindow(Tdm& dm, AgentUnitKind kind, QWidget* parent = nullptr);
    ~AgentUnitRegisterWindow() override;

    ClientDataset& list() { return list_; }

    void done(int result) override;

    // When the window opens it shows this budget unit's assignment, the
    // first of the list; a unit without any begins a new assignment with
    // the unit filled in, waiting for the agent.
    void openAtUnit(const QString& unit) { startUnit_ = unit; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTexts();
    void connectCommands();
    void FormShow();
    void showStartUnit();

    void btnInserirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnOKClick();
    void btnCancelarClick();
    void btnPesqAgenteClick();
    void btnPesqUnidadeClick();
    void btnTodasUnidadesClick();
    void GridDblClick();
    void navigate(void (ClientDataset::*move)(), bool fromWholeList);
    void agentLookUp();
    void unitLookUp();

    void openList();
    bool editing() const;
    bool holdsRecord() const;
    void setAgent(const QVariant& codigo, const QVariant& cpf, const QVariant& nome);
    void setUnit(const QVariant& codigo, const QVariant& nome);

    std::unique_ptr<Ui::AgentUnitRegisterWindow> ui;
    Tdm& dm_;
    const AgentUnitRegister& reg_;
    RegisterDataset& record_;
    ClientDataset list_;
    RecordBinding* binding_;
    std::unique_ptr<RegisterSave> save_;
    QString startUnit_;
    bool shown_ = false;
};

} // namespace kvbzu
