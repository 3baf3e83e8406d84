#pragma once

#include "mappings/FundingLinkList.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

class ClientDatasetModel;
class Tdm;

namespace Ui {
class TFrmRelacionarFonte;
}

// The court's funding-source code beside each application link: typed in
// the " MORVEX " column or picked from the court's table with F2, and
// written on "&Salvar". Shown modally for one showing.
class TFrmRelacionarFonte : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelacionarFonte(Tdm& dm, QWidget* parent = nullptr);
    ~TFrmRelacionarFonte() override;

    FundingLinkList& list() { return list_; }

    // Closing the window, whichever way, drops what was not saved.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void relacionar();
    void showCurrentCourtCode();
    void guarded(const std::function<void()>& command);

    std::unique_ptr<Ui::TFrmRelacionarFonte> ui;
    Tdm& dm_;
    FundingLinkList list_;
    ClientDatasetModel* grid_;
    bool shown_ = false;
};

} // namespace kvbzu
