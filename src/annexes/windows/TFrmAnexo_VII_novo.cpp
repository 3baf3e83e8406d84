/*
 * Annex VII's option window: the caption names the entity or the consolidated report, "&Imprimir"
 * hands option() to the print function without closing, and "Sair" rejects.
 */
#include "annexes/windows/TFrmAnexo_VII_novo.h"

#include "annexes/AnnexSelection.h"

#include "ui_TFrmAnexo_VII_novo.h"

namespace kvbzu {

TFrmAnexo_VII_novo::TFrmAnexo_VII_novo(const QString& CodEmp, Print print, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmAnexo_VII_novo>()), print_(std::move(print))
{
    ui->setupUi(this);
    // A CodEmp equal to AnnexSelection::kConsolidated gives the consolidated caption; any other
    // code is shown in the parentheses.
    setWindowTitle(CodEmp == AnnexSelection::kConsolidated
                       ? QStringLiteral(" Impressão de Livro Caixa - (Consolidado)")
                       : QStringLiteral(" Impressão de Livro Caixa - (Empresa: ") + CodEmp + u')');
    connect(ui->BitImprimir, &QPushButton::clicked, this, [this] { print_(option()); });
    connect(ui->BitSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmAnexo_VII_novo::~TFrmAnexo_VII_novo() = default;

int TFrmAnexo_VII_novo::option() const
{
    // Gives 1 only when rbSoCaixas is checked, otherwise 0.
    return ui->rbSoCaixas->isChecked() ? 1 : 0;
}

} // namespace kvbzu
