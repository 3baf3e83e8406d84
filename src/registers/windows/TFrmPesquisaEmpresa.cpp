/*
 * Lists the accounting entities in a grid over entities_, requerying each time the dialog is
 * shown. The dialog ends with kModalOk from OK or a double-click, or with kModalCancel from
 * Voltar. The caller then reads the current row through chosenRow.
 */
#include "registers/windows/TFrmPesquisaEmpresa.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/AccountingEntity.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "db/ListQuery.h"
#include "registers/SearchStatements.h"
#include "registers/windows/ListGrid.h"
#include "ui_TFrmPesquisaEmpresa.h"

#include <QHeaderView>

namespace kvbzu {

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(Tdm& dm, QWidget* parent)
    : QDialog(parent), ui(new Ui::TFrmPesquisaEmpresa), dm_(dm)
{
    ui->setupUi(this);
    auto* grid = new ListGrid(ui->Grid, entities_,
                              {QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("CODAUDESP")});
    grid->setTitle(QStringLiteral("CODAUDESP"), QStringLiteral("MORVEX"));
    ui->Grid->setColumnWidth(0, 80);
    ui->Grid->setColumnWidth(1, 330);
    // Code and name have fixed widths; the last column takes the remaining width.
    ui->Grid->horizontalHeader()->setStretchLastSection(true);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { done(kModalOk); });
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    // A double-click goes through the OK button's click, so it ends the dialog the same way.
    connect(ui->Grid, &QAbstractItemView::doubleClicked, ui->btnOK, &QPushButton::click);
}

TFrmPesquisaEmpresa::~TFrmPesquisaEmpresa() = default;

void TFrmPesquisaEmpresa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The query runs on every show, not only the first, so the list reflects the table each time.
    // Focus then goes to the grid so a row can be picked from the keyboard.
    runGuarded(dm_.messages(), [this] { openList(dm_, entities_, {kEntitySearchStatement, {}}); });
    ui->Grid->setFocus();
}

std::optional<EntityChoice> TFrmPesquisaEmpresa::chosenRow() const
{
    // Returns nothing when entities_ is not open or has no current row.
    if (!entities_.isActive() || entities_.currentRow() < 0)
        return std::nullopt;
    return EntityChoice{entities_.value(QStringLiteral("EMPRESA")).toInt(),
                        entities_.value(QStringLiteral("NOME")).toString().trimmed(),
                        managingUnitCode(entities_.value(QStringLiteral("CODAUDESP")))};
}

} // namespace kvbzu
