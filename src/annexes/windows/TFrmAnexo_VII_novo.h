#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

namespace Ui {
class TFrmAnexo_VII_novo;
}

// Annex VII's own window: the printing option (0 cash and banks, 1 cash
// accounts only), "&Imprimir" and "Sair". Printing hands the option to the
// caller, which builds and previews the cash book.
class TFrmAnexo_VII_novo : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(int option)>;

    // The caption names the entity, or the consolidated report for "00".
    TFrmAnexo_VII_novo(const QString& CodEmp, Print print, QWidget* parent = nullptr);
    ~TFrmAnexo_VII_novo() override;

    int option() const;

private:
    std::unique_ptr<Ui::TFrmAnexo_VII_novo> ui;
    Print print_;
};

} // namespace kvbzu
