/*
 * Lists the kept runs of the export and compares any two of them. load reads the history into
 * runs_ and lists it newest first. Selecting exactly two runs calls compareRuns, and
 * showComparison lists the files with the differing ones first, in bold. filesShown_ keeps, for
 * each row of lstArquivos in order, a pointer into comparison_, so btnRegistrosClick maps the
 * current row back to its file and hands it to the records viewer. Each change of selection clears
 * both before rebuilding.
 */
#include "export/windows/TfrmHistoricoGeracoes.h"

#include "ui_TfrmHistoricoGeracoes.h"

#include "util/Error.h"
#include "util/MessageService.h"

#include <QHeaderView>

namespace kvbzu {

namespace {

const QString kChooseTwo = QStringLiteral("Selecione duas gerações do mesmo mês para compará-las.");

// "?" marks counts of a file whose records were not compared, rather than showing 0.
QString count(const FileComparison& file, int value)
{
    return file.recordsCompared ? QString::number(value) : QStringLiteral("?");
}

} // namespace

TfrmHistoricoGeracoes::TfrmHistoricoGeracoes(RunHistory history, MessageService& messages, RecordsViewer viewRecords,
                                             QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHistoricoGeracoes>()), history_(std::move(history)),
      messages_(messages), viewRecords_(std::move(viewRecords))
{
    ui->setupUi(this);
    ui->lstGeracoes->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->lstArquivos->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(ui->lstGeracoes, &QTreeWidget::itemSelectionChanged, this, [this] { lstGeracoesSelectionChange(); });
    connect(ui->lstArquivos, &QTreeWidget::itemDoubleClicked, this, [this] { btnRegistrosClick(); });
    connect(ui->btnRegistros, &QPushButton::clicked, this, [this] { btnRegistrosClick(); });
    connect(ui->btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    // The list is filled as soon as the dialog is built, with no run selected, so it opens showing
    // the choose-two text.
    load();
}

TfrmHistoricoGeracoes::~TfrmHistoricoGeracoes() = default;

void TfrmHistoricoGeracoes::load()
{
    ui->lstGeracoes->clear();
    try {
        const RunHistory::Contents contents = history_.read();
        runs_ = contents.runs;
    } catch (const Error& e) {
        // After a read error the list is empty and the message is shown.
        runs_.clear();
        messages_.error(e.message());
    }
    // Walked backwards, so the last run in the history is on top.
    for (auto run = runs_.crbegin(); run != runs_.crend(); ++run) {
        auto* item = new QTreeWidgetItem(
            ui->lstGeracoes,
            {QString::number(run->number), run->when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), run->user,
             run->monthText() + u'/' + run->fiscalYear, run->settings.entity, run->settings.unit,
             optionsText(run->settings), QString::number(run->files.size()), QString::number(run->findings),
             outcomeText(run->outcome), run->package});
        item->setData(0, Qt::UserRole, run->number);
    }
    lstGeracoesSelectionChange();
}

void TfrmHistoricoGeracoes::lstGeracoesSelectionChange()
{
    ui->lstArquivos->clear();
    filesShown_.clear();
    comparison_.reset();
    const QList<QTreeWidgetItem*> selected = ui->lstGeracoes->selectedItems();
    // Any selection other than exactly two runs, e.g. one or three, only shows the prompt.
    if (selected.size() != 2) {
        ui->lblComparacao->setText(kChooseTwo);
        ui->btnRegistros->setEnabled(false);
        return;
    }
    // Each run is found by the text of column 0, its number.
    const RunRecord* first = RunHistory::find(runs_, selected.at(0)->text(0));
    const RunRecord* second = RunHistory::find(runs_, selected.at(1)->text(0));
    try {
        // A failed comparison shows its message in the label and leaves the file list empty.
        comparison_ = compareRuns(history_, *first, *second);
    } catch (const Error& e) {
        ui->lblComparacao->setText(e.message());
        ui->btnRegistros->setEnabled(false);
        return;
    }
    showComparison();
}

void TfrmHistoricoGeracoes::showComparison()
{
    const RunComparison& runs = *comparison_;
    int changedFiles = 0;
    // The files that differ first, then the others, each in file order.
    filesShown_.clear();
    // Two passes keep file order inside each group; e.g. files 1 same, 2 differing and 3 same show
    // as 2, 1, 3.
    for (const bool differs : {true, false})
        for (const FileComparison& file : runs.files)
            if ((file.state != FileComparison::State::Same) == differs)
                filesShown_.append(&file);
    for (const FileComparison* shown : filesShown_) {
        const FileComparison& file = *shown;
        auto* item = new QTreeWidgetItem(ui->lstArquivos, {QString::number(file.number), file.name,
                                                           stateText(file, runs), count(file, file.added),
                                                           count(file, file.removed), count(file, file.changed)});
        if (file.state != FileComparison::State::Same) {
            ++changedFiles;
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int column = 0; column < item->columnCount(); ++column)
                item->setFont(column, bold);
        }
        // The problem text appears over the state column.
        if (!file.problem.isEmpty())
            item->setToolTip(2, file.problem);
    }
    ui->lblComparacao->setText(QStringLiteral("Geração %1 → geração %2: %3 arquivo(s) diferente(s).")
                                   .arg(runs.older.number)
                                   .arg(runs.newer.number)
                                   .arg(changedFiles));
    // Records can be viewed only when some file differs.
    ui->btnRegistros->setEnabled(changedFiles > 0);
}

void TfrmHistoricoGeracoes::btnRegistrosClick()
{
    QTreeWidgetItem* item = ui->lstArquivos->currentItem();
    if (!comparison_ || !item)
        return;
    // Rows were added in filesShown_ order, so a row's position is its index there.
    const FileComparison& file = *filesShown_.at(ui->lstArquivos->indexOfTopLevelItem(item));
    if (file.state == FileComparison::State::Same) {
        messages_.information(QStringLiteral("Atenção"), QStringLiteral("O arquivo %1 é igual nas duas gerações.").arg(file.name));
        return;
    }
    // Differing files whose records were not compared show their problem text instead of the
    // viewer.
    if (!file.recordsCompared) {
        messages_.warning(QStringLiteral("Atenção"), file.problem);
        return;
    }
    if (viewRecords_)
        viewRecords_(this, *comparison_, file);
}

} // namespace kvbzu
