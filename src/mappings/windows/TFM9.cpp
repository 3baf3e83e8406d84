/*
 * Builds and drives the relationship window over a RelationshipList in one mode. The mode's info
 * sets the texts, columns and visible tab, and the grid model and a RelationshipGridDelegate both
 * read the list's dataset. The first showEvent fills the entity combo, opens the list and, if
 * openAtAccount was called, moves to that account. Buttons, context menu actions and F2 each run
 * one list operation inside guarded; F2 opens a TFLista for the current row and relates the picked
 * code. Every close rolls the list back through done.
 */
#include "mappings/windows/TFM9.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/ClientDatasetModel.h"
#include "db/Tdm.h"
#include "mappings/windows/RelationshipGridDelegate.h"
#include "mappings/windows/TFLista.h"
#include "registers/Guarded.h"
#include "ui_TFM9.h"
#include "shell/AbreAjuda.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>

namespace kvbzu {

namespace {

// Court code field: editable, tinted by the delegate, and the column made current when the window
// moves to a row.
const QString kCourtCode = QStringLiteral("BALCO_KVB");
// Export flag field, shown as an editable checkbox.
const QString kExported = QStringLiteral("EXP_KVB");

// Width by field name, for example 360 for NOME; any field not named here gets 120.
int columnWidth(const QString& field)
{
    if (field == kExported)
        return 44;
    if (field == QStringLiteral("FICHA"))
        return 64;
    if (field == QStringLiteral("NOMRE") || field == QStringLiteral("NOME"))
        return 360;
    return 120;
}

} // namespace

// grid_ is built on list_.dataset() in the initialiser list, which relies on list_ being declared
// before grid_.
TFM9::TFM9(Tdm& dm, RelationshipMode mode, QWidget* parent)
    : QDialog(parent), ui(new Ui::TFM9), dm_(dm), list_(dm, mode), grid_(new ClientDatasetModel(list_.dataset(), this))
{
    ui->setupUi(this);
    // The window starts from a fresh connection; the first statement connects again.
    dm_.Conexao().close();

    const RelationshipModeInfo& info = list_.info();
    ui->pNome->setText(info.title);
    // The tab's object name comes from the mode, so the tab is named differently in each mode.
    ui->tabPage->setObjectName(info.tabName);
    ui->PageControl->setTabText(0, info.tabTitle);
    // Classification is offered only for budget revenue.
    ui->btnClassificacao->setVisible(mode == RelationshipMode::BudgetRevenue);
    // Hidden until list_.open() returns true in FormShow.
    ui->lblCorrigido->hide();

    QStringList fields;
    for (const GridColumn& column : info.columns) {
        fields << column.field;
        grid_->setHeaderTitle(column.field, column.title);
    }
    grid_->setColumns(fields);
    grid_->setCheckBox(kExported);
    grid_->setEditable(kExported, true);
    grid_->setEditable(kCourtCode, true);
    ui->Grid->setModel(grid_);
    // The delegate asks the list for a row's state on every paint, so the colours follow changes
    // to the list without a new delegate.
    ui->Grid->setItemDelegate(new RelationshipGridDelegate(ui->Grid, grid_->columnOf(kCourtCode),
                                                           [this](int row) { return list_.courtCodeState(row); }));
    ui->Grid->verticalHeader()->hide();
    ui->Grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < fields.size(); ++column)
        ui->Grid->setColumnWidth(column, columnWidth(fields.at(column)));
    // Lets eventFilter catch F2 in the grid for relacionar.
    ui->Grid->installEventFilter(this);

    auto* markAll = new QAction(QStringLiteral("Marcar Todos os Itens"), ui->Grid);
    auto* unmarkAll = new QAction(QStringLiteral("Desmarcar Todos os Itens"), ui->Grid);
    markAll->setObjectName(QStringLiteral("mnMarcarTodos"));
    unmarkAll->setObjectName(QStringLiteral("mnDesmarcarTodos"));
    ui->Grid->addAction(markAll);
    ui->Grid->addAction(unmarkAll);
    // The two actions form the grid's right-click menu.
    ui->Grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnFiltrar->setIcon(icons.icon(Glyph::Filtrar));
    ui->btnClassificacao->setIcon(icons.icon(Glyph::Executar));
    ui->btnSalvar->setIcon(icons.icon(Glyph::Salvar));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    connect(ui->btnFiltrar, &QPushButton::clicked, this, &TFM9::btnFiltrarClick);
    connect(ui->btnClassificacao, &QPushButton::clicked, this, &TFM9::btnClassificacaoClick);
    // The buttons only mark; the menu actions mark and save, then return to the first row.
    connect(ui->btnMarcar, &QPushButton::clicked, this, [this] { marcar(true); });
    connect(ui->btnDesmarcar, &QPushButton::clicked, this, [this] { marcar(false); });
    connect(markAll, &QAction::triggered, this, [this] { marcarESalvar(true); });
    connect(unmarkAll, &QAction::triggered, this, [this] { marcarESalvar(false); });
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TFM9::btnSalvarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->spHelp, &QToolButton::clicked, this, &TFM9::spHelpClick);
    // Each change of the current cell moves the dataset cursor and refreshes the court code label.
    connect(ui->Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guarded([this] { showCurrentCourtCode(); }); });
    connect(grid_, &ClientDatasetModel::editFailed, this, [this](const QString& message) {
        dm_.messages().error(message);
    });
}

TFM9::~TFM9() = default;

void TFM9::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    // The list opens once per window; later show events do nothing more.
    shown_ = true;
    FormShow();
}

void TFM9::done(int result)
{
    // The rollback runs guarded, so a failing rollback still lets the window close.
    guarded([this] { list_.rollBack(); });
    QDialog::done(result);
}

void TFM9::guarded(const std::function<void()>& command)
{
    runGuarded(dm_.messages(), command);
}

void TFM9::FormShow()
{
    setWindowTitle(list_.info().caption);
    // Filling the combo and opening the list are separate guarded steps, so a failure in the first
    // does not stop the list from opening.
    guarded([this] {
        ui->cboEnt->clear();
        ui->cboEnt->addItems(RelationshipList::entityItems(dm_));
        ui->cboEnt->setCurrentIndex(0);
    });
    guarded([this] {
        if (list_.open())
            ui->lblCorrigido->show();
    });
    showFirstRow();
    // A start account found in the list moves the current cell to its court code and scrolls it
    // into view; an account not found leaves the first row current.
    if (!startAccount_.isEmpty()) {
        if (const std::optional<int> row = list_.rowOfAccount(startAccount_)) {
            ui->Grid->setCurrentIndex(grid_->index(*row, grid_->columnOf(kCourtCode)));
            ui->Grid->scrollTo(ui->Grid->currentIndex());
            showCurrentCourtCode();
        }
    }
}

void TFM9::btnFiltrarClick()
{
    // The list is filtered by the combo's displayed text.
    guarded([this] { list_.filter(ui->cboEnt->currentText()); });
    showFirstRow();
}

void TFM9::btnClassificacaoClick()
{
    guarded([this] { list_.classify(); });
    showFirstRow();
}

void TFM9::marcar(bool exported)
{
    // Marking alone neither moves the current row nor repaints.
    guarded([this, exported] { list_.markAll(exported); });
}

void TFM9::marcarESalvar(bool exported)
{
    guarded([this, exported] { list_.markAllAndSave(exported); });
    showFirstRow();
}

void TFM9::btnSalvarClick()
{
    guarded([this] { list_.save(); });
    ui->Grid->viewport()->update();
}

void TFM9::spHelpClick()
{
    AbreAjuda(list_.info().helpTopic, dm_.installation(), dm_.messages());
}

void TFM9::showFirstRow()
{
    if (grid_->rowCount() > 0)
        ui->Grid->setCurrentIndex(grid_->index(0, grid_->columnOf(kCourtCode)));
    showCurrentCourtCode();
    ui->Grid->viewport()->update();
}

void TFM9::showCurrentCourtCode()
{
    const QModelIndex current = ui->Grid->currentIndex();
    // Keeps the dataset's current row matched to the grid's, moving only when the two differ.
    if (current.isValid() && list_.dataset().currentRow() != current.row())
        list_.dataset().moveTo(current.row());
    // With no current cell the label is cleared.
    ui->lblKVB->setText(current.isValid() ? list_.courtCodeHeader(current.row()) : QString());
}

void TFM9::relacionar()
{
    const QModelIndex current = ui->Grid->currentIndex();
    if (!current.isValid())
        return;
    // The list supplies, for this row, the picker's title, table kind, status line and any code to
    // search by.
    const RelationshipList::PickerRequest request = list_.pickerRequest(current.row());
    TFLista picker(dm_.installation(), dm_.messages(), this);
    picker.setTitle(request.title);
    picker.LISTA = request.kind;
    picker.setStatus(request.status);
    // With an empty code the code box stays empty, so no search runs when the picker opens.
    if (!request.code.isEmpty())
        picker.setCode(request.code);
    // Leaving the picker any way other than OK, or pressing OK on an empty list, leaves the row
    // unchanged.
    if (MostraComFundo(picker) != kModalOk)
        return;
    if (const auto picked = picker.currentRow())
        guarded([&] { list_.relate(current.row(), picked->code); });
    showCurrentCourtCode();
}

bool TFM9::eventFilter(QObject* watched, QEvent* event)
{
    // Only F2 in the grid is consumed; every other event goes on to the base handling.
    if (watched == ui->Grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        relacionar();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kvbzu
