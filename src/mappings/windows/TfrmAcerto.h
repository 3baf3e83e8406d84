#pragma once

#include "mappings/InsertionDateAdjustment.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;

namespace kvbzu {

class Tdm;

namespace Ui {
class TfrmAcerto;
}

// The general adjustment: moves one program's, action's or budget unit's
// insertion date to the first day of a chosen month of the fiscal year, so
// that the row goes with that month's export. Each group writes at once on
// "Executar"; its search button finds the code with the look-up window.
class TfrmAcerto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAcerto(Tdm& dm, QWidget* parent = nullptr);
    ~TfrmAcerto() override;

    QLineEdit* codeBox(AdjustedRegister which) const;
    QComboBox* referenceList(AdjustedRegister which) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void executar(AdjustedRegister which);
    void pesquisar(AdjustedRegister which);

    std::unique_ptr<Ui::TfrmAcerto> ui;
    Tdm& dm_;
    InsertionDateAdjustment adjustment_;
};

} // namespace kvbzu
