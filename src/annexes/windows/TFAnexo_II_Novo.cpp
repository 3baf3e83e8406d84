/*
 * Dialog that collects Annex II's month and either a unit/sector code or the by-entity choice,
 * then hands them to the print callback. The code field accepts up to nine digits. Leaving it pads
 * the code to nine digits and looks up the name, opening the destination search when no name is
 * found; F2 opens the search directly. BitImprimirClick only calls print_ and does not close the
 * dialog.
 */
#include "annexes/windows/TFAnexo_II_Novo.h"

#include "annexes/DestinationSearch.h"
#include "annexes/StockFlow.h"
#include "annexes/windows/TFrmPesqDestino.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "registers/windows/FieldKeyNavigation.h"
#include "util/windows/FocusLeave.h"

#include "ui_TFAnexo_II_Novo.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace kvbzu {

TFAnexo_II_Novo::TFAnexo_II_Novo(Tdm& dm, const AnnexSelection& selection, Print print, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFAnexo_II_Novo>()), dm_(dm), print_(std::move(print))
{
    ui->setupUi(this);
    setWindowTitle(selection.isConsolidated() ? QStringLiteral("Almoxarifado (Consolidado)")
                                              : QStringLiteral("Almoxarifado (Empresa: ") + selection.CodEmp + u')');
    ui->cbMes->addItems(AnnexSelection::monthEntries());
    // The combo index is zero-based, so month 3 selects index 2. Without a month, the first entry
    // is selected.
    ui->cbMes->setCurrentIndex(selection.hasMonth() ? selection.month - 1 : 0);
    ui->BtnCoDestino->setIcon(DMImg().Img16x16.icon(Glyph::Pesquisar));
    ui->BtnCoDestino->setText(QString());
    ui->BitImprimir->setIcon(DMImg().Img16x16.icon(Glyph::Imprimir));
    ui->BitVoltar->setIcon(DMImg().Img16x16.icon(Glyph::Voltar));

    ui->EditCodDestino->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), ui->EditCodDestino));
    auto* keys = new FieldKeyNavigation(this);
    keys->add(ui->EditCodDestino);
    // The filter catches F2 and focus leaving the code field; see eventFilter.
    ui->EditCodDestino->installEventFilter(this);

    // The unit/sector box is for the first option only.
    connect(ui->rbEntidade, &QRadioButton::toggled, ui->gbUnidade, &QWidget::setHidden);
    connect(ui->BtnCoDestino, &QPushButton::clicked, this, &TFAnexo_II_Novo::BtnCoDestinoClick);
    connect(ui->BitImprimir, &QPushButton::clicked, this, &TFAnexo_II_Novo::BitImprimirClick);
    connect(ui->BitVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

TFAnexo_II_Novo::~TFAnexo_II_Novo() = default;

bool TFAnexo_II_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->EditCodDestino) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            BtnCoDestinoClick();
            // The event is consumed so that F2 reaches no other handler.
            return true;
        }
        // Leaving the field runs the code check, and the event still goes on to QDialog.
        if (leavesForAnotherControl(event))
            EditCodDestinoExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TFAnexo_II_Novo::EditCodDestinoExit()
{
    const QString code = ui->EditCodDestino->text().trimmed();
    if (code.isEmpty()) {
        ui->EditDestino->clear();
        return;
    }
    // A code typed with fewer digits means the nine-digit code it ends.
    ui->EditCodDestino->setText(nineDigitDestination(code));
    std::optional<QString> name;
    bool lookedUp = false;
    // If the guarded lookup does not complete, lookedUp stays false and both fields are left as
    // they are.
    runGuarded(dm_.messages(), [&] {
        name = destinationName(dm_, ui->EditCodDestino->text());
        lookedUp = true;
    });
    if (!lookedUp)
        return;
    if (name)
        ui->EditDestino->setText(*name);
    else
        BtnCoDestinoClick();
}

void TFAnexo_II_Novo::BtnCoDestinoClick()
{
    TFrmPesqDestino search(dm_, this);
    // Only an accepted search with a chosen row replaces the code and name. Focus returns to the
    // code field either way.
    if (MostraComFundo(search) == kModalOk) {
        if (const auto chosen = search.chosenRow()) {
            ui->EditCodDestino->setText(chosen->codigo);
            ui->EditDestino->setText(chosen->descricao);
        }
    }
    ui->EditCodDestino->setFocus();
}

void TFAnexo_II_Novo::BitImprimirClick()
{
    const bool byEntity = ui->rbEntidade->isChecked();
    // The month is passed as 1 to 12 (index + 1). By entity, an empty code is sent, so a code left
    // in the hidden box is ignored.
    print_(ui->cbMes->currentIndex() + 1, byEntity ? QString() : ui->EditCodDestino->text().trimmed(), byEntity);
}

} // namespace kvbzu
