#pragma once

#include "config/Installation.h"

#include <QDialog>

#include <memory>

namespace kvbzu {

class MessageService;

namespace Ui {
class TfrmCaminhoNotas;
}

// The text editor that opens generated files: "BLOCO_NOTAS" in section
// "KVBZU" of Vora.ini, read when the window is shown and written by "&Salvar".
class TfrmCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    TfrmCaminhoNotas(Installation installation, MessageService& messages, QWidget* parent = nullptr);
    ~TfrmCaminhoNotas() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnProcurarClick();
    void btnSalvarClick();

    std::unique_ptr<Ui::TfrmCaminhoNotas> ui;
    Installation installation_;
    MessageService& messages_;
};

} // namespace kvbzu
