#pragma once

#include "mappings/EntityCodeList.h"

#include <QDialog>

#include <memory>

namespace kvbzu {

class Tdm;

namespace Ui {
class TFMorveEntidade;
}

// The court's code of each accounting entity, typed in the "Código MORVEX"
// column and written on "&OK"; the window stays open after a save. Shown
// modally for one showing; "&Voltar" drops what was not saved.
class TFMorveEntidade : public QDialog {
    Q_OBJECT
public:
    explicit TFMorveEntidade(Tdm& dm, QWidget* parent = nullptr);
    ~TFMorveEntidade() override;

    EntityCodeList& list() { return list_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TFMorveEntidade> ui;
    Tdm& dm_;
    EntityCodeList list_;
    bool shown_ = false;
};

} // namespace kvbzu
