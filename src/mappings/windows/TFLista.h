#pragma once

#include "config/Installation.h"
#include "mappings/CodeTable.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

namespace kvbzu {

class CodeTableModel;
class MessageService;

namespace Ui {
class TFLista;
}

// The code picker: one of the court's reference tables, searched by code or
// description, from which the user picks the code to relate an accounting
// item to. The caller sets LISTA (the table's kind), the title, the status
// line and, if wanted, the code search; shows it with MostraComFundo; and on
// "&OK" takes currentRow(). Each showing reads the table anew.
class TFLista : public QDialog {
    Q_OBJECT
public:
    TFLista(const Installation& installation, MessageService& messages, QWidget* parent = nullptr);
    ~TFLista() override;

    // Kind of the table shown ("11", "08", "03" or "01").
    QString LISTA;

    void setTitle(const QString& title);   // pNome
    void setStatus(const QString& status); // lblStatus
    void setCode(const QString& code);     // edCodigo

    // The list's current row; nothing when the list is empty.
    std::optional<CodeTable::Row> currentRow() const;
    int rowCount() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void BitPesquisarClick();
    void spHelpClick();
    void selectFirstRow();

    std::unique_ptr<Ui::TFLista> ui;
    Installation installation_;
    MessageService& messages_;
    CodeTableModel* list_;
};

} // namespace kvbzu
