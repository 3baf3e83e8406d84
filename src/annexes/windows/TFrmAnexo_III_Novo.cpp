/*
 * Annex III's option window: "&Imprimir" passes option() to the caller's print function and leaves
 * the window open, while "Sair" rejects.
 */
#include "annexes/windows/TFrmAnexo_III_Novo.h"

#include "ui_TFrmAnexo_III_Novo.h"

namespace kvbzu {

TFrmAnexo_III_Novo::TFrmAnexo_III_Novo(Print print, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmAnexo_III_Novo>()), print_(std::move(print))
{
    ui->setupUi(this);
    connect(ui->BitImprimir, &QPushButton::clicked, this, [this] { print_(option()); });
    connect(ui->BitSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmAnexo_III_Novo::~TFrmAnexo_III_Novo() = default;

int TFrmAnexo_III_Novo::option() const
{
    // Only the rbInverter button gives 1; any other choice, or none, gives 0.
    return ui->rbInverter->isChecked() ? 1 : 0;
}

} // namespace kvbzu
