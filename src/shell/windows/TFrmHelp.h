#pragma once

#include <QDialog>

#include <memory>

namespace kvbzu {

namespace Ui {
class TFrmHelp;
}

// How to link the court's pre-registered cash account to the accounting
// account after January's files were imported; shown by the export run for
// January. "&Voltar" closes it with the Cancel result.
class TFrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHelp(QWidget* parent = nullptr);
    ~TFrmHelp() override;

private:
    std::unique_ptr<Ui::TFrmHelp> ui;
};

} // namespace kvbzu
