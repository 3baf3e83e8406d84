/*
 * Runs the register window that assigns political agents to budget units over a period. A list
 * dataset, filled from the register's list statement, drives the grid. A separate record dataset,
 * bound to the panel fields, holds the one assignment being viewed or edited. Insert, change and a
 * grid double click put an assignment in the record, Ok and Delete save it through RegisterSave
 * and reload the list, and Cancel drops pending changes. Leaving the agent or unit field, or
 * choosing in a search dialog, fills the related code and name columns of the record.
 */
#include "registers/windows/AgentUnitRegisterWindow.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/AllUnitsRegistration.h"
#include "registers/Guarded.h"
#include "db/ListQuery.h"
#include "registers/RegisterLookups.h"
#include "registers/RegisterSave.h"
#include "registers/TypedCode.h"
#include "registers/windows/FieldKeyNavigation.h"
#include "registers/windows/ListGrid.h"
#include "registers/windows/RegisterCommands.h"
#include "registers/windows/RegisterIcons.h"
#include "registers/windows/RecordBinding.h"
#include "registers/windows/TFrmPesqAgentePublico.h"
#include "registers/windows/TFrmPesqUnidadeOrc.h"
#include "ui_AgentUnitRegisterWindow.h"
#include "util/windows/EditLook.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QRegularExpressionValidator>

namespace kvbzu {

namespace {

const QString kAtencao = QStringLiteral("Atenção");

QString lineBreaks(QString text)
{
    // Each carriage return in the register's warning becomes a line feed, so the label breaks its
    // lines there.
    return text.replace(u'\r', u'\n');
}

} // namespace

AgentUnitRegisterWindow::AgentUnitRegisterWindow(Tdm& dm, AgentUnitKind kind, QWidget* parent)
    : QDialog(parent), ui(new Ui::AgentUnitRegisterWindow), dm_(dm), reg_(agentUnitRegister(kind)),
      record_(dm.*(reg_.record))
{
    ui->setupUi(this);
    setTexts();

    // The agent code reaches the database as a number only.
    ui->edCODIGO_AG->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), ui->edCODIGO_AG));

    // The binding ties each panel widget to a record column. store moves typed text into the
    // record before any save.
    binding_ = new RecordBinding(record_.dataset(), this);
    binding_->bind(ui->edCODIGO_AG, QStringLiteral("CODIGO_AG"));
    binding_->bind(ui->lblCPF, QStringLiteral("CPF"));
    binding_->bind(ui->lblNOME, QStringLiteral("NOME"));
    binding_->bind(ui->edUNIDADE, QStringLiteral("UNIDADE"));
    binding_->bind(ui->lblNOME_UNIDADE, QStringLiteral("NOME_UNIDADE"));
    binding_->bind(ui->edDTINI, QStringLiteral("DTINI"));
    binding_->bind(ui->edDTFIM, QStringLiteral("DTFIM"));

    // Tab order and key movement both run agent, unit, start date, end date. The end date is not
    // added to FieldKeyNavigation, so Enter there is left to the window.
    setRecordTabOrder({ui->edCODIGO_AG, ui->edUNIDADE, ui->edDTINI, ui->edDTFIM});
    auto* keys = new FieldKeyNavigation(this);
    keys->add(ui->edCODIGO_AG);
    keys->add(ui->edUNIDADE);
    keys->add(ui->edDTINI);
    // The window filters these two fields itself, so it can look their codes up when they lose
    // focus.
    ui->edCODIGO_AG->installEventFilter(this);
    ui->edUNIDADE->installEventFilter(this);

    auto* grid = new ListGrid(ui->Grid, list_,
                              {QStringLiteral("CODIGO"), QStringLiteral("CPF"), QStringLiteral("NOME"),
                               QStringLiteral("UNIDADE"), QStringLiteral("NOME_UNIDADE"), QStringLiteral("DTINI"),
                               QStringLiteral("DTFIM")});
    // The agent code and the unit code both get the title COD, and the unit name column is titled
    // UNIDADE.
    grid->setTitle(QStringLiteral("CODIGO"), QStringLiteral("COD"));
    grid->setTitle(QStringLiteral("UNIDADE"), QStringLiteral("COD"));
    grid->setTitle(QStringLiteral("NOME_UNIDADE"), QStringLiteral("UNIDADE"));
    // The first six columns get fixed widths, and the seventh, DTFIM, stretches to the grid's
    // edge.
    for (const auto& [column, width] : {std::pair{0, 50}, {1, 110}, {2, 220}, {3, 55}, {4, 220}, {5, 85}})
        ui->Grid->setColumnWidth(column, width);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);

    // The save pattern gets BloqueiaEdicao on this window as its read-only look.
    save_ = std::make_unique<RegisterSave>(dm_, record_, [this] { BloqueiaEdicao(this); });

    connectCommands();
}

AgentUnitRegisterWindow::~AgentUnitRegisterWindow() = default;

void AgentUnitRegisterWindow::setTexts()
{
    setWindowTitle(reg_.caption);
    ui->lblTitulo->setText(reg_.title);
    ui->lblAviso->setText(lineBreaks(reg_.warning));
    ui->btnTodasUnidades->setText(reg_.allUnitsButton);
    ui->lblLista->setText(reg_.listHeading);

    setRegisterIcons(*ui);
    const ImageList& icons = DMImg().Img16x16;
    ui->btnPesqAgente->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnPesqUnidade->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnTodasUnidades->setIcon(icons.icon(Glyph::Executar));
}

void AgentUnitRegisterWindow::connectCommands()
{
    connectGuardedClicks(this, dm_.messages(),
                         {{ui->btnInserir, &AgentUnitRegisterWindow::btnInserirClick},
                          {ui->btnAlterar, &AgentUnitRegisterWindow::btnAlterarClick},
                          {ui->btnExcluir, &AgentUnitRegisterWindow::btnExcluirClick},
                          {ui->btnOK, &AgentUnitRegisterWindow::btnOKClick},
                          {ui->btncancelar, &AgentUnitRegisterWindow::btnCancelarClick},
                          {ui->btnPesqAgente, &AgentUnitRegisterWindow::btnPesqAgenteClick},
                          {ui->btnPesqUnidade, &AgentUnitRegisterWindow::btnPesqUnidadeClick},
                          {ui->btnTodasUnidades, &AgentUnitRegisterWindow::btnTodasUnidadesClick}});
    connectListRegisterCommands(*ui, this, dm_, reg_.helpTopic, &AgentUnitRegisterWindow::GridDblClick,
                                &AgentUnitRegisterWindow::navigate);
}

void AgentUnitRegisterWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every showing, and shown_ limits FormShow to the first one.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void AgentUnitRegisterWindow::FormShow()
{
    // The fields start locked. The start unit is sought only when one was set through openAtUnit
    // and the list ended up active.
    BloqueiaEdicao(this);
    runGuarded(dm_.messages(), [this] { openList(); });
    if (!startUnit_.isEmpty() && list_.isActive())
        runGuarded(dm_.messages(), [this] { showStartUnit(); });
}

void AgentUnitRegisterWindow::showStartUnit()
{
    // locate puts list_ on the first row of this unit, and GridDblClick then loads that row into
    // the record.
    if (list_.locate(QStringLiteral("UNIDADE"), startUnit_)) {
        GridDblClick();
        return;
    }
    btnInserirClick();
    ui->edUNIDADE->setText(startUnit_);
    unitLookUp();
    ui->edCODIGO_AG->setFocus();
}

void AgentUnitRegisterWindow::done(int result)
{
    // Both datasets are closed whatever the result, so the next opening starts from a fresh list
    // and record.
    record_.close();
    list_.close();
    QDialog::done(result);
}

bool AgentUnitRegisterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the agent or unit field for another control of the window
    // looks the typed code up; a message box or popup taking the focus does not.
    if (event->type() == QEvent::FocusOut && editing()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == ui->edCODIGO_AG)
                runGuarded(dm_.messages(), [this] { agentLookUp(); });
            else if (watched == ui->edUNIDADE)
                runGuarded(dm_.messages(), [this] { unitLookUp(); });
        }
    }
    // The filter only watches, so every event still goes on to the field.
    return QDialog::eventFilter(watched, event);
}

bool AgentUnitRegisterWindow::editing() const
{
    const DatasetState state = record_.dataset().state();
    // Only Edit and Insert count. Browsing or a closed dataset is not editing, so no lookup runs
    // then.
    return state == DatasetState::Edit || state == DatasetState::Insert;
}

bool AgentUnitRegisterWindow::holdsRecord() const
{
    const ClientDataset& record = record_.dataset();
    // A closed or empty record has nothing to change or delete, so Alterar and Excluir do nothing
    // in that case.
    return record.isActive() && !record.isEmpty();
}

void AgentUnitRegisterWindow::openList()
{
    kvbzu::openList(dm_, list_, {agentUnitListStatement(reg_), {}});
}

void AgentUnitRegisterWindow::btnInserirClick()
{
    // The fields are unlocked before the record dataset is reopened and a new row appended, and
    // the focus starts on the agent code.
    LiberaEdicao(this);
    record_.open(dm_.Conexao(), 0);
    record_.dataset().append();
    ui->edCODIGO_AG->setFocus();
}

void AgentUnitRegisterWindow::btnAlterarClick()
{
    if (!holdsRecord())
        return;
    LiberaEdicao(this);
    record_.dataset().edit();
    ui->edCODIGO_AG->setFocus();
}

void AgentUnitRegisterWindow::btnExcluirClick()
{
    if (!holdsRecord())
        return;
    // The list is reopened only when deleteRecord returns true. On false, RegisterSave has already
    // reported the error and cancelled.
    if (save_->deleteRecord())
        openList();
}

void AgentUnitRegisterWindow::btnOKClick()
{
    // store runs first and can refuse the typed values. The list reloads only after save_->ok
    // reports the record written, so a failure leaves the list as it was.
    if (binding_->store(dm_.messages()) && save_->ok())
        openList();
}

void AgentUnitRegisterWindow::btnCancelarClick()
{
    save_->cancel();
}

void AgentUnitRegisterWindow::setAgent(const QVariant& codigo, const QVariant& cpf, const QVariant& nome)
{
    ClientDataset& record = record_.dataset();
    record.setValue(QStringLiteral("CODIGO_AG"), codigo);
    record.setValue(QStringLiteral("CPF"), cpf);
    record.setValue(QStringLiteral("NOME"), nome);
}

void AgentUnitRegisterWindow::setUnit(const QVariant& codigo, const QVariant& nome)
{
    ClientDataset& record = record_.dataset();
    record.setValue(QStringLiteral("UNIDADE"), codigo);
    record.setValue(QStringLiteral("NOME_UNIDADE"), nome);
}

void AgentUnitRegisterWindow::agentLookUp()
{
    const QString text = ui->edCODIGO_AG->text();
    if (text.trimmed().isEmpty())
        return;
    const std::optional<int> code = typedCode(text);
    // Text that is not a code is handled like an unknown code: "abc" clears the agent columns and
    // warns without any query.
    const std::optional<AgentSummary> agent = code ? findAgent(dm_, *code) : std::nullopt;
    if (agent) {
        setAgent(agent->codigo, agent->cpf, agent->nome);
        return;
    }
    // Clearing all three columns keeps a code that is not found from staying beside the previous
    // agent's CPF and name.
    setAgent({}, {}, {});
    dm_.messages().warning(kAtencao, QStringLiteral("Código do Agente Político não Encontrada!"));
}

void AgentUnitRegisterWindow::unitLookUp()
{
    const QString text = ui->edUNIDADE->text();
    if (text.trimmed().isEmpty())
        return;
    // findBudgetUnit matches by prefix, so typing "01" fills in the first unit, by code, whose
    // code starts with 01, together with its name.
    if (const std::optional<BudgetUnit> unit = findBudgetUnit(dm_, text)) {
        setUnit(unit->codlo, unit->nome);
        return;
    }
    setUnit({}, {});
    dm_.messages().warning(kAtencao, QStringLiteral("Unidade Orçamentária não Encontrada!"));
}

void AgentUnitRegisterWindow::btnPesqAgenteClick()
{
    TFrmPesqAgentePublico dialog(dm_, this);
    // A cancelled dialog gives no row, so while editing it clears the agent columns just as a pick
    // with no row would.
    const std::optional<AgentSummary> agent = MostraComFundo(dialog) == kModalOk ? dialog.chosenRow() : std::nullopt;
    // Outside editing, the pick is discarded and only the focus moves.
    if (editing()) {
        if (agent)
            setAgent(agent->codigo, agent->cpf, agent->nome);
        else
            setAgent({}, {}, {});
    }
    ui->edCODIGO_AG->setFocus();
}

void AgentUnitRegisterWindow::btnPesqUnidadeClick()
{
    TFrmPesqUnidadeOrc dialog(dm_, this);
    const std::optional<BudgetUnit> unit = MostraComFundo(dialog) == kModalOk ? dialog.chosenRow() : std::nullopt;
    if (editing()) {
        if (unit)
            setUnit(unit->codlo, unit->nome);
        else
            setUnit({}, {});
    }
    ui->edCODIGO_AG->setFocus();
}

void AgentUnitRegisterWindow::btnTodasUnidadesClick()
{
    // The button works only while editing, and store first moves the typed values into the record
    // so that DTINI below is the value on screen.
    if (!editing() || !binding_->store(dm_.messages()))
        return;
    if (ui->edCODIGO_AG->text().trimmed().isEmpty()) {
        dm_.messages().warning(kAtencao,
                               QStringLiteral("Selecione um Agente Político Antes de Continuar!, Operação Cancelada."));
        return;
    }
    if (record_.dataset().value(QStringLiteral("DTINI")).isNull()) {
        dm_.messages().warning(kAtencao, QStringLiteral("Data Inicial não pode Ser Vázia!, Operação Cancelada."));
        return;
    }
    if (!dm_.messages().question(reg_.allUnitsQuestion))
        return;
    // budgetUnits returns every unit whose power is not 99, ordered by code.
    const QList<BudgetUnit> units = budgetUnits(dm_);
    if (units.isEmpty()) {
        dm_.messages().warning(kAtencao,
                               QStringLiteral("Nenhuma Unidade Orçamentária Encontrada, Operação Cancelada!"));
        return;
    }

    // registerForAllUnits works on the record dataset over the connection. Afterwards the record
    // is either saved or cancelled, and the list is reopened in both cases.
    const AllUnitsOutcome outcome = registerForAllUnits(dm_.Conexao(), record_, units);
    if (outcome.failed()) {
        // The units saved before the error stay; the rest is dropped.
        dm_.TrataErro(outcome.errorText);
        save_->cancel();
    } else {
        dm_.messages().plain(reg_.allUnitsSuccess);
        save_->ok();
    }
    openList();
}

void AgentUnitRegisterWindow::GridDblClick()
{
    // A double click while editing is ignored so pending changes are not replaced, and a negative
    // current row means no row to open.
    if (editing() || list_.currentRow() < 0)
        return;
    record_.open(dm_.Conexao(), list_.value(QStringLiteral("CODIGO")));
}

// move is a member of ClientDataset called on list_. The record is then reopened at the list row
// the move reaches, and the fields are locked.
void AgentUnitRegisterWindow::navigate(void (ClientDataset::*move)(), bool fromWholeList)
{
    try {
        // The list is reloaded for a move over the whole list, or when it is not active.
        if (fromWholeList || !list_.isActive())
            openList();
        // For a move relative to the shown assignment, the list is first put on the record's
        // CODIGO, so the step starts from what the panel shows.
        if (!fromWholeList && holdsRecord())
            list_.locate(QStringLiteral("CODIGO"), record_.dataset().value(QStringLiteral("CODIGO")));
        (list_.*move)();
        record_.open(dm_.Conexao(), list_.value(QStringLiteral("CODIGO")));
        BloqueiaEdicao(this);
    } catch (const std::exception&) {
        dm_.messages().error(QStringLiteral("Erro ao Abrir o Registro!"));
    }
}

} // namespace kvbzu
