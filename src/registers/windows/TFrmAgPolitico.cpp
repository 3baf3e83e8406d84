/*
 * Runs the political agent register: list_ holds the agents found and fills the grid, while
 * dm_.cdsAGENTE, bound to the record fields through RecordBinding, holds the one agent shown.
 * Searching, deleting and confirming reopen list_ through openList, which remembers the query so
 * that later reopenings repeat the same search. A double click or a navigation button loads the
 * list's current agent into the record. Insert and change put the record into insert or edit with
 * the edit look, and OK stores the fields before RegisterSave confirms. Closing the window in any
 * way closes both datasets.
 */
#include "registers/windows/TFrmAgPolitico.h"

#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/AgentRegister.h"
#include "registers/Guarded.h"
#include "registers/RegisterSave.h"
#include "registers/TypedCode.h"
#include "registers/windows/FieldKeyNavigation.h"
#include "registers/windows/ListGrid.h"
#include "registers/windows/RegisterCommands.h"
#include "registers/windows/RegisterIcons.h"
#include "registers/windows/RecordBinding.h"
#include "registers/windows/RegisterLook.h"
#include "ui_TFrmAgPolitico.h"

#include <QHeaderView>

namespace kvbzu {

namespace {

const QString kHelpTopic = QStringLiteral("::/IDH_Topic2200.htm");

} // namespace

TFrmAgPolitico::TFrmAgPolitico(Tdm& dm, QWidget* parent) : QDialog(parent), ui(new Ui::TFrmAgPolitico), dm_(dm)
{
    ui->setupUi(this);
    setIcons();

    // Items and codes are added in the same order, because the combo binding maps an item's index
    // to its code.
    QStringList typeCodes;
    for (const AgentType& type : agentTypes()) {
        ui->cbTIPO->addItem(type.name);
        typeCodes << type.code;
    }

    ClientDataset& record = dm_.cdsAGENTE.dataset();
    binding_ = new RecordBinding(record, this);
    binding_->bind(ui->edDATA, QStringLiteral("DATA"));
    binding_->bind(ui->edCPF, QStringLiteral("CPF"));
    binding_->bind(ui->edRG, QStringLiteral("RG"));
    binding_->bind(ui->edORGAO, QStringLiteral("ORGAO"));
    binding_->bind(ui->edNOME, QStringLiteral("NOME"));
    binding_->bind(ui->edMUNICIPIO, QStringLiteral("MUNICIPIO"));
    binding_->bind(ui->edUF, QStringLiteral("UF"));
    binding_->bind(ui->edEMAIL, QStringLiteral("EMAIL"));
    binding_->bind(ui->cbTIPO, QStringLiteral("TIPO"), typeCodes);
    binding_->bind(ui->edCODIGO, QStringLiteral("CODIGO"));

    // Tab order and key navigation follow this list; CODIGO is bound but left out of it.
    const QList<QWidget*> fields = {ui->edDATA,      ui->edCPF, ui->edRG,    ui->edORGAO, ui->edNOME,
                                    ui->edMUNICIPIO, ui->edUF,  ui->edEMAIL, ui->cbTIPO};
    setRecordTabOrder(fields);
    auto* keys = new FieldKeyNavigation(this);
    for (QWidget* field : fields)
        keys->add(field, field != ui->cbTIPO);
    // The CPF field's check runs cpfAceito, which warns when the CPF is refused.
    keys->setCheck(ui->edCPF, [this] { return cpfAceito(); });

    new ListGrid(ui->Grid, list_,
                 {QStringLiteral("CODIGO"), QStringLiteral("CPF"), QStringLiteral("NOME"), QStringLiteral("TIPO")});
    // These widths are for CODIGO, CPF and NOME in that order; TIPO stretches to the grid's edge.
    ui->Grid->setColumnWidth(0, 70);
    ui->Grid->setColumnWidth(1, 120);
    ui->Grid->setColumnWidth(2, 330);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);

    // RegisterSave works on cdsAGENTE and is handed readOnlyLook as its callback.
    save_ = std::make_unique<RegisterSave>(dm_, dm_.cdsAGENTE, [this] { readOnlyLook(); });

    connectCommands();
}

TFrmAgPolitico::~TFrmAgPolitico() = default;

void TFrmAgPolitico::setIcons()
{
    setRegisterIcons(*ui);
    ui->btnPesquisar->setIcon(DMImg().Img16x16.icon(Glyph::Pesquisar));
}

void TFrmAgPolitico::connectCommands()
{
    connectGuardedClicks(this, dm_.messages(),
                         {{ui->btnInserir, &TFrmAgPolitico::btnInserirClick},
                          {ui->btnAlterar, &TFrmAgPolitico::btnAlterarClick},
                          {ui->btnExcluir, &TFrmAgPolitico::btnExcluirClick},
                          {ui->btnOK, &TFrmAgPolitico::btnOKClick},
                          {ui->btncancelar, &TFrmAgPolitico::btnCancelarClick},
                          {ui->btnPesquisar, &TFrmAgPolitico::btnPesquisarClick}});
    connect(ui->edPesquisar, &QLineEdit::returnPressed, ui->btnPesquisar, &QPushButton::click);
    connectListRegisterCommands(*ui, this, dm_, kHelpTopic, &TFrmAgPolitico::GridDblClick, &TFrmAgPolitico::navigate);
}

void TFrmAgPolitico::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, not each time the dialog reappears.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TFrmAgPolitico::FormShow()
{
    readOnlyLook();
    // The full list opens without parameters; a failure is reported and the window still shows.
    runGuarded(dm_.messages(), [this] { openList({kAgentListStatement, {}}); });
    // When a start CPF was set and is found in the list, that agent is loaded and the record tab
    // is shown.
    if (!startCpf_.isEmpty() && list_.isActive() && list_.locate(QStringLiteral("CPF"), startCpf_)) {
        runGuarded(dm_.messages(), [this] { loadCurrentAgent(); });
        ui->PageControl->setCurrentWidget(ui->tsCadastro);
    }
}

void TFrmAgPolitico::done(int result)
{
    // Both datasets close on every way out: OK, cancel or the back button's reject.
    dm_.cdsAGENTE.close();
    list_.close();
    QDialog::done(result);
}

bool TFrmAgPolitico::editing() const
{
    const DatasetState state = dm_.cdsAGENTE.dataset().state();
    return state == DatasetState::Edit || state == DatasetState::Insert;
}

bool TFrmAgPolitico::holdsRecord() const
{
    const ClientDataset& record = dm_.cdsAGENTE.dataset();
    // An open but empty record counts as no record, so change and delete do nothing.
    return record.isActive() && !record.isEmpty();
}

void TFrmAgPolitico::readOnlyLook()
{
    readOnlyLookKeepingSearch(this, ui->edPesquisar);
}

void TFrmAgPolitico::editLook()
{
    editLookKeepingSearch(this, ui->edPesquisar);
}

void TFrmAgPolitico::btnInserirClick()
{
    editLook();
    // The record dataset is opened on the connection before a row is appended to it.
    dm_.cdsAGENTE.open(dm_.Conexao(), 0);
    dm_.cdsAGENTE.dataset().append();
    ui->PageControl->setCurrentWidget(ui->tsCadastro);
    ui->edCPF->setFocus();
}

void TFrmAgPolitico::btnAlterarClick()
{
    if (!holdsRecord())
        return;
    editLook();
    dm_.cdsAGENTE.dataset().edit();
    ui->PageControl->setCurrentWidget(ui->tsCadastro);
    ui->edCPF->setFocus();
}

void TFrmAgPolitico::btnExcluirClick()
{
    if (!holdsRecord())
        return;
    // The list is reopened with the last query only when the delete went through.
    if (save_->deleteRecord())
        openList(listQuery_);
}

void TFrmAgPolitico::btnOKClick()
{
    // The && keeps RegisterSave from confirming when a field refused its value; the edit then
    // stays open.
    if (binding_->store(dm_.messages()) && save_->ok())
        openList(listQuery_);
}

void TFrmAgPolitico::btnCancelarClick()
{
    save_->cancel();
}

void TFrmAgPolitico::btnPesquisarClick()
{
    const QString text = ui->edPesquisar->text();
    // The description option searches by name; any other option searches by code.
    if (ui->rbDescricao->isChecked()) {
        openList(agentListByName(text));
        return;
    }
    const std::optional<int> code = typedCode(text);
    // Text that is not a code gives a warning and returns the focus, leaving the list as it was.
    if (!code) {
        dm_.messages().warning(QStringLiteral("Atenção"), kCodigoNumericoMessage);
        ui->edPesquisar->setFocus();
        return;
    }
    openList(agentListByCode(*code));
}

void TFrmAgPolitico::GridDblClick()
{
    // A double click is ignored during an edit, so it cannot replace the record being typed. It is
    // also ignored when the list has no current row.
    if (editing() || list_.currentRow() < 0)
        return;
    loadCurrentAgent();
    ui->PageControl->setCurrentWidget(ui->tsCadastro);
}

void TFrmAgPolitico::navigate(void (ClientDataset::*move)(), bool fromWholeList)
{
    try {
        // First and last always reopen the whole ordered list; prior and next keep the current
        // list and reopen it only when it is closed. For example, after a name search, next moves
        // within the names found, while first moves to the first agent of all.
        if (fromWholeList || !list_.isActive())
            openList(agentListOrdered());
        // Prior and next step from the record shown: the list is first put on that record's
        // CODIGO, so a record reached another way is still the starting point.
        if (!fromWholeList && holdsRecord())
            list_.locate(QStringLiteral("CODIGO"), dm_.cdsAGENTE.dataset().value(QStringLiteral("CODIGO")));
        (list_.*move)();
        loadCurrentAgent();
        readOnlyLook();
    } catch (const std::exception&) {
        dm_.messages().error(QStringLiteral("Erro ao Abrir o Registro!"));
    }
}

void TFrmAgPolitico::openList(const ListQuery& query)
{
    listQuery_ = query;
    kvbzu::openList(dm_, list_, query);
    // With 3 rows the message reads ".: 3 Registros encontrados.".
    ui->pnMsg->setText(QStringLiteral(".: %1 Registros encontrados.").arg(list_.recordCount()));
}

void TFrmAgPolitico::loadCurrentAgent()
{
    // The record is opened by the CODIGO of the list's current row.
    dm_.cdsAGENTE.open(dm_.Conexao(), list_.value(QStringLiteral("CODIGO")));
}

bool TFrmAgPolitico::cpfAceito()
{
    // cpfDoAgenteAceito decides; a refusal gives a warning and returns false.
    if (cpfDoAgenteAceito(ui->edCPF->text()))
        return true;
    dm_.messages().warning(QStringLiteral("Atenção"), QStringLiteral("CPF do Agente Político Inválido!"));
    return false;
}

} // namespace kvbzu
