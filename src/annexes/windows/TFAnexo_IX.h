#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

namespace Ui {
class TFAnexo_IX;
}

// Annex IX's own window: which payments are listed ("ORÇAMENTÁRIA" ticked
// at start, "EXTRA-ORÇAMENTÁRIA"), "&OK" and "&Voltar". "&OK" hands the two
// choices to the caller, which checks the apportionments, builds and
// previews the report; the window then closes.
class TFAnexo_IX : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(bool budget, bool extra)>;

    TFAnexo_IX(const QString& CodEmp, Print print, QWidget* parent = nullptr);
    ~TFAnexo_IX() override;

private:
    std::unique_ptr<Ui::TFAnexo_IX> ui;
    Print print_;
};

} // namespace kvbzu
