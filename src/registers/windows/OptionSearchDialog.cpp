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

namespace kvbzu {

namespace {

// The search dialogs paint their rows in lighter tones than the registers.
const GridRowColours kSearchColours{QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156)};

} // namespace

OptionSearchDialog::OptionSearchDialog(Tdm& dm, const QString& caption, const QStringList& columns,
                                       StatementBuilder statement, QWidget* parent)
    : QDialog(parent), ui(new Ui::OptionSearchDialog), dm_(dm), position_(new QLabel(this)),
      statement_(std::move(statement))
{
    ui->setupUi(this);
    setWindowTitle(caption);
    setFixedSize(size());
    ui->StatusBar->addWidget(position_, 1);

    grid_ = new ListGrid(ui->Grid, Query1_, columns, kSearchColours);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);
    ui->Grid->installEventFilter(this);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnPesquisar->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    setNavigationIcons(ui->btnPrimeiro, ui->btnAnterior, ui->btnProximo, ui->btnUltimo);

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
    for (int column = 0; column < widths.size(); ++column)
        ui->Grid->setColumnWidth(column, widths.at(column));
}

SearchOption OptionSearchDialog::option() const
{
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
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionSearchDialog::optionClicked()
{
    ui->edTexto->setInputMask(QString());
    ui->edTexto->setFocus();
}

void OptionSearchDialog::btnPesquisarClick()
{
    ListQuery query;
    try {
        query = statement_(option(), ui->edTexto->text());
    } catch (const Error& refused) {
        dm_.messages().warning(QStringLiteral("Atenção"), refused.message());
        ui->edTexto->setFocus();
        return;
    }
    openList(dm_, Query1_, query);
    ui->Grid->setFocus();
}

void OptionSearchDialog::move(void (ClientDataset::*step)())
{
    if (Query1_.isActive())
        (Query1_.*step)();
}

void OptionSearchDialog::showPosition()
{
    position_->setText(QStringLiteral(" Registro %1 de %2").arg(Query1_.currentRow() + 1).arg(Query1_.recordCount()));
}

} // namespace kvbzu
