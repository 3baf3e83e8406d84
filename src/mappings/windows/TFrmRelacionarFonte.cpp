/*
 * Edits the court code of each funding link. A ClientDatasetModel over list_'s dataset shows court
 * code, code and description, and only the court-code column is editable. The grid's delegate asks
 * list_.courtCodeState for each row. The list is opened on the first show, written by Salvar, and
 * cancelled in done on every close. F2 picks a code from the court's table through TFLista.
 * showCurrentCourtCode keeps the dataset's current row in step with the grid and shows that row's
 * header text.
 */
#include "mappings/windows/TFrmRelacionarFonte.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/ClientDatasetModel.h"
#include "db/Tdm.h"
#include "mappings/windows/RelationshipGridDelegate.h"
#include "mappings/windows/TFLista.h"
#include "registers/Guarded.h"
#include "ui_TFrmRelacionarFonte.h"
#include "shell/AbreAjuda.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kvbzu {

namespace {

// Used as column name, header key and edit flag, so all three refer to the same field.
const QString kCourtCode = QStringLiteral("VINCODIGO_KVB");

} // namespace

TFrmRelacionarFonte::TFrmRelacionarFonte(Tdm& dm, QWidget* parent)
    : QDialog(parent), ui(new Ui::TFrmRelacionarFonte), dm_(dm), list_(dm),
      grid_(new ClientDatasetModel(list_.dataset(), this))
{
    ui->setupUi(this);
    grid_->setColumns({kCourtCode, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    grid_->setHeaderTitle(kCourtCode, QStringLiteral(" MORVEX "));
    grid_->setHeaderTitle(QStringLiteral("CODIGO"), QStringLiteral(" Código"));
    grid_->setHeaderTitle(QStringLiteral("DESCRICAO"), QStringLiteral(" Descrição"));
    grid_->setEditable(kCourtCode, true);
    ui->Grid->setModel(grid_);
    ui->Grid->setItemDelegate(new RelationshipGridDelegate(ui->Grid, 0, [this](int row) {
        return list_.courtCodeState(row);
    }));
    ui->Grid->verticalHeader()->hide();
    // Rows are the font height plus 8 pixels; the two code columns are 90 pixels wide and the
    // description takes the rest.
    ui->Grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    ui->Grid->setWordWrap(false);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);
    ui->Grid->setColumnWidth(0, 90);
    ui->Grid->setColumnWidth(1, 90);
    ui->Grid->installEventFilter(this);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnSalvar->setIcon(icons.icon(Glyph::Salvar));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    // A save error is shown by guarded, and the viewport is repainted either way so the delegate
    // redraws each row's state.
    connect(ui->btnSalvar, &QPushButton::clicked, this, [this] {
        guarded([this] { list_.save(); });
        ui->Grid->viewport()->update();
    });
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->spHelp, &QToolButton::clicked, this,
            [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2250.htm"), dm_.installation(), dm_.messages()); });
    // Clicks, current-row moves and edits all refresh the dataset row and the label.
    connect(ui->Grid, &QAbstractItemView::clicked, this, [this] { showCurrentCourtCode(); });
    connect(ui->Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showCurrentCourtCode(); });
    // A rejected cell edit is reported as an error message.
    connect(grid_, &ClientDatasetModel::editFailed, this, [this](const QString& message) {
        dm_.messages().error(message);
    });
    connect(grid_, &QAbstractItemModel::dataChanged, this, [this] { showCurrentCourtCode(); });
}

TFrmRelacionarFonte::~TFrmRelacionarFonte() = default;

void TFrmRelacionarFonte::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so a later show does not reopen the list and lose
    // unsaved edits.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TFrmRelacionarFonte::done(int result)
{
    // Runs for Voltar and for any other close that reaches done. A cancel failure is shown, but
    // the dialog still closes.
    guarded([this] { list_.cancel(); });
    QDialog::done(result);
}

void TFrmRelacionarFonte::guarded(const std::function<void()>& command)
{
    runGuarded(dm_.messages(), command);
}

void TFrmRelacionarFonte::FormShow()
{
    guarded([this] { list_.open(); });
    // The reference panel appears only when the list has a reference table.
    ui->pnKVB->setVisible(list_.hasReferenceTable());
    // With no rows there is no current index, and the label is cleared.
    if (grid_->rowCount() > 0)
        ui->Grid->setCurrentIndex(grid_->index(0, 0));
    showCurrentCourtCode();
}

void TFrmRelacionarFonte::showCurrentCourtCode()
{
    const QModelIndex current = ui->Grid->currentIndex();
    // Moves only when the rows differ. For example, with the grid on row 3 and the dataset on row
    // 0, the dataset moves to row 3.
    if (current.isValid() && list_.dataset().currentRow() != current.row())
        list_.dataset().moveTo(current.row());
    ui->lblKVB->setText(current.isValid() ? list_.courtCodeHeader(current.row()) : QString());
}

// Does nothing without a current cell. A picked code is related only when the picker closes with
// Ok and has a current row.
void TFrmRelacionarFonte::relacionar()
{
    const QModelIndex current = ui->Grid->currentIndex();
    if (!current.isValid())
        return;
    TFLista picker(dm_.installation(), dm_.messages(), this);
    picker.setTitle(FundingLinkList::kPickerTitle);
    picker.LISTA = CodeTable::kFundingSources;
    picker.setStatus(list_.pickerStatus(current.row()));
    if (MostraComFundo(picker) != kModalOk)
        return;
    if (const auto picked = picker.currentRow())
        guarded([&] { list_.relate(current.row(), picked->code); });
    showCurrentCourtCode();
    ui->Grid->viewport()->update();
}

bool TFrmRelacionarFonte::eventFilter(QObject* watched, QEvent* event)
{
    // F2 is consumed. Any key release in the grid also refreshes the label, after keys that move
    // or edit.
    if (watched == ui->Grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        relacionar();
        return true;
    }
    if (watched == ui->Grid && event->type() == QEvent::KeyRelease)
        showCurrentCourtCode();
    return QDialog::eventFilter(watched, event);
}

} // namespace kvbzu
