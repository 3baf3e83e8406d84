#pragma once

#include <QDialog>
#include <QSqlRecord>
#include <QString>

#include <memory>

class QSqlQueryModel;

namespace kvbzu {

class Tdm;

namespace Ui {
class TfrmCosulta;
}

// The generic look-up: a list over a statement the caller sets, searched by
// the typed text. The caller sets `filtro` (the base statement), `campo` (the
// head of the search condition, ending with "LIKE ") and the first statement,
// shows it with MostraComFundo, and on "&OK" reads currentRecord().
class TfrmCosulta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCosulta(Tdm& dm, QWidget* parent = nullptr);
    ~TfrmCosulta() override;

    QString filtro;
    QString campo;

    // The statement of the list; the list is (re)opened with it when shown.
    void setStatement(const QString& sql) { statement_ = sql; }
    const QString& statement() const { return statement_; }

    // The row chosen in the list (empty when none).
    QSqlRecord currentRecord() const;
    int rowCount() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnPesquisarClick();
    void openList();

    std::unique_ptr<Ui::TfrmCosulta> ui;
    Tdm& dm_;
    QSqlQueryModel* cds_;
    QString statement_;
};

} // namespace kvbzu
