/*
 * Drives three adjustment groups: program, action and budget unit. Each group has a code box, a
 * reference drop-down, a search button and an execute button. The constructor wires all three from
 * one local table, and codeBox and referenceList map the same AdjustedRegister values to their
 * widgets. On each show made by the program, FormShow refills every drop-down with the fiscal
 * year's references and leaves none chosen. executar passes the chosen reference and typed code to
 * InsertionDateAdjustment and focuses the field its outcome blames. pesquisar fills the code box
 * from the look-up window.
 */
#include "mappings/windows/TfrmAcerto.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "shell/windows/TfrmCosulta.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "ui_TfrmAcerto.h"
#include "shell/AbreAjuda.h"

#include <QShowEvent>
#include <QSqlRecord>

namespace kvbzu {

namespace {

// The groups FormShow refills, in the same order as the constructor's table.
constexpr AdjustedRegister kGroups[] = {AdjustedRegister::Program, AdjustedRegister::Action, AdjustedRegister::Unit};

} // namespace

TfrmAcerto::TfrmAcerto(Tdm& dm, QWidget* parent) : QDialog(parent), ui(new Ui::TfrmAcerto), dm_(dm), adjustment_(dm)
{
    ui->setupUi(this);
    const ImageList& icons = DMImg().Img16x16;
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    const struct {
        AdjustedRegister which;
        QToolButton* search;
        QPushButton* execute;
    } groups[] = {{AdjustedRegister::Program, ui->btnPesquisaPrograma, ui->btnExecutarPrograma},
                  {AdjustedRegister::Action, ui->btnPesquisaAcao, ui->btnExecutarAcao},
                  {AdjustedRegister::Unit, ui->btnPesquisaUnidade, ui->btnExecutarUnidade}};
    for (const auto& group : groups) {
        group.search->setIcon(icons.icon(Glyph::Pesquisar));
        group.execute->setIcon(icons.icon(Glyph::Executar));
        // which is captured by value because the local groups array is gone once the constructor
        // returns.
        connect(group.search, &QToolButton::clicked, this, [this, which = group.which] { pesquisar(which); });
        connect(group.execute, &QPushButton::clicked, this, [this, which = group.which] { executar(which); });
    }
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->spHelp, &QToolButton::clicked, this,
            [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2320.htm"), dm_.installation(), dm_.messages()); });
}

TfrmAcerto::~TfrmAcerto() = default;

QLineEdit* TfrmAcerto::codeBox(AdjustedRegister which) const
{
    switch (which) {
    case AdjustedRegister::Program: return ui->edPrograma;
    case AdjustedRegister::Action: return ui->edAcao;
    case AdjustedRegister::Unit: return ui->edUnidade;
    }
    // A value outside the three enumerators falls back to the program widgets; referenceList does
    // the same.
    return ui->edPrograma;
}

QComboBox* TfrmAcerto::referenceList(AdjustedRegister which) const
{
    switch (which) {
    case AdjustedRegister::Program: return ui->cbReferenciaPrograma;
    case AdjustedRegister::Action: return ui->cbReferenciaAcao;
    case AdjustedRegister::Unit: return ui->cbReferenciaUnidade;
    }
    return ui->cbReferenciaPrograma;
}

void TfrmAcerto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimized window.
    // Skipping them keeps the user's choices.
    if (!event->spontaneous())
        FormShow();
}

void TfrmAcerto::FormShow()
{
    QStringList references;
    // If reading the client record or the references fails, the drop-downs are cleared and left
    // empty.
    runGuarded(dm_.messages(), [this, &references] {
        references = adjustmentReferences(dm_.readClientRecord().fiscalYear);
    });
    for (AdjustedRegister which : kGroups) {
        QComboBox* list = referenceList(which);
        list->clear();
        list->addItems(references);
        // No month is preselected, so executing without a choice passes empty text.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
}

void TfrmAcerto::executar(AdjustedRegister which)
{
    const InsertionDateAdjustment::Outcome outcome
        = adjustment_.execute(which, referenceList(which)->currentText(), codeBox(which)->text());
    // MissingReference and OutsideYear focus the drop-down, MissingCode focuses the code box, and
    // any other outcome leaves focus where it is.
    if (outcome == InsertionDateAdjustment::Outcome::MissingReference
        || outcome == InsertionDateAdjustment::Outcome::OutsideYear)
        referenceList(which)->setFocus();
    else if (outcome == InsertionDateAdjustment::Outcome::MissingCode)
        codeBox(which)->setFocus();
}

void TfrmAcerto::pesquisar(AdjustedRegister which)
{
    // Supplies the search base, condition, statement and the key column copied back into the code
    // box.
    const AdjustedRegisterInfo& info = adjustedRegister(which);
    {
        // Scoped so the look-up window is destroyed before focus returns to the code box.
        TfrmCosulta search(dm_, this);
        search.filtro = info.searchBase;
        search.campo = info.searchCondition;
        search.setStatement(info.searchList);
        if (MostraComFundo(search) == kModalOk) {
            const QSqlRecord chosen = search.currentRecord();
            // An empty record means no row was chosen, and the code box keeps its text.
            if (!chosen.isEmpty())
                codeBox(which)->setText(chosen.value(info.keyColumn).toString());
        }
    }
    // Focus returns to the code box whether the search was confirmed or cancelled.
    codeBox(which)->setFocus();
}

} // namespace kvbzu
