#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

class Tdm;

namespace Ui {
class TfrmAnexo_I_Novo;
}

// Annex I's own window ("Anexo I"): one bank account, typed in "Conta" or
// chosen in the account search, or none for every account. "&OK" hands the
// account to the caller, which builds and previews the reconciliation; the
// window stays open until "&Voltar".
class TfrmAnexo_I_Novo : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(const QString& account)>;

    // `lastAccount` is the account last chosen in the search, kept by the
    // caller for the life of the program.
    TfrmAnexo_I_Novo(Tdm& dm, const QString& CodEmp, QString& lastAccount, Print print, QWidget* parent = nullptr);
    ~TfrmAnexo_I_Novo() override;

    // Leaving "Conta": an account that does not exist is cleared and the
    // search opens.
    void edContaExit();
    // The account search; on "&Ok" its account goes to "Conta".
    void btnPesquisaClick();
    void BitOkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmAnexo_I_Novo> ui;
    Tdm& dm_;
    QString CodEmp_;
    QString& lastAccount_;
    Print print_;
};

} // namespace kvbzu
