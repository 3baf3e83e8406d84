/*
 * Runs the code picker: a model over one reference table, filtered by the code and description
 * boxes and shown in a grid, from which OK takes the current row. The caller sets LISTA and the
 * texts, then shows the dialog. Each non-spontaneous show reloads the table through FormShow,
 * selects the first row and reapplies a preset code. eventFilter routes Enter and Down between the
 * search boxes and the grid.
 */
#include "mappings/windows/TFLista.h"

#include "util/MessageService.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "mappings/CodeTableModel.h"
#include "ui_TFLista.h"
#include "util/Error.h"
#include "util/windows/GridRowDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kvbzu {

TFLista::TFLista(const Installation& installation, MessageService& messages, QWidget* parent)
    : QDialog(parent), ui(new Ui::TFLista), installation_(installation), messages_(messages),
      list_(new CodeTableModel(this))
{
    ui->setupUi(this);
    ui->DBGrid1->setModel(list_);
    GridRowDelegate::install(ui->DBGrid1);
    ui->DBGrid1->verticalHeader()->hide();
    ui->DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The code column is fixed at 140 and the description column takes the rest.
    ui->DBGrid1->setColumnWidth(0, 140);

    const ImageList& icons = DMImg().Img16x16;
    ui->BitPesquisar->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btncancelar->setIcon(icons.icon(Glyph::Voltar));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    // Enter and Down in the two search boxes, and Enter in the grid, are handled in eventFilter.
    for (QWidget* watched : {static_cast<QWidget*>(ui->edCodigo), static_cast<QWidget*>(ui->edPesquisa),
                             static_cast<QWidget*>(ui->DBGrid1)})
        watched->installEventFilter(this);

    connect(ui->BitPesquisar, &QPushButton::clicked, this, &TFLista::BitPesquisarClick);
    // Each change in the code box searches at once; the description box searches only on the
    // button or on Enter.
    connect(ui->edCodigo, &QLineEdit::textChanged, this, &TFLista::BitPesquisarClick);
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { done(kModalOk); });
    connect(ui->btncancelar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->spHelp, &QToolButton::clicked, this, &TFLista::spHelpClick);
    // A double click in the grid acts as OK.
    connect(ui->DBGrid1, &QAbstractItemView::doubleClicked, ui->btnOK, &QPushButton::click);
}

TFLista::~TFLista() = default;

void TFLista::setTitle(const QString& title)
{
    ui->pNome->setText(title);
}

void TFLista::setStatus(const QString& status)
{
    ui->lblStatus->setText(status);
}

void TFLista::setCode(const QString& code)
{
    ui->edCodigo->setText(code);
}

void TFLista::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored; only the program's own show reloads the table.
    if (!event->spontaneous())
        FormShow();
}

void TFLista::FormShow()
{
    // If opening fails, the error is shown and the default-constructed table is set in its place,
    // so the grid does not keep rows from an earlier showing.
    CodeTable table;
    try {
        table = CodeTable::openForPicker(LISTA, installation_, messages_);
    } catch (const Error& error) {
        messages_.error(error.message());
    }
    list_->setTable(std::move(table));
    selectFirstRow();
    // A code preset with setCode already started a search through textChanged before the table was
    // loaded, so the search is run again on the loaded table.
    if (!ui->edCodigo->text().isEmpty())
        BitPesquisarClick();
}

void TFLista::BitPesquisarClick()
{
    // Both boxes are passed together on every search, whichever one triggered it.
    list_->setSearch({ui->edCodigo->text(), ui->edPesquisa->text()});
    selectFirstRow();
}

void TFLista::selectFirstRow()
{
    if (list_->rowCount() > 0)
        ui->DBGrid1->selectRow(0);
}

void TFLista::spHelpClick()
{
    messages_.information(QStringLiteral("ATENÇÃO"),
                          QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\n\n"
                                         "Arquivos Auxiliares (Tabdef)\n\nInstale o Aplicativo "));
}

bool TFLista::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; all other events go to the base class.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // In the grid, Enter acts as OK, and any other key goes on to the grid's own handling.
    if (watched == ui->DBGrid1) {
        if (enter) {
            ui->btnOK->click();
            return true;
        }
        return false;
    }
    // In either search box, Down moves focus to the grid and Enter runs the search; both keys are
    // consumed.
    if (key == Qt::Key_Down) {
        ui->DBGrid1->setFocus();
        return true;
    }
    if (enter) {
        BitPesquisarClick();
        return true;
    }
    return false;
}

std::optional<CodeTable::Row> TFLista::currentRow() const
{
    const QModelIndex current = ui->DBGrid1->currentIndex();
    // With no current index, as when the list is empty, nothing is returned.
    return current.isValid() ? list_->rowAt(current.row()) : std::nullopt;
}

int TFLista::rowCount() const
{
    return list_->rowCount();
}

} // namespace kvbzu
