/*
 * Bank account search dialog: the constructor wires the grid, icons and signals, and the first
 * show fills the account-type checklist and the account list. Any change to a text filter, a
 * ticked type or the search button reruns the query built by filter(). Confirming writes the
 * current row's CONTA into the caller's lastAccount string, and FormShow uses that string to
 * position the grid the next time the dialog opens. Leaving the link group or code field checks it
 * against the links and opens the link search for an unknown value.
 */
#include "annexes/windows/TFrmpesqconta.h"

#include "annexes/AnnexSelection.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "registers/Guarded.h"
#include "registers/windows/ListGrid.h"
#include "reports/engine/MoneyFormat.h"
#include "util/windows/FocusLeave.h"

#include "ui_TFrmpesqconta.h"

#include <QKeyEvent>

namespace kvbzu {

namespace {

// Column name shared by the grid layout, the locate on first show and the account read on confirm.
const QString kConta = QStringLiteral("CONTA");

} // namespace

TFrmpesqconta::TFrmpesqconta(Tdm& dm, const QString& CodEmp, QString& lastAccount, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmpesqconta>()), dm_(dm), CodEmp_(CodEmp),
      lastAccount_(lastAccount)
{
    ui->setupUi(this);
    // The grid shows these ten columns of cdsLocDescon_ in this order, in the search colour
    // scheme.
    grid_ = new ListGrid(ui->Grid,
                         cdsLocDescon_,
                         {QStringLiteral("BANCO"), kConta, QStringLiteral("RECUR"), QStringLiteral("DEBIT"),
                          QStringLiteral("CREDI"), QStringLiteral("SALDO"), QStringLiteral("BALCO"),
                          QStringLiteral("TIPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")},
                         GridRowDelegate::searchColours());
    // The three amount columns show formatMoney text, aligned right.
    for (const char* money : {"DEBIT", "CREDI", "SALDO"}) {
        grid_->setDisplayText(QString::fromLatin1(money), [](const QVariant& value) { return formatMoney(value); });
        grid_->setAlignment(QString::fromLatin1(money), Qt::AlignRight | Qt::AlignVCenter);
    }
    // The filter on the grid turns Enter into "&Ok"; see eventFilter.
    ui->Grid->installEventFilter(this);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnProcurar->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnOk->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    ui->btnVinculo->setIcon(icons.icon(Glyph::Pesquisar));

    // Enter in any text filter reruns the search at once.
    for (QLineEdit* field : {ui->EDITCONTA, ui->editRECUR, ui->editbanco, ui->edbalco, ui->edVingrupo, ui->edVinCodigo})
        connect(field, &QLineEdit::returnPressed, this, &TFrmpesqconta::btnProcurarClick);
    ui->edVingrupo->installEventFilter(this);
    ui->edVinCodigo->installEventFilter(this);
    // setCheckState emits itemChanged while FormShow fills the list; fillingTypes_ keeps those
    // signals from launching searches, so only a user's tick or untick searches.
    connect(ui->ENS, &QListWidget::itemChanged, this, [this] {
        if (!fillingTypes_)
            btnProcurarClick();
    });
    connect(ui->btnProcurar, &QPushButton::clicked, this, &TFrmpesqconta::btnProcurarClick);
    connect(ui->btnOk, &QPushButton::clicked, this, &TFrmpesqconta::btnOkClick);
    // "&Voltar" closes with kModalCancel and leaves lastAccount untouched.
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->btnVinculo, &QPushButton::clicked, this, &TFrmpesqconta::btnVinculoClick);
    connect(ui->Grid, &QAbstractItemView::doubleClicked, this, &TFrmpesqconta::btnOkClick);
}

TFrmpesqconta::~TFrmpesqconta() = default;

void TFrmpesqconta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show; later shows keep the list and the filters as they
    // were.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TFrmpesqconta::FormShow()
{
    const bool consolidated = CodEmp_ == AnnexSelection::kConsolidated;
    setWindowTitle(QStringLiteral("Pesquisa de contas")
                   + (consolidated ? QStringLiteral("    Conta Bancária - (Consolidado)")
                                   : QStringLiteral("    Conta Bancária - (Empresa: ") + CodEmp_ + u')'));
    runGuarded(dm_.messages(), [this] {
        fillingTypes_ = true;
        // Every type is added unticked before the first query runs.
        ui->ENS->clear();
        for (const QString& type : bankAccountTypes(dm_, CodEmp_)) {
            auto* item = new QListWidgetItem(type, ui->ENS);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        fillingTypes_ = false;
        openList(dm_, cdsLocDescon_, bankAccountList(CodEmp_));
        // An empty lastAccount leaves the grid where the open placed it; otherwise the grid moves
        // to the row whose CONTA matches.
        if (!lastAccount_.isEmpty())
            cdsLocDescon_.locate(kConta, lastAccount_);
    });
    // Focus goes to the grid so that Enter confirms straight away.
    ui->Grid->setFocus();
}

BankAccountFilter TFrmpesqconta::filter() const
{
    BankAccountFilter filter;
    filter.CodEmp = CodEmp_;
    filter.conta = ui->EDITCONTA->text().trimmed();
    filter.recur = ui->editRECUR->text().trimmed();
    filter.banco = ui->editbanco->text().trimmed();
    filter.balco = ui->edbalco->text().trimmed();
    // A blank inside the link group or code stands for any character.
    filter.vingrupo = ui->edVingrupo->text();
    filter.vincodigo = ui->edVinCodigo->text();
    // Every type goes into the filter in list order with its tick state, ticked or not.
    for (int row = 0; row < ui->ENS->count(); ++row) {
        const QListWidgetItem* item = ui->ENS->item(row);
        filter.types << CheckListItem{item->text(), item->checkState() == Qt::Checked};
    }
    return filter;
}

void TFrmpesqconta::btnProcurarClick()
{
    // The query replaces the rows of cdsLocDescon_, and focus returns to the grid whether or not
    // the query succeeded.
    runGuarded(dm_.messages(), [this] { openList(dm_, cdsLocDescon_, bankAccountSearch(filter())); });
    ui->Grid->setFocus();
}

void TFrmpesqconta::btnOkClick()
{
    // With no open list or no current row, lastAccount keeps its old value, yet the dialog still
    // closes with kModalOk; TfrmAnexo_I_Novo therefore checks the current row as well.
    if (cdsLocDescon_.isActive() && cdsLocDescon_.currentRow() >= 0)
        lastAccount_ = cdsLocDescon_.value(kConta).toString().trimmed();
    done(kModalOk);
}

void TFrmpesqconta::edVingrupoExit()
{
    const QString group = ui->edVingrupo->text();
    if (group.isEmpty())
        return;
    // exists starts true, so when the lookup does not complete, no warning is shown and no search
    // opens.
    bool exists = true;
    runGuarded(dm_.messages(), [&] { exists = linkGroupExists(dm_, group); });
    if (exists)
        return;
    dm_.messages().warning(QStringLiteral("Atenção"), missingLinkGroupText(group));
    btnVinculoClick();
}

void TFrmpesqconta::edVinCodigoExit()
{
    const QString code = ui->edVinCodigo->text();
    if (code.isEmpty())
        return;
    // The code is checked within the group as it is typed, which may be blank.
    const QString group = ui->edVingrupo->text();
    bool exists = true;
    runGuarded(dm_.messages(), [&] { exists = linkCodeExists(dm_, group, code); });
    if (exists)
        return;
    dm_.messages().warning(QStringLiteral("Atenção"), missingLinkCodeText(group, code));
    btnVinculoClick();
}

void TFrmpesqconta::btnVinculoClick()
{
    TFrmPesquisaVinculo search(dm_, this);
    // The fields change only on kModalOk with a chosen link, and both names go to their labels.
    if (MostraComFundo(search) == kModalOk) {
        if (const auto link = search.chosenLink()) {
            ui->edVingrupo->setText(link->group);
            ui->edVinCodigo->setText(link->code);
            ui->lblVinGrupoNome->setText(link->groupName);
            ui->lblVinCodigoNome->setText(link->codeName);
        }
    }
    // Focus returns to the group field whether or not a link was chosen.
    ui->edVingrupo->setFocus();
}

bool TFrmpesqconta::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOkClick();
            // Returning true consumes the key, so the grid does not also handle Enter.
            return true;
        }
    }
    if (watched == ui->edVingrupo && leavesForAnotherControl(event))
        edVingrupoExit();
    else if (watched == ui->edVinCodigo && leavesForAnotherControl(event))
        edVinCodigoExit();
    // Leave events are passed on after the check, so the focus change still happens.
    return QDialog::eventFilter(watched, event);
}

} // namespace kvbzu
