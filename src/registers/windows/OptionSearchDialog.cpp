/*
 * Runs a search dialog over the result dataset Query1_. The constructor wires the option radios,
 * text field, grid and navigation buttons. A search passes the chosen option and text to the
 * caller's StatementBuilder and opens the ListQuery it returns into Query1_. A subclass sets
 * titles, widths, code digits, a text rule and the show-time focus through the protected setters
 * before showing. The code option can carry a digit validator, swapped in and out as the option
 * changes. The status bar follows Query1_'s current row and count, and OK, Return or a double
 * click on the grid closes with kModalOk.
 */
#include "registers/windows/OptionSearchDialog.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "registers/windows/ListGrid.h"
#include "registers/windows/RegisterIcons.h"
#include "ui_OptionSearchDialog.h"
#include "util/Error.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace kvbzu {

OptionSearchDialog::OptionSearchDialog(Tdm& dm, const QString& caption, const QStringList& columns,
                                       StatementBuilder statement, QWidget* parent)
    : QDialog(parent), ui(new Ui::OptionSearchDialog), dm_(dm), position_(new QLabel(this)),
      statement_(std::move(statement))
{
    ui->setupUi(this);
    setWindowTitle(caption);
    // Fixes the dialog at the size its form gives it, so it cannot be resized.
    setFixedSize(size());
    ui->StatusBar->addWidget(position_, 1);

    // The grid shows Query1_ with the search row colours.
    grid_ = new ListGrid(ui->Grid, Query1_, columns, GridRowDelegate::searchColours());
    ui->Grid->horizontalHeader()->setStretchLastSection(true);
    // The filter turns Return and Enter on the grid into OK (see eventFilter).
    ui->Grid->installEventFilter(this);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnPesquisar->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    setNavigationIcons(ui->btnPrimeiro, ui->btnAnterior, ui->btnProximo, ui->btnUltimo);

    // An error from a search is shown through runGuarded rather than escaping the slot.
    connect(ui->btnPesquisar, &QPushButton::clicked, this,
            [this] { runGuarded(dm_.messages(), [this] { btnPesquisarClick(); }); });
    connect(ui->edTexto, &QLineEdit::returnPressed, ui->btnPesquisar, &QPushButton::click);
    for (QRadioButton* option : {ui->rbCodigo, ui->rbComecaCom, ui->rbContem})
        connect(option, &QRadioButton::clicked, this, &OptionSearchDialog::optionClicked);
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { done(kModalOk); });
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
    connect(ui->Grid, &QAbstractItemView::doubleClicked, ui->btnOK, &QPushButton::click);
    connect(ui->btnPrimeiro, &QPushButton::clicked, this, [this] { move(&ClientDataset::first); });
    connect(ui->btnAnterior, &QPushButton::clicked, this, [this] { move(&ClientDataset::prior); });
    connect(ui->btnProximo, &QPushButton::clicked, this, [this] { move(&ClientDataset::next); });
    connect(ui->btnUltimo, &QPushButton::clicked, this, [this] { move(&ClientDataset::last); });
    // The position label follows both row moves and a reopened result.
    connect(&Query1_, &ClientDataset::currentRowChanged, this, &OptionSearchDialog::showPosition);
    connect(&Query1_, &ClientDataset::reset, this, &OptionSearchDialog::showPosition);
}

OptionSearchDialog::~OptionSearchDialog() = default;

void OptionSearchDialog::setColumnTitle(const QString& field, const QString& title)
{
    grid_->setTitle(field, title);
}

void OptionSearchDialog::setColumnWidths(const QList<int>& widths)
{
    // Widths go to the first columns in order; a shorter list leaves the remaining columns as they
    // are.
    for (int column = 0; column < widths.size(); ++column)
        ui->Grid->setColumnWidth(column, widths.at(column));
}

SearchOption OptionSearchDialog::option() const
{
    // When neither code nor contains is checked, the option falls back to starts-with.
    if (ui->rbCodigo->isChecked())
        return SearchOption::Codigo;
    return ui->rbContem->isChecked() ? SearchOption::Contem : SearchOption::ComecaCom;
}

bool OptionSearchDialog::hasChosenRow() const
{
    return Query1_.isActive() && Query1_.currentRow() >= 0;
}

void OptionSearchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (focusTextOnShow_)
        ui->edTexto->setFocus();
}

bool OptionSearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is consumed here, so the grid never handles it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionSearchDialog::setOption(SearchOption option)
{
    QRadioButton* button = option == SearchOption::Codigo      ? ui->rbCodigo
                           : option == SearchOption::ComecaCom ? ui->rbComecaCom
                                                               : ui->rbContem;
    button->setChecked(true);
    // setChecked does not emit clicked, so optionClicked does not run; the validator is applied
    // here instead.
    applyCodeDigits();
}

void OptionSearchDialog::setCodeDigits(int digits)
{
    // The old validator is deleted before it is replaced, also when digits drop to 0.
    delete codeValidator_;
    // With 5 digits the pattern is [0-9]{0,5}: the field accepts anything from empty up to five
    // digits and refuses a sixth digit or a letter. With 0 or less there is no validator.
    codeValidator_ = digits > 0 ? new QRegularExpressionValidator(
                                      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), this)
                                : nullptr;
    applyCodeDigits();
}

void OptionSearchDialog::applyCodeDigits()
{
    // Only the code option gets the validator; the name options take any text.
    ui->edTexto->setValidator(option() == SearchOption::Codigo ? codeValidator_ : nullptr);
}

void OptionSearchDialog::optionClicked()
{
    applyCodeDigits();
    // The focus goes back to the text so the user can type right after picking an option.
    ui->edTexto->setFocus();
}

void OptionSearchDialog::btnPesquisarClick()
{
    // The rule rewrites the text in the field itself, so the user sees the same text the statement
    // receives.
    if (textRule_)
        ui->edTexto->setText(textRule_(option(), ui->edTexto->text()));
    ListQuery query;
    try {
        // A builder that refuses the text throws Error; the warning is shown, Query1_ is left as
        // it was and the focus returns to the text.
        query = statement_(option(), ui->edTexto->text());
    } catch (const Error& refused) {
        dm_.messages().warning(QStringLiteral("Atenção"), refused.message());
        ui->edTexto->setFocus();
        return;
    }
    openList(dm_, Query1_, query);
    // The grid takes the focus so that Return confirms its current row.
    ui->Grid->setFocus();
}

void OptionSearchDialog::move(void (ClientDataset::*step)())
{
    // Before the first search Query1_ is closed, and the navigation buttons do nothing.
    if (Query1_.isActive())
        (Query1_.*step)();
}

void OptionSearchDialog::showPosition()
{
    // With the first of 12 rows current this reads " Registro 1 de 12"; with no current row (-1)
    // the first number is 0.
    position_->setText(QStringLiteral(" Registro %1 de %2").arg(Query1_.currentRow() + 1).arg(Query1_.recordCount()));
}

} // namespace kvbzu
