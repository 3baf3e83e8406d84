/*
 * Runs the entity window: a grid over the list's dataset showing company, unit name and court
 * code, in which only the court code is editable. The list opens on the first show, OK saves it
 * while the window stays open, and any close cancels it through done.
 */
#include "mappings/windows/TFMorveEntidade.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/ClientDatasetModel.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "ui_TFMorveEntidade.h"
#include "shell/AbreAjuda.h"
#include "util/windows/GridRowDelegate.h"

#include <QHeaderView>

namespace kvbzu {

namespace {

const QString kCourtCode = QStringLiteral("CODAUDESP");

} // namespace

TFMorveEntidade::TFMorveEntidade(Tdm& dm, QWidget* parent)
    : QDialog(parent), ui(new Ui::TFMorveEntidade), dm_(dm), list_(dm)
{
    ui->setupUi(this);
    // The model is parented to the window and not kept as a member; the grid reaches it through
    // model().
    auto* grid = new ClientDatasetModel(list_.dataset(), this);
    grid->setColumns({QStringLiteral("EMPRESA"), QStringLiteral("NOME"), kCourtCode});
    grid->setHeaderTitle(QStringLiteral("EMPRESA"), QStringLiteral("Empresa"));
    grid->setHeaderTitle(QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade"));
    grid->setHeaderTitle(kCourtCode, QStringLiteral("Código MORVEX"));
    // Only the court code column is made editable.
    grid->setEditable(kCourtCode, true);
    ui->Grid->setModel(grid);
    GridRowDelegate::install(ui->Grid);
    ui->Grid->verticalHeader()->hide();
    ui->Grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    ui->Grid->setWordWrap(false);
    ui->Grid->setColumnWidth(0, 70);
    ui->Grid->setColumnWidth(1, 380);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    // OK saves without closing the window; the repaint then shows the saved values.
    connect(ui->btnOK, &QPushButton::clicked, this, [this] {
        runGuarded(dm_.messages(), [this] { list_.save(); });
        ui->Grid->viewport()->update();
    });
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->spHelp, &QToolButton::clicked, this,
            [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2240.htm"), dm_.installation(), dm_.messages()); });
    connect(grid, &ClientDatasetModel::editFailed, this, [this](const QString& message) {
        dm_.messages().error(message);
    });
}

TFMorveEntidade::~TFMorveEntidade() = default;

void TFMorveEntidade::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    // The list is opened once, on the first show only.
    shown_ = true;
    runGuarded(dm_.messages(), [this] { list_.open(); });
    // Column 2, the court code cell of the first row, becomes current so it can be typed into
    // straight away.
    if (ui->Grid->model()->rowCount() > 0)
        ui->Grid->setCurrentIndex(ui->Grid->model()->index(0, 2));
}

void TFMorveEntidade::done(int result)
{
    // Cancelling drops unsaved codes; it runs guarded, so the dialog still closes if it fails.
    runGuarded(dm_.messages(), [this] { list_.cancel(); });
    QDialog::done(result);
}

} // namespace kvbzu
