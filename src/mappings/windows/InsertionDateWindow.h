#pragma once

#include "mappings/InsertionDateList.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

class ClientDatasetModel;
class Tdm;

namespace Ui {
class InsertionDateWindow;
}

// The window of an insertion-date list: a date typed once and given to every
// listed row ("Alterar Todas"), or dates typed row by row in the grid, kept
// in the list until "&Salvar". The chart of accounts is narrowed by an
// account prefix ("Filtrar"), the bank accounts by entity ("Aplicar").
// Shown modally for one showing; "&Voltar" drops what was not saved.
class InsertionDateWindow : public QDialog {
    Q_OBJECT
public:
    ~InsertionDateWindow() override;

    InsertionDateList& list() { return list_; }

    void done(int result) override;

protected:
    InsertionDateWindow(Tdm& dm, InsertionDateListKind kind, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void btnFiltrarClick();
    void btnAplicarClick();
    void btnAlterarTodasClick();
    void btnSalvarClick();
    void showFirstRow();
    void guarded(const std::function<void()>& command);

    std::unique_ptr<Ui::InsertionDateWindow> ui;
    Tdm& dm_;
    InsertionDateList list_;
    ClientDatasetModel* grid_;
    bool shown_ = false;
};

} // namespace kvbzu
