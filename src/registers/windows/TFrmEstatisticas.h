#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace kvbzu {

class RecordBinding;
class RegisterSave;
class Tdm;

namespace Ui {
class TFrmEstatisticas;
}

// The municipal statistics register: the 21 counts of one reference month
// of the fiscal year, chosen in the reference selector and edited through
// the data module's cdsESTAT; a second page copies one month's counts into
// another month.
class TFrmEstatisticas : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEstatisticas(Tdm& dm, QWidget* parent = nullptr);
    ~TFrmEstatisticas() override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectCommands();
    void FormShow();

    void cboReferenciaChange();
    void btnAlterarClick();
    void btnOKClick();
    void btnCancelarClick();
    void btnDuplicarClick();
    void btnCancelarDuplicarClick();
    void btnDuplicarReferenciaClick();

    // Offers to start the chosen month, which has no row yet.
    void offerNewReference(const QString& reference);
    void showRecordPage();
    QLineEdit* countField(int number) const;

    std::unique_ptr<Ui::TFrmEstatisticas> ui;
    Tdm& dm_;
    RecordBinding* binding_;
    std::unique_ptr<RegisterSave> save_;
    bool shown_ = false;
};

} // namespace kvbzu
