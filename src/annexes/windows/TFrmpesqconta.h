#pragma once

#include "annexes/BankAccountSearch.h"
#include "db/ClientDataset.h"

#include <QDialog>

#include <memory>

class QListWidgetItem;

namespace kvbzu {

class ListGrid;
class Tdm;

namespace Ui {
class TFrmpesqconta;
}

// The bank account search ("Pesquisa de contas"): the accounts of the
// selection's entity (or all) in a grid, narrowed by the filter fields, the
// ticked account types and the link group and code. "&Ok" (or Enter or a
// double-click in the grid) remembers the current row's CONTA in
// `lastAccount`, which outlives the dialog and positions the grid the next
// time it opens.
class TFrmpesqconta : public QDialog {
    Q_OBJECT
public:
    TFrmpesqconta(Tdm& dm, const QString& CodEmp, QString& lastAccount, QWidget* parent = nullptr);
    ~TFrmpesqconta() override;

    // The accounts shown (cdsLocDescon).
    const ClientDataset& accounts() const { return cdsLocDescon_; }
    // The filter fields as they stand.
    BankAccountFilter filter() const;

    // Fills the type list, names the entity in the caption, lists the
    // accounts and goes to the last chosen one. Runs when first shown.
    void FormShow();
    void btnProcurarClick();
    void btnOkClick();
    // Leaving the link fields: a group or code that begins no link is told
    // and the link search opens.
    void edVingrupoExit();
    void edVinCodigoExit();
    // The link search; on "Ok" the group, code and their names.
    void btnVinculoClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TFrmpesqconta> ui;
    Tdm& dm_;
    QString CodEmp_;
    QString& lastAccount_;
    ClientDataset cdsLocDescon_;
    ListGrid* grid_;
    bool shown_ = false;
    bool fillingTypes_ = false;
};

} // namespace kvbzu
