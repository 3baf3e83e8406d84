/*
 * Annex IX's options window: its caption names the entity or the consolidated report, and "&OK"
 * passes the two payment-kind ticks to the caller's print function before closing with accept;
 * "&Voltar" rejects.
 */
#include "annexes/windows/TFAnexo_IX.h"

#include "annexes/AnnexSelection.h"

#include "ui_TFAnexo_IX.h"

namespace kvbzu {

TFAnexo_IX::TFAnexo_IX(const QString& CodEmp, Print print, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFAnexo_IX>()), print_(std::move(print))
{
    ui->setupUi(this);
    ui->chkOrcamentaria->setChecked(true);
    setWindowTitle(CodEmp == AnnexSelection::kConsolidated
                       ? QStringLiteral("Pagementos Realizados - (Consolidado)")
                       : QStringLiteral("Pagementos Realizados - (Empresa: ") + CodEmp + u')');
    connect(ui->BitOK, &QPushButton::clicked, this, [this] {
        // Both ticks go out as they stand, even when both are cleared, and accept() runs only
        // after print_ returns.
        print_(ui->chkOrcamentaria->isChecked(), ui->chkExtra->isChecked());
        accept();
    });
    connect(ui->BitVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

TFAnexo_IX::~TFAnexo_IX() = default;

} // namespace kvbzu
