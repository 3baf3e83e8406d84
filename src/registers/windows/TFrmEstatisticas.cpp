/*
 * Drives the statistics register window. The constructor binds one validated, key-navigable line
 * edit per count to cdsESTAT and wires guarded button handlers. On first show the three reference
 * selectors are filled with the fiscal year's references. Choosing a reference opens cdsESTAT for
 * it, then either starts editing the existing row or offers to append a new one; OK stores the
 * bound fields and then saves through RegisterSave. The duplicate page copies one reference's
 * counts into another, saves, and returns to the record page with the new reference selected while
 * the selector's signals are blocked.
 */
#include "registers/windows/TFrmEstatisticas.h"

#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "registers/RegisterSave.h"
#include "registers/StatisticsRegister.h"
#include "registers/windows/FieldKeyNavigation.h"
#include "registers/windows/RegisterCommands.h"
#include "registers/windows/RecordBinding.h"
#include "ui_TFrmEstatisticas.h"
#include "util/windows/EditLook.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace kvbzu {

namespace {

const QString kHelpTopic = QStringLiteral("::/IDH_Topic2230.htm");
const QString kAtencao = QStringLiteral("Atenção");

} // namespace

TFrmEstatisticas::TFrmEstatisticas(Tdm& dm, QWidget* parent) : QDialog(parent), ui(new Ui::TFrmEstatisticas), dm_(dm)
{
    ui->setupUi(this);

    binding_ = new RecordBinding(dm_.cdsESTAT.dataset(), this);
    auto* keys = new FieldKeyNavigation(this);
    // Counts accept up to nine digits and may be empty, so partial input is not rejected while
    // typing; any accepted value stays below 2147483647.
    const QRegularExpression count(QStringLiteral("[0-9]{0,9}"));
    for (int number = 1; number <= kStatisticsCount; ++number) {
        // countField looks the editor up by the object name "ed" plus the field name, so the form
        // needs one editor named this way for each number up to kStatisticsCount.
        QLineEdit* field = countField(number);
        field->setValidator(new QRegularExpressionValidator(count, field));
        binding_->bind(field, statisticsField(number));
        keys->add(field);
    }

    // RegisterSave gets cdsESTAT and a callback that locks this window's fields with
    // BloqueiaEdicao.
    save_ = std::make_unique<RegisterSave>(dm_, dm_.cdsESTAT, [this] { BloqueiaEdicao(this); });

    // Only the help button uses the 24-pixel image list; the other buttons use the 16-pixel one.
    const ImageList& icons = DMImg().Img16x16;
    ui->btnAjuda->setIcon(DMImg().Img24x24.icon(Glyph::Ajuda));
    ui->btnAjuda->setIconSize(QSize(24, 24));
    ui->btnAlterar->setIcon(icons.icon(Glyph::Alterar));
    ui->btnDuplicar->setIcon(icons.icon(Glyph::Executar));
    ui->btnDuplicarReferencia->setIcon(icons.icon(Glyph::Executar));
    ui->btnCancelarDuplicar->setIcon(icons.icon(Glyph::Cancelar));
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btncancelar->setIcon(icons.icon(Glyph::Cancelar));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));

    connectCommands();
}

TFrmEstatisticas::~TFrmEstatisticas() = default;

QLineEdit* TFrmEstatisticas::countField(int number) const
{
    return findChild<QLineEdit*>(QStringLiteral("ed") + statisticsField(number));
}

void TFrmEstatisticas::connectCommands()
{
    connectGuardedClicks(this, dm_.messages(),
                         {{ui->btnAlterar, &TFrmEstatisticas::btnAlterarClick},
                          {ui->btnOK, &TFrmEstatisticas::btnOKClick},
                          {ui->btncancelar, &TFrmEstatisticas::btnCancelarClick},
                          {ui->btnDuplicar, &TFrmEstatisticas::btnDuplicarClick},
                          {ui->btnCancelarDuplicar, &TFrmEstatisticas::btnCancelarDuplicarClick},
                          {ui->btnDuplicarReferencia, &TFrmEstatisticas::btnDuplicarReferenciaClick}});
    connectBackAndHelp(this, ui->btnVoltar, ui->btnAjuda, kHelpTopic, dm_);
    connect(ui->cboReferencia, &QComboBox::currentIndexChanged, this,
            guardedSlot(this, dm_.messages(), &TFrmEstatisticas::cboReferenciaChange));
}

void TFrmEstatisticas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the dialog becomes visible; shown_ limits FormShow to the
    // first one, so later shows do not reset the selectors.
    if (shown_)
        return;
    shown_ = true;
    runGuarded(dm_.messages(), [this] { FormShow(); });
}

void TFrmEstatisticas::FormShow()
{
    BloqueiaEdicao(this);
    // MEXER is set from the client record's fiscal year before the references are listed, because
    // referencesOfYear is given that value.
    dm_.MEXER = dm_.readClientRecord().fiscalYear;
    const QStringList references = referencesOfYear(dm_.MEXER);
    // Refilling cboReferencia would otherwise fire cboReferenciaChange and open cdsESTAT; the
    // other two selectors have no slot connected here.
    const QSignalBlocker quiet(ui->cboReferencia);
    for (QComboBox* selector : {ui->cboReferencia, ui->cboBase, ui->cboNova}) {
        selector->clear();
        selector->addItems(references);
        // Index -1 leaves each selector with no choice, so the user has to pick a reference.
        selector->setCurrentIndex(-1);
    }
}

void TFrmEstatisticas::done(int result)
{
    // cdsESTAT is closed whatever result the dialog ends with.
    dm_.cdsESTAT.close();
    QDialog::done(result);
}

void TFrmEstatisticas::cboReferenciaChange()
{
    const QString reference = ui->cboReferencia->currentText();
    // An index change to -1 arrives here with empty text and does nothing.
    if (reference.isEmpty())
        return;
    // A reference with rows goes straight into editing; one without rows leads to the offer to
    // create it.
    dm_.cdsESTAT.open(dm_.Conexao(), reference);
    if (dm_.cdsESTAT.dataset().isEmpty())
        offerNewReference(reference);
    else
        btnAlterarClick();
}

void TFrmEstatisticas::offerNewReference(const QString& reference)
{
    // If the user declines, the fields stay locked and nothing is appended; otherwise the new row
    // carries only REFERENCIA until the counts are typed.
    if (!dm_.messages().question(
            QStringLiteral("Não há Estatísticas Cadastradas para a Referência %1.\rDeseja Cadastrá-las Agora?")
                .arg(reference)))
        return;
    LiberaEdicao(this);
    ClientDataset& record = dm_.cdsESTAT.dataset();
    record.append();
    record.setValue(QStringLiteral("REFERENCIA"), reference);
    countField(1)->setFocus();
}

void TFrmEstatisticas::btnAlterarClick()
{
    ClientDataset& record = dm_.cdsESTAT.dataset();
    // Does nothing when no reference is open or its rows are empty, for example after the user
    // declined to create them.
    if (!record.isActive() || record.isEmpty())
        return;
    LiberaEdicao(this);
    record.edit();
    countField(1)->setFocus();
}

void TFrmEstatisticas::btnOKClick()
{
    // save_->ok() runs only when store returns true, so the bound field values must first be
    // accepted into the record.
    if (binding_->store(dm_.messages()))
        save_->ok();
}

void TFrmEstatisticas::btnCancelarClick()
{
    save_->cancel();
}

void TFrmEstatisticas::btnDuplicarClick()
{
    // These record buttons are disabled while the duplicate page is showing.
    for (QWidget* button : {ui->btnDuplicar, ui->btnAlterar, ui->btnOK, ui->btncancelar, ui->btnVoltar})
        button->setEnabled(false);
    ui->PageControl->setCurrentWidget(ui->tsDuplicar);
}

void TFrmEstatisticas::btnCancelarDuplicarClick()
{
    // Pending changes to cdsESTAT are cancelled through the save helper before the record page is
    // shown again.
    save_->cancel();
    showRecordPage();
}

void TFrmEstatisticas::btnDuplicarReferenciaClick()
{
    // Comparing indexes also catches both selectors at -1 (nothing chosen), which gives the "must
    // differ" warning before the empty checks run.
    if (ui->cboBase->currentIndex() == ui->cboNova->currentIndex()) {
        dm_.messages().warning(kAtencao, QStringLiteral("A Referência Base deve ser diferente da Nova Referência..."));
        return;
    }
    if (ui->cboBase->currentText().isEmpty()) {
        dm_.messages().warning(kAtencao,
                               QStringLiteral("Selecione uma Referência Base Antes de Duplicar os Registros..."));
        return;
    }
    if (ui->cboNova->currentText().isEmpty()) {
        dm_.messages().warning(kAtencao,
                               QStringLiteral("Selecione a Nova Referência Antes de Duplicar os Registros..."));
        return;
    }
    const QString newReference = ui->cboNova->currentText();
    // When copyStatistics returns false, nothing is saved and the duplicate page stays open.
    if (!copyStatistics(dm_, ui->cboBase->currentText(), newReference))
        return;
    save_->ok();

    showRecordPage();
    {
        // The signal blocker means that selecting the copied reference neither reopens cdsESTAT
        // nor starts editing. If the reference is not listed, findText gives -1 and the selector
        // is left empty.
        const QSignalBlocker quiet(ui->cboReferencia);
        ui->cboReferencia->setCurrentIndex(ui->cboReferencia->findText(newReference));
    }
    // Both duplicate selectors are cleared for the next copy.
    ui->cboBase->setCurrentIndex(-1);
    ui->cboNova->setCurrentIndex(-1);
}

void TFrmEstatisticas::showRecordPage()
{
    ui->PageControl->setCurrentWidget(ui->tsCadastro);
}

} // namespace kvbzu
