#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

namespace Ui {
class TFrmAnexo_III_Novo;
}

// Annex III's own window: the printing option (0 shows negative amounts,
// 1 moves them to the other column), "&Imprimir" and "Sair". Printing
// hands the chosen option to the caller, which builds and previews the
// report behind the wait window.
class TFrmAnexo_III_Novo : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(int option)>;

    explicit TFrmAnexo_III_Novo(Print print, QWidget* parent = nullptr);
    ~TFrmAnexo_III_Novo() override;

    int option() const;

private:
    std::unique_ptr<Ui::TFrmAnexo_III_Novo> ui;
    Print print_;
};

} // namespace kvbzu
