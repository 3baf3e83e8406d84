#include "export/windows/TFrmVerCampos.h"

#include "ui_TFrmVerCampos.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace kvbzu {

// records_ is built from file_, which relies on file_ being declared before records_ in the class.
TFrmVerCampos::TFrmVerCampos(FileFields file, const QString& fileName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmVerCampos>()), file_(std::move(file)), records_(file_),
      fields_()
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Ver Campos - ") + fileName);
    ui->lblArquivo->setText(QStringLiteral("%1. %2: %3 registros, %4 com marcas (leiaute de %5 posições)")
                                .arg(file_.file().number)
                                .arg(fileName)
                                .arg(file_.records().size())
                                .arg(file_.markedRecords())
                                .arg(file_.layout().width()));
    // The spin box maximum is at least 1, so an empty file still gives a valid range.
    ui->spLinha->setMaximum(std::max(1, static_cast<int>(file_.records().size())));
    ui->spPosicao->setMaximum(std::max(1, file_.layout().width()));

    ui->grdRegistros->setModel(&records_);
    // One line per record and per field, however long the text.
    const int rowHeight = fontMetrics().height() + 6;
    ui->grdRegistros->verticalHeader()->hide();
    ui->grdRegistros->verticalHeader()->setDefaultSectionSize(rowHeight);
    ui->grdRegistros->setColumnWidth(FileRecordsModel::Linha, 60);
    ui->grdRegistros->setColumnWidth(FileRecordsModel::Situacao, 260);
    ui->grdRegistros->horizontalHeader()->setStretchLastSection(true);
    ui->grdCampos->setModel(&fields_);
    ui->grdCampos->verticalHeader()->hide();
    ui->grdCampos->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Widths for the first five columns of the fields grid; the last section stretches.
    const QList<int> widths = {40, 260, 80, 65, 260};
    for (int c = 0; c < widths.size(); ++c)
        ui->grdCampos->setColumnWidth(c, widths[c]);
    ui->grdCampos->horizontalHeader()->setStretchLastSection(true);
    ui->splitter->setSizes({260, 340});

    // A change of the current record refills the fields grid through recordChanged().
    connect(ui->grdRegistros->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { recordChanged(); });
    connect(ui->btnLocalizar, &QPushButton::clicked, this, [this] { btnLocalizarClick(); });
    connect(ui->edLocalizar, &QLineEdit::returnPressed, this, [this] { btnLocalizarClick(); });
    connect(ui->btnIr, &QPushButton::clicked, this, [this] { btnIrClick(); });
    connect(ui->btnProximaMarca, &QPushButton::clicked, this, [this] { btnProximaMarcaClick(); });
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    // Opens at the first record with no field selected.
    if (!file_.records().isEmpty())
        showPlace({0, -1});
    else
        tell(QStringLiteral("O arquivo não tem registros."));
}

TFrmVerCampos::~TFrmVerCampos() = default;

std::optional<FieldPlace> TFrmVerCampos::currentPlace() const
{
    const QModelIndex record = ui->grdRegistros->currentIndex();
    if (!record.isValid())
        return std::nullopt;
    const QModelIndex field = ui->grdCampos->currentIndex();
    return FieldPlace{record.row(), field.isValid() ? field.row() : -1};
}

void TFrmVerCampos::tell(const QString& text)
{
    ui->lblAviso->setText(text);
}

void TFrmVerCampos::recordChanged()
{
    const QModelIndex current = ui->grdRegistros->currentIndex();
    // spLinha takes the record's line in the file, which is not necessarily its row index plus
    // one.
    fields_.setFields(current.isValid() ? file_.fields(current.row()) : QList<FieldValue>());
    if (current.isValid())
        ui->spLinha->setValue(file_.records().at(current.row()).line);
}

void TFrmVerCampos::showPlace(const FieldPlace& place)
{
    const QModelIndex record = records_.index(place.record, 0);
    // Setting the current record fires currentRowChanged, which refills fields_ before
    // fields_.index() is asked for the field; the order of these steps matters.
    ui->grdRegistros->setCurrentIndex(record);
    ui->grdRegistros->scrollTo(record);
    if (place.field >= 0) {
        const QModelIndex field = fields_.index(place.field, 0);
        ui->grdCampos->setCurrentIndex(field);
        ui->grdCampos->scrollTo(field);
        // The position box shows the first position of the selected field.
        ui->spPosicao->setValue(fields_.fields().at(place.field).first);
    } else {
        ui->grdCampos->clearSelection();
        ui->grdCampos->setCurrentIndex(QModelIndex());
    }
}

void TFrmVerCampos::btnLocalizarClick()
{
    const QString text = ui->edLocalizar->text();
    if (text.isEmpty()) {
        tell(QStringLiteral("Informe o texto a localizar."));
        ui->edLocalizar->setFocus();
        return;
    }
    const QList<FieldPlace> places = file_.find(text);
    if (places.isEmpty()) {
        tell(QStringLiteral("Nenhum campo contém \"%1\".").arg(text));
        return;
    }
    // The next occurrence after the selected field, from the top again
    // after the last one.
    const FieldPlace here = currentPlace().value_or(FieldPlace{-1, -1});
    qsizetype next = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const FieldPlace& p = places.at(i);
        if (p.record > here.record || (p.record == here.record && p.field > here.field)) {
            next = i;
            break;
        }
    }
    showPlace(places.at(next));
    tell(QStringLiteral("Ocorrência %1 de %2.").arg(next + 1).arg(places.size()));
}

void TFrmVerCampos::goToLine(int line)
{
    ui->spLinha->setValue(line);
    // Position 1 selects the line's first field.
    ui->spPosicao->setValue(1);
    btnIrClick();
}

void TFrmVerCampos::btnIrClick()
{
    const int line = ui->spLinha->value();
    const int position = ui->spPosicao->value();
    // at() gives no place for a line outside the file, and a place with field -1 when the position
    // lies past the last field.
    const std::optional<FieldPlace> place = file_.at(line, position);
    if (!place) {
        tell(QStringLiteral("O arquivo não tem a linha %1 (tem %2 linhas).").arg(line).arg(file_.records().size()));
        return;
    }
    showPlace(*place);
    tell(place->field < 0 ? QStringLiteral("A posição %1 fica depois do último campo (o leiaute tem %2 posições).")
                                .arg(position)
                                .arg(file_.layout().width())
                          : QString());
    // showPlace set the field's first position; this puts back the position that was typed. For
    // example, position 15 in field 12-61 shows 12, then 15.
    if (place->field >= 0)
        ui->spPosicao->setValue(position);
}

void TFrmVerCampos::btnProximaMarcaClick()
{
    const int count = static_cast<int>(file_.records().size());
    const int from = currentPlace() ? currentPlace()->record : -1;
    // Steps from the record after the current one and wraps, so the current record is checked
    // last; with no selection from is -1 and the search starts at record 0. An empty file skips
    // the loop.
    for (int step = 1; step <= count; ++step) {
        const int r = (from + step) % count;
        if (!file_.records().at(r).isMarked())
            continue;
        const QList<FieldValue> values = file_.fields(r);
        int field = -1;
        // Selects the first marked field, or -1 when only the record as a whole is marked.
        for (int f = 0; f < values.size() && field < 0; ++f)
            field = values.at(f).isMarked() ? f : -1;
        showPlace({r, field});
        tell(FileRecordsModel::situation(file_.records().at(r)));
        return;
    }
    tell(QStringLiteral("Nenhum registro marcado."));
}

} // namespace kvbzu
