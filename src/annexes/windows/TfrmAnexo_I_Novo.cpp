/*
 * Annex I's window: the caption names the entity or the consolidated report, "Conta" is checked on
 * leaving and can be filled from the bank account search, and "&OK" passes the trimmed account to
 * the print function without closing. The caller's lastAccount string goes to each search the
 * window opens, so the last chosen account carries over from one search to the next.
 */
#include "annexes/windows/TfrmAnexo_I_Novo.h"

#include "annexes/AnnexSelection.h"
#include "annexes/BankAccountSearch.h"
#include "annexes/windows/TFrmpesqconta.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "util/windows/FocusLeave.h"

#include "ui_TfrmAnexo_I_Novo.h"


namespace kvbzu {

TfrmAnexo_I_Novo::TfrmAnexo_I_Novo(Tdm& dm, const QString& CodEmp, QString& lastAccount, Print print,
                                   QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAnexo_I_Novo>()), dm_(dm), CodEmp_(CodEmp),
      lastAccount_(lastAccount), print_(std::move(print))
{
    ui->setupUi(this);
    ui->lblTitulo->setText(CodEmp == AnnexSelection::kConsolidated
                               ? QStringLiteral(" Conciliação Bancária - (Consolidado)")
                               : QStringLiteral(" Conciliação Bancária - (Empresa: ") + CodEmp + u')');
    const ImageList& icons = DMImg().Img16x16;
    ui->btnPesquisa->setIcon(icons.icon(Glyph::Pesquisar));
    ui->BitOk->setIcon(icons.icon(Glyph::Ok));
    ui->BitVoltar->setIcon(icons.icon(Glyph::Voltar));
    // The filter watches "Conta", so leaving that field runs edContaExit.
    ui->edConta->installEventFilter(this);
    connect(ui->btnPesquisa, &QPushButton::clicked, this, &TfrmAnexo_I_Novo::btnPesquisaClick);
    connect(ui->BitOk, &QPushButton::clicked, this, &TfrmAnexo_I_Novo::BitOkClick);
    connect(ui->BitVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmAnexo_I_Novo::~TfrmAnexo_I_Novo() = default;

bool TfrmAnexo_I_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->edConta && leavesForAnotherControl(event))
        edContaExit();
    return QDialog::eventFilter(watched, event);
}

void TfrmAnexo_I_Novo::edContaExit()
{
    const QString account = ui->edConta->text().trimmed();
    // A blank account means every account, so it is accepted without a lookup.
    if (account.isEmpty())
        return;
    bool exists = true;
    // exists starts true, so if the lookup does not finish, the typed account stays; the lookup is
    // given the account only, not CodEmp_.
    runGuarded(dm_.messages(), [&] { exists = bankAccountExists(dm_, account); });
    if (exists)
        return;
    ui->edConta->clear();
    btnPesquisaClick();
}

void TfrmAnexo_I_Novo::btnPesquisaClick()
{
    TFrmpesqconta search(dm_, CodEmp_, lastAccount_, this);
    // "Conta" is set only when the search closes with kModalOk on a current row; a cancel leaves
    // the field as it was, and after edContaExit that means empty.
    if (MostraComFundo(search) == kModalOk && search.accounts().currentRow() >= 0)
        ui->edConta->setText(search.accounts().value(QStringLiteral("CONTA")).toString().trimmed());
    ui->edConta->setFocus();
}

void TfrmAnexo_I_Novo::BitOkClick()
{
    // The window stays open, so several accounts can be printed one after another.
    print_(ui->edConta->text().trimmed());
}

} // namespace kvbzu
