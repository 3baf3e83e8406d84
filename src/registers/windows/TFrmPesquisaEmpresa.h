#pragma once

#include "db/ClientDataset.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

namespace kvbzu {

class Tdm;

namespace Ui {
class TFrmPesquisaEmpresa;
}

// An accounting entity of TABEMPRESA as the entity search hands it over.
struct EntityChoice {
    int empresa = 0;
    QString nome;
    QString codaudesp; // the court's entity code; empty when not mapped
};

// Search of accounting entities ("Pesquisa de Empresas"): every entity of
// TABEMPRESA with its court code, read when the dialog is shown.
class TFrmPesquisaEmpresa : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPesquisaEmpresa(Tdm& dm, QWidget* parent = nullptr);
    ~TFrmPesquisaEmpresa() override;

    ClientDataset& result() { return entities_; }
    // EMPRESA, NOME and CODAUDESP of the current row; nothing when no row.
    std::optional<EntityChoice> chosenRow() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TFrmPesquisaEmpresa> ui;
    Tdm& dm_;
    ClientDataset entities_;
};

} // namespace kvbzu
