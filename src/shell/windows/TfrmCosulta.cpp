/*
 * Runs a look-up list over a SQL statement. The grid shows a query model that is reopened each
 * time the window appears and each time the search is run. The search rebuilds the statement from
 * the caller's base statement and condition head plus the typed text, and OK or a double click
 * closes with the OK result so the caller can read the current row.
 */
#include "shell/windows/TfrmCosulta.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "ui_TfrmCosulta.h"
#include "util/Error.h"
#include "util/funcoes.h"
#include "util/windows/GridRowDelegate.h"

#include <QSqlError>
#include <QSqlQueryModel>

namespace kvbzu {

TfrmCosulta::TfrmCosulta(Tdm& dm, QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmCosulta), dm_(dm), cds_(new QSqlQueryModel(this))
{
    ui->setupUi(this);
    ui->Grid->setModel(cds_);
    GridRowDelegate::install(ui->Grid);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnPesquisar->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));

    connect(ui->btnPesquisar, &QPushButton::clicked, this, &TfrmCosulta::btnPesquisarClick);
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { done(kModalOk); });
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    // A double click goes through the OK button, so both ways of choosing end in the same way.
    connect(ui->Grid, &QAbstractItemView::doubleClicked, ui->btnOK, &QPushButton::click);
}

TfrmCosulta::~TfrmCosulta() = default;

void TfrmCosulta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reopening on every show means the statement set before MostraComFundo is the one listed.
    openList();
}

void TfrmCosulta::btnPesquisarClick()
{
    const QString typed = ui->ED->text();
    // The typed text enters the statement as a quoted literal.
    statement_ = typed.isEmpty() ? filtro : filtro + campo + QuotedSql(u'%' + UpperAscii(typed) + u'%');
    openList();
}

void TfrmCosulta::openList()
{
    // Clearing first means a failed query leaves an empty grid rather than the previous rows.
    cds_->clear();
    try {
        cds_->setQuery(statement_, dm_.Conexao().database());
    } catch (const Error& e) {
        dm_.messages().error(e.message());
        return;
    }
    // QSqlQueryModel reports SQL failures through lastError instead of throwing, so this check is
    // needed as well as the catch.
    if (cds_->lastError().isValid()) {
        const QString text = cds_->lastError().text();
        cds_->clear();
        dm_.messages().error(text);
        return;
    }
    // The model fetches in batches, so every row is pulled here to make rowCount() the full count.
    while (cds_->canFetchMore())
        cds_->fetchMore();
    // The first row is selected so that pressing OK without a click still returns a record.
    if (cds_->rowCount() > 0)
        ui->Grid->selectRow(0);
}

QSqlRecord TfrmCosulta::currentRecord() const
{
    const QModelIndex current = ui->Grid->currentIndex();
    return current.isValid() ? cds_->record(current.row()) : QSqlRecord();
}

int TfrmCosulta::rowCount() const
{
    return cds_->rowCount();
}

} // namespace kvbzu
