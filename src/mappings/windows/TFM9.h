#pragma once

#include "mappings/RelationshipList.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;

namespace kvbzu {

class ClientDatasetModel;
class Tdm;

namespace Ui {
class TFM9;
}

// The relationship window: relates the accounting system's revenue accounts
// (budget or extra-budget) or extra-budget expense accounts to the court's
// codes (BALCO_KVB) and marks which of them the export sends (EXP_KVB). The
// mode, fixed for the window's life, chooses the accounts, the visible tab
// and the reference table; the window is shown modally for one showing.
class TFM9 : public QDialog {
    Q_OBJECT
public:
    TFM9(Tdm& dm, RelationshipMode mode, QWidget* parent = nullptr);
    ~TFM9() override;

    RelationshipList& list() { return list_; }

    // Closing the window, whichever way: the open transaction is rolled back,
    // so changes not yet saved are lost.
    void done(int result) override;

    // When the window opens, the account a finding names becomes the
    // current row: a budget revenue by the first ten characters of its
    // revenue code, an extra-budget account by its account code.
    void openAtAccount(const QString& key) { startAccount_ = key; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void btnFiltrarClick();
    void btnClassificacaoClick();
    void marcar(bool exported);
    void marcarESalvar(bool exported);
    void btnSalvarClick();
    void relacionar();
    void spHelpClick();
    // After the list was opened, sorted or changed as a whole: the first row
    // becomes current and the grid is repainted.
    void showFirstRow();
    void showCurrentCourtCode();
    // Runs a command; an error it lets through is shown to the user.
    void guarded(const std::function<void()>& command);

    std::unique_ptr<Ui::TFM9> ui;
    Tdm& dm_;
    RelationshipList list_;
    ClientDatasetModel* grid_;
    QString startAccount_;
    bool shown_ = false;
};

} // namespace kvbzu
