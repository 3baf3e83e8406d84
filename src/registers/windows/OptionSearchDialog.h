#pragma once

#include "db/ClientDataset.h"
#include "db/ListQuery.h"
#include "registers/SearchStatements.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QValidator;

namespace kvbzu {

class ListGrid;
class Tdm;

namespace Ui {
class OptionSearchDialog;
}

// A search dialog of the registers: the user picks an option (code, name
// starting with, name containing), types a text and searches; the rows found
// fill the result `Query1`, whose current row the caller reads after "&OK".
// The result stays closed until the first search.
class OptionSearchDialog : public QDialog {
    Q_OBJECT
public:
    ~OptionSearchDialog() override;

    // Query1: the rows found.
    ClientDataset& result() { return Query1_; }
    const ClientDataset& result() const { return Query1_; }
    SearchOption option() const;
    void setOption(SearchOption option);

protected:
    using StatementBuilder = std::function<ListQuery(SearchOption, const QString&)>;

    OptionSearchDialog(Tdm& dm, const QString& caption, const QStringList& columns, StatementBuilder statement,
                       QWidget* parent);

    void setColumnTitle(const QString& field, const QString& title);
    void setColumnWidths(const QList<int>& widths);
    // Under the code option the text field takes up to `digits` digits only;
    // 0 (the default) leaves it free.
    void setCodeDigits(int digits);
    // What a search writes back into the text field before it runs (a code
    // padded to its width, say).
    using TextRule = std::function<QString(SearchOption, const QString&)>;
    void setTextRule(TextRule rule) { textRule_ = std::move(rule); }
    // The text field takes the focus when the dialog is shown.
    void setFocusTextOnShow(bool focus) { focusTextOnShow_ = focus; }
    // True when the result is open on a row.
    bool hasChosenRow() const;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnPesquisarClick();
    void optionClicked();
    void applyCodeDigits();
    void move(void (ClientDataset::*step)());
    void showPosition();

    std::unique_ptr<Ui::OptionSearchDialog> ui;
    Tdm& dm_;
    ClientDataset Query1_;
    ListGrid* grid_;
    QLabel* position_;
    StatementBuilder statement_;
    TextRule textRule_;
    QValidator* codeValidator_ = nullptr;
    bool focusTextOnShow_ = false;
};

} // namespace kvbzu
