/*
 * Builds and drives the insertion-date window over an InsertionDateList. The constructor lays out
 * the grid from the list's column info and wires the buttons. The first showEvent fills the entity
 * combo (bank accounts only) and opens the list. Each button then hands its input to the list
 * inside guarded, so an error is reported and the window stays open. The grid model and a delegate
 * both read the list's dataset, the delegate to tint rows without a date, and every close goes
 * through done, which cancels the list before the dialog closes.
 */
#include "mappings/windows/InsertionDateWindow.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/ClientDatasetModel.h"
#include "db/Tdm.h"
#include "mappings/RelationshipList.h"
#include "registers/Guarded.h"
#include "ui_InsertionDateWindow.h"
#include "shell/AbreAjuda.h"
#include "util/windows/GridRowDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kvbzu {

namespace {

// Field the delegate looks up in the dataset, row by row, to decide the date cell's colour.
const QString kDate = QStringLiteral("DT_INSERIR");

// The list colours, with the date cell light red while the row has no date;
// a selected or focused cell keeps the highlight colour.
class InsertionDateDelegate : public GridRowDelegate {
public:
    static inline const QColor kMissingDate{255, 128, 128};

    InsertionDateDelegate(QObject* parent, const ClientDataset& rows) : GridRowDelegate(parent), rows_(rows) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Taken before the base class fills the option, so the check uses the state the view
        // passed in.
        const bool highlighted = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
        GridRowDelegate::initStyleOption(option, index);
        // Only column 0 is tinted, and only for a row whose DT_INSERIR value is null; the field
        // index is looked up on each paint.
        if (!highlighted && index.column() == 0 && rows_.value(index.row(), rows_.fieldIndex(kDate)).isNull())
            option->backgroundBrush = kMissingDate;
    }

private:
    // Held by reference: the dataset belongs to the window's list, and the delegate reads it on
    // every paint.
    const ClientDataset& rows_;
};

} // namespace

// grid_ is built on list_.dataset() in the initialiser list, which works because list_ is declared
// before grid_ and so is initialised first.
InsertionDateWindow::InsertionDateWindow(Tdm& dm, InsertionDateListKind kind, QWidget* parent)
    : QDialog(parent), ui(new Ui::InsertionDateWindow), dm_(dm), list_(dm, kind),
      grid_(new ClientDatasetModel(list_.dataset(), this))
{
    ui->setupUi(this);
    // The window starts from a fresh connection; the first statement connects again.
    dm_.Conexao().close();

    const InsertionDateListInfo& info = list_.info();
    setWindowTitle(info.caption);
    // The chart of accounts shows the account-prefix box; the other kinds show the entity box and
    // the title panel instead.
    const bool chart = kind == InsertionDateListKind::Chart;
    ui->gbConta->setVisible(chart);
    ui->gbEntidade->setVisible(!chart);
    ui->pTitulo->setVisible(!chart);

    QStringList fields;
    // Grid column order follows info.columns, and each field also gets its header text here.
    for (const GridColumn& column : info.columns) {
        fields << column.field;
        grid_->setHeaderTitle(column.field, column.title);
    }
    grid_->setColumns(fields);
    // Only the fields the list names as editable are made editable in the grid.
    for (const QString& field : info.editableFields)
        grid_->setEditable(field, true);
    ui->Grid->setModel(grid_);
    ui->Grid->setItemDelegate(new InsertionDateDelegate(ui->Grid, list_.dataset()));
    ui->Grid->verticalHeader()->hide();
    ui->Grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    ui->Grid->setWordWrap(false);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);
    // Fixed widths for the first two columns, plus a third for the chart list; the last column
    // stretches to fill the rest.
    ui->Grid->setColumnWidth(0, 90);
    ui->Grid->setColumnWidth(1, 110);
    if (chart)
        ui->Grid->setColumnWidth(2, 380);
    // Lets eventFilter catch Enter in the account box and run Filtrar.
    ui->edConta->installEventFilter(this);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnFiltrar->setIcon(icons.icon(Glyph::Filtrar));
    ui->btnAplicar->setIcon(icons.icon(Glyph::Filtrar));
    ui->btnAlterarTodas->setIcon(icons.icon(Glyph::Executar));
    ui->btnSalvar->setIcon(icons.icon(Glyph::Salvar));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    connect(ui->btnFiltrar, &QPushButton::clicked, this, &InsertionDateWindow::btnFiltrarClick);
    connect(ui->btnAplicar, &QPushButton::clicked, this, &InsertionDateWindow::btnAplicarClick);
    connect(ui->btnAlterarTodas, &QPushButton::clicked, this, &InsertionDateWindow::btnAlterarTodasClick);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &InsertionDateWindow::btnSalvarClick);
    // Voltar closes with cancel; done then cancels the list, so unsaved dates are dropped.
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->spHelp, &QToolButton::clicked, this,
            [this] { AbreAjuda(list_.info().helpTopic, dm_.installation(), dm_.messages()); });
    // A cell edit the model rejects is reported through the message service.
    connect(grid_, &ClientDatasetModel::editFailed, this, [this](const QString& message) {
        dm_.messages().error(message);
    });
}

InsertionDateWindow::~InsertionDateWindow() = default;

// Every list call from the window goes through here, so an error the call lets through becomes a
// message instead of leaving the handler.
void InsertionDateWindow::guarded(const std::function<void()>& command)
{
    runGuarded(dm_.messages(), command);
}

// Qt sends a show event on each showing; shown_ limits FormShow to the first one, so the list is
// opened once per window.
void InsertionDateWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

// Every close path (Voltar, Esc, closing the window) ends here; the cancel runs guarded, so a
// failing cancel still lets the dialog close.
void InsertionDateWindow::done(int result)
{
    guarded([this] { list_.cancel(); });
    QDialog::done(result);
}

void InsertionDateWindow::FormShow()
{
    // Only the bank-account list fills the entity combo, with its first item selected before the
    // list opens.
    if (list_.kind() == InsertionDateListKind::BankAccounts) {
        guarded([this] {
            ui->cboEntidade->clear();
            ui->cboEntidade->addItems(RelationshipList::entityItems(dm_));
            ui->cboEntidade->setCurrentIndex(0);
        });
    }
    // showFirstRow runs even when open failed; with an empty grid it only repaints.
    guarded([this] { list_.open(); });
    showFirstRow();
}

void InsertionDateWindow::btnFiltrarClick()
{
    // The account box text is passed exactly as typed.
    guarded([this] { list_.filterAccounts(ui->edConta->text()); });
    showFirstRow();
}

void InsertionDateWindow::btnAplicarClick()
{
    guarded([this] { list_.filterEntity(ui->cboEntidade->currentText()); });
    showFirstRow();
}

void InsertionDateWindow::btnAlterarTodasClick()
{
    bool changed = false;
    // changed stays false when changeAll returns false or throws; either way focus goes back to
    // the date editor so the date can be corrected.
    guarded([this, &changed] { changed = list_.changeAll(ui->edData->date()); });
    if (!changed)
        ui->edData->lineEdit()->setFocus();
    // The repaint refreshes the red date cells after dates change.
    ui->Grid->viewport()->update();
}

void InsertionDateWindow::btnSalvarClick()
{
    guarded([this] { list_.save(); });
    ui->Grid->viewport()->update();
}

void InsertionDateWindow::showFirstRow()
{
    // Column 0 of the first row becomes current; with no rows the current index is left unchanged.
    if (grid_->rowCount() > 0)
        ui->Grid->setCurrentIndex(grid_->index(0, 0));
    ui->Grid->viewport()->update();
}

bool InsertionDateWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter or Return in the account box runs Filtrar and is consumed, so the dialog does not
    // handle the key as well.
    if (watched == ui->edConta && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnFiltrarClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kvbzu
