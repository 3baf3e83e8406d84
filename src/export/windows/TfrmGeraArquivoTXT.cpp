/*
 * Runs the month's export from one window and shows what the run reports. The constructor draws
 * the five state images and wires the controls and context menus. btnGeraArqClick turns the
 * controls into ExportSettings, starts the export on a DatabaseJob and stays inside waitForEnd.
 * Meanwhile the run, through an ExportObserverRelay, calls the observer methods at the end of the
 * file, which fill the status list, both progress bars and the validation log grid. job_ is set
 * only during that wait, and a run counts as active for closeEvent, BitPararClick and
 * updateCommands through job_ or through btnGeraArq being disabled. The status list and the log
 * grid share one splitter: it stays at 100 until a first finding, and its split is saved when the
 * window closes.
 */
#include "export/windows/TfrmGeraArquivoTXT.h"

#include "ui_TfrmGeraArquivoTXT.h"

#include "shell/ExecutaPrograma.h"
#include "shell/windows/Glyph.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "shell/windows/TFrmHelp.h"
#include "shell/windows/TfrmOpenDiretorio.h"
#include "shell/windows/Tfrmaguarde.h"
#include "config/ProgramParameters.h"
#include "export/ExportObserverRelay.h"
#include "export/MonthPackage.h"
#include "export/RunHistory.h"
#include "db/DatabaseError.h"
#include "db/DatabaseJob.h"
#include "db/Tdm.h"
#include "shell/AbreAjuda.h"
#include "util/Error.h"
#include "util/windows/GridRowDelegate.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>

namespace kvbzu {

namespace {

const QString kHelpTopic = QStringLiteral("::/IDH_Topic2310.htm");
// Index i holds month i + 1, so the combo's currentIndex plus one is the month number everywhere
// in the window; with no choice (index -1) that gives month 0.
const QStringList kMonths = {
    QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
    QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
    QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
    QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro"),
};
// Status list's share of the height when a first finding opens the log panel and no usable share
// is stored.
constexpr int kDefaultSplitPercent = 70;
// File number during whose writing fileStarted opens a wait window, and only when the chart is
// exported.
constexpr int kFileWithWaitWindow = 6;

// Validation log rows: alternating teal tones, the selected cell salmon.
const GridRowColours kLogColours{QColor(226, 241, 241), QColor(184, 220, 220), QColor(255, 184, 149)};

// Column order of lstStatus; the constructor's widths follow it, e.g. ColCaminho is column 4 at
// 200 pixels.
enum StatusColumn { ColArquivo, ColLinhas, ColData, ColTamanho, ColCaminho };

// The state image of status code 0 to 4: incorrect data, written, being
// written, nothing found, stopped by an error.
QIcon drawStatusImage(int code)
{
    // Indexed directly by code, so code must lie in 0 to 4; the constructor calls this only for
    // those five codes.
    static const QColor colours[] = {QColor(200, 40, 40), QColor(40, 150, 60), QColor(230, 170, 20),
                                     QColor(150, 150, 150), QColor(30, 30, 30)};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring is the fill colour with its brightness divided by 1.4.
    painter.setPen(colours[code].darker(140));
    painter.setBrush(colours[code]);
    // A 12-pixel circle inset by 2 leaves a margin, so the antialiased edge is not cut at the
    // pixmap's border.
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

// A transparent picture of the state images' size.
QIcon blankImage()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(Tdm& dm, ExportWindowServices services, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmGeraArquivoTXT>()), dm_(dm), services_(std::move(services)),
      blankImage_(blankImage())
{
    // The images are drawn first because the legend loop below reads them through statusImage.
    for (std::size_t code = 0; code < statusImages_.size(); ++code)
        statusImages_[code] = drawStatusImage(static_cast<int>(code));
    ui->setupUi(this);

    ui->cboMesMORVEX->setPlaceholderText(QStringLiteral(" <Escolha o Mês>"));
    ui->cboMesMORVEX->addItems(kMonths);
    // Index -1 leaves no month chosen, so the placeholder shows. The currentIndexChanged handler
    // is connected only further down, so filling the list applies no month defaults.
    ui->cboMesMORVEX->setCurrentIndex(-1);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnAbrir->setIcon(icons.icon(Glyph::Pasta));
    ui->btnEntidade->setIcon(icons.icon(Glyph::Pesquisar));
    ui->btnGeraArq->setIcon(icons.icon(Glyph::GerarArquivos));
    ui->BitParar->setIcon(icons.icon(Glyph::Cancelar));
    ui->btnVisualizar->setIcon(icons.icon(Glyph::Imprimir));
    ui->spHelp->setIcon(icons.icon(Glyph::Ajuda));

    // One width per StatusColumn, in the same order.
    const QList<int> statusWidths = {330, 75, 90, 95, 200};
    for (int c = 0; c < statusWidths.size(); ++c)
        ui->lstStatus->setColumnWidth(c, statusWidths[c]);
    QLabel* legends[] = {ui->lblLegenda0, ui->lblLegenda1, ui->lblLegenda2, ui->lblLegenda3, ui->lblLegenda4};
    // The legend: each state image followed by its text.
    for (int code = 0; code < 5; ++code) {
        auto* label = legends[code];
        const QString text = QString::number(code);
        // The code goes through its text form, the form in which status rows carry it, so the
        // legend shows the same images as the list.
        QPixmap image = statusImage(text).pixmap(16, 16);
        // 16 pixels for the image, a 6-pixel gap, then the legend text; the height of 18 leaves
        // one pixel above and below the image drawn at y 1.
        QPixmap composed(16 + 6 + label->fontMetrics().horizontalAdvance(FileStatus::legend(text)), 18);
        composed.fill(Qt::transparent);
        QPainter painter(&composed);
        painter.drawPixmap(0, 1, image);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(22, 0, composed.width() - 22, 18), Qt::AlignVCenter, FileStatus::legend(text));
        // Painting is ended before the label takes the pixmap, so no painter is still active on
        // it.
        painter.end();
        label->setPixmap(composed);
    }

    ui->DBGrid1->setModel(&logModel_);
    // Log rows alternate between the two teal tones, and the selected cell is salmon.
    GridRowDelegate::install(ui->DBGrid1, kLogColours);
    const QList<int> logWidths = ValidationLogModel::columnWidths();
    for (int c = 0; c < logWidths.size(); ++c)
        ui->DBGrid1->setColumnWidth(c, logWidths[c]);

    // Choosing a month resets the two options that depend on it to that month's defaults.
    connect(ui->cboMesMORVEX, &QComboBox::currentIndexChanged, this, [this] { cboMesMORVEXChange(); });
    connect(ui->btnGeraArq, &QPushButton::clicked, this, [this] { btnGeraArqClick(); });
    connect(ui->BitParar, &QPushButton::clicked, this, [this] { BitPararClick(); });
    connect(ui->btnVisualizar, &QPushButton::clicked, this, [this] { btnVisualizarClick(); });
    connect(ui->btnAbrir, &QToolButton::clicked, this, [this] { btnAbrirClick(); });
    connect(ui->btnEntidade, &QToolButton::clicked, this, [this] { btnEntidadeClick(); });
    connect(ui->btnPacote, &QPushButton::clicked, this, [this] { btnPacoteClick(); });
    connect(ui->btnHistorico, &QPushButton::clicked, this, [this] { btnHistoricoClick(); });
    connect(ui->btnConferencia, &QPushButton::clicked, this, [this] { btnConferenciaClick(); });
    // Without a checkMonth service the button is hidden, and btnConferenciaClick does nothing.
    ui->btnConferencia->setVisible(static_cast<bool>(services_.checkMonth));
    connect(ui->spHelp, &QToolButton::clicked, this,
            [this] { AbreAjuda(kHelpTopic, dm_.installation(), dm_.messages()); });
    connect(ui->lstStatus, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { lstStatusDblClick(item); });

    connect(ui->btnVerCampos, &QPushButton::clicked, this, [this] { btnVerCamposClick(); });
    connect(ui->btnCorrigir, &QPushButton::clicked, this, [this] { btnCorrigirClick(); });
    connect(ui->lstStatus, &QTreeWidget::currentItemChanged, this, [this] { updateCommands(); });
    // The grid has a selection model only once setModel was called above, so this connection must
    // come after it.
    connect(ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { updateCommands(); });
    // The same commands on the list's and the grid's context menus.
    ui->lstStatus->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->lstStatus, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right-click on a row makes it current, so the command acts on the clicked row; on
        // empty space the current row stays.
        if (QTreeWidgetItem* item = ui->lstStatus->itemAt(at))
            ui->lstStatus->setCurrentItem(item);
        QMenu menu(this);
        // The action copies the button's enabled state, so the menu never offers what the button
        // refuses.
        menu.addAction(ui->btnVerCampos->text(), this, [this] { btnVerCamposClick(); })
            ->setEnabled(ui->btnVerCampos->isEnabled());
        menu.exec(ui->lstStatus->viewport()->mapToGlobal(at));
    });
    ui->DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (const QModelIndex index = ui->DBGrid1->indexAt(at); index.isValid())
            ui->DBGrid1->setCurrentIndex(index);
        QMenu menu(this);
        menu.addAction(ui->btnCorrigir->text(), this, [this] { btnCorrigirClick(); })
            ->setEnabled(ui->btnCorrigir->isEnabled());
        menu.exec(ui->DBGrid1->viewport()->mapToGlobal(at));
    });
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT() = default;

const QIcon& TfrmGeraArquivoTXT::statusImage(const QString& code) const
{
    // Text that is not a number gives 0 and shows image 0; other values are clamped, e.g. "7"
    // shows image 4.
    return statusImages_[static_cast<std::size_t>(std::clamp(code.toInt(), 0, 4))];
}

void TfrmGeraArquivoTXT::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // shown_ makes FormShow run on the first show only, not each time the window is shown again.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmGeraArquivoTXT::FormShow()
{
    try {
        // mexer_ keeps the fiscal year for the title and for every run started from this window.
        mexer_ = dm_.readClientRecord().fiscalYear;
        ui->lblTitulo->setText(QStringLiteral("M O R V E X  -  ") + mexer_);
        const ProgramParameters parameters = ProgramParameters::of(dm_.installation());
        ui->edCaminho->setText(parameters.outputFolder());
        ui->edUnidade->setText(parameters.unitCode());
    } catch (const Error& e) {
        dm_.messages().error(e.message());
    }
    // 100 gives the whole height to the status list, so the log panel starts hidden.
    setSplitPercent(100);
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent* event)
{
    // With no run the current split is saved as text for the next first finding.
    if (!job_) {
        try {
            ProgramParameters::of(dm_.installation()).setErrorPanelSplit(QString::number(splitPercent()));
        } catch (const Error&) {
            // The layout value is a convenience; a data folder that cannot be
            // written must not keep the window open.
        }
        event->accept();
    } else {
        // Closing in the middle of a run would leave it without its window:
        // the run is cancelled first; the window closes once it ended.
        job_->cancel();
        // The window stays open while the job ends; BitPararClick does the same cancel.
        event->ignore();
    }
}

void TfrmGeraArquivoTXT::cboMesMORVEXChange()
{
    // With no month chosen the index is -1, so month 0 returns without touching the options.
    const int month = ui->cboMesMORVEX->currentIndex() + 1;
    if (month < 1)
        return;
    // Only the two month-dependent options take the defaults; the other controls keep what the
    // user set.
    ExportSettings defaults;
    defaults.applyMonthDefaults(month);
    ui->chINICIAL->setChecked(defaults.skipInitialFiles);
    ui->chElenco->setChecked(defaults.exportChart);
}

ExportSettings TfrmGeraArquivoTXT::settingsFromControls() const
{
    ExportSettings s;
    // 0 when no month is chosen; the run receives it as it is.
    s.month = ui->cboMesMORVEX->currentIndex() + 1;
    s.entity = ui->edEmpresa->text().trimmed();
    s.unit = ui->edUnidade->text();
    s.outputFolder = ui->edCaminho->text();
    s.consolidated = ui->chConsolidado->isChecked();
    s.skipInitialFiles = ui->chINICIAL->isChecked();
    s.exportChart = ui->chElenco->isChecked();
    // No control sets this policy, so every run from this window uses Ask.
    s.multipleCheques = MultipleChequesPolicy::Ask;
    return s;
}

void TfrmGeraArquivoTXT::setRunning(bool running)
{
    ui->btnGeraArq->setEnabled(!running);
    ui->btnVisualizar->setEnabled(!running);
    ui->btnHistorico->setEnabled(!running);
    ui->btnConferencia->setEnabled(!running);
    // The package needs an idle window, a kept last run whose exitStatus is not 2, and exactly
    // kExportFileCount files in it.
    ui->btnPacote->setEnabled(!running && lastRun_ && lastRun_->exitStatus != 2
                              && lastRun_->files.size() == kExportFileCount);
    // Stop stays enabled in both states; without a job BitPararClick does nothing.
    ui->BitParar->setEnabled(true);
    // updateCommands reads btnGeraArq's enabled state, so it must follow the lines above.
    updateCommands();
}

QString TfrmGeraArquivoTXT::selectedFile() const
{
    const QTreeWidgetItem* item = ui->lstStatus->currentItem();
    const QString path = item ? item->text(ColCaminho).trimmed() : QString();
    // A row whose file does not exist on disk gives an empty path, which disables "Ver Campos".
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

std::optional<FindingFix> TfrmGeraArquivoTXT::selectedFix() const
{
    const QModelIndex current = ui->DBGrid1->currentIndex();
    // findingFix gives nothing for a finding corrected elsewhere, which leaves "Corrigir" disabled
    // with the tooltip pointing to the SOLUÇÃO column.
    return current.isValid() ? findingFix(logModel_.finding(current.row())) : std::nullopt;
}

void TfrmGeraArquivoTXT::updateCommands()
{
    // A window opened while a run lets pending events through would run
    // inside the run.
    const bool idle = ui->btnGeraArq->isEnabled();
    // Nothing can be opened during a run, since btnGeraArq is disabled then.
    ui->btnVerCampos->setEnabled(idle && !selectedFile().isEmpty());
    const std::optional<FindingFix> fix = selectedFix();
    ui->btnCorrigir->setEnabled(idle && fix.has_value());
    // The tooltip names the window to open and, when the fix has a key, adds " em " with that key.
    ui->btnCorrigir->setToolTip(fix ? QStringLiteral("Abre o %1").arg(fix->windowName())
                                          + (fix->key.isEmpty() ? QString() : QStringLiteral(" em ") + fix->key)
                                    : QStringLiteral("Esta solução é feita em outro módulo: veja a coluna SOLUÇÃO"));
}

void TfrmGeraArquivoTXT::btnVerCamposClick()
{
    const QString path = selectedFile();
    // Checked again because the call can also come from a context menu built before the state
    // changed.
    if (path.isEmpty() || !ui->btnGeraArq->isEnabled() || !services_.showFields)
        return;
    services_.showFields(this, path);
}

void TfrmGeraArquivoTXT::btnCorrigirClick()
{
    const std::optional<FindingFix> fix = selectedFix();
    if (!fix || !ui->btnGeraArq->isEnabled() || !services_.correctFinding)
        return;
    services_.correctFinding(this, *fix);
    // The month, entity and options stay as they were: the run can be
    // started again at once to see the finding gone.
    ui->btnGeraArq->setFocus();
}

void TfrmGeraArquivoTXT::btnGeraArqClick()
{
    // Events are handled while waitForEnd runs, so a second click would otherwise start a run
    // inside the running one.
    if (job_)
        return;
    // The preview is hidden until this run shows it has findings to print.
    ui->btnVisualizar->hide();
    const ExportSettings settings = settingsFromControls();
    // fileStarted reads this during the run to decide on the wait window.
    chartExported_ = settings.exportChart;
    // Cleared so setRunning disables the package, and a run that keeps no record leaves none.
    lastRun_.reset();
    // The three locals are filled by the job's work and copied into members only after the job
    // ended.
    std::optional<ExportRun::Outcome> outcome;
    std::optional<RunRecord> lastRun;
    ValidationLog log;
    // The work uses the job's own database handle from the context, not dm_.
    DatabaseJob job(dm_, [&](JobContext& context) {
        // The relay forwards the run's news to this window's observer methods on the window's
        // thread.
        ExportObserverRelay observer(context, *this);
        ExportRun run(context.dm(), context.dm().messages(), observer);
        if (!services_.userName.isEmpty())
            run.setUser(services_.userName);
        outcome = run.run(settings, mexer_);
        lastRun = run.lastRun();
        log = run.validationLog();
    });
    // "Cancelar" stops the run at its next file (or its running statement),
    // and the run still records itself and says it was cancelled.
    job.letWorkEndWhenCancelled();
    // job_ points at a local job, so it must be cleared as soon as waitForEnd returns.
    job_ = &job;
    setRunning(true);
    job.start();
    // Blocks here while still handling events, which is how the observer calls, Cancelar and
    // closeEvent reach the window during the run.
    const DatabaseJob::Outcome ended = job.waitForEnd();
    job_ = nullptr;
    // In this case lastRun_ and log_ stay empty and no failure is reported.
    if (ended == DatabaseJob::Outcome::Running) {
        // The program's event loops were told to end (its last window
        // closed): the run is cancelled, and the job waits for it as it goes.
        job.cancel();
        finishRun();
        return;
    }
    lastRun_ = std::move(lastRun);
    log_ = std::move(log);
    try {
        // Only Error is caught and shown through userMessage; the outcome and log taken above are
        // kept either way.
        job.rethrowFailure();
    } catch (const Error& e) {
        dm_.messages().error(userMessage(e));
    }
    // An empty outcome compares unequal, so a failed run leaves the preview hidden.
    ui->btnVisualizar->setVisible(outcome == ExportRun::Outcome::WrittenWithFindings);
    // lastRun_ is set before this, so setRunning(false) can enable the package button.
    finishRun();
}

void TfrmGeraArquivoTXT::btnPacoteClick()
{
    if (!lastRun_)
        return;
    try {
        QString historyProblem;
        // packageRun returns the package's path and fills historyProblem when the package was
        // written but the run history could not record it.
        const QString path = packageRun(*lastRun_, ValidationLog::pathIn(dm_.installation()),
                                        services_.programVersion,
                                        RunHistory::of(dm_.installation()), &historyProblem);
        QString text = QStringLiteral("Pacote do mês gerado:\n%1").arg(path);
        if (!historyProblem.isEmpty())
            text += QStringLiteral("\n\nO pacote não foi anotado no histórico de gerações:\n%1").arg(historyProblem);
        dm_.messages().information(QStringLiteral("Atenção"), text);
    } catch (const Error& e) {
        dm_.messages().error(e.message());
    }
}

void TfrmGeraArquivoTXT::btnHistoricoClick()
{
    // Without the service the button does nothing.
    if (services_.showRunHistory)
        services_.showRunHistory(this);
}

void TfrmGeraArquivoTXT::btnConferenciaClick()
{
    if (!services_.checkMonth)
        return;
    // With "Consolidado" checked, entity 0 stands for all entities; text that is not a number also
    // gives 0.
    const int entity = ui->chConsolidado->isChecked() ? 0 : ui->edEmpresa->text().trimmed().toInt();
    services_.checkMonth(this, ui->cboMesMORVEX->currentIndex() + 1, entity);
}

void TfrmGeraArquivoTXT::finishRun()
{
    // The wait window goes first, then the bars are reset, and last the buttons are enabled again.
    closeWaitWindow();
    resetProgress();
    setRunning(false);
}

void TfrmGeraArquivoTXT::resetProgress()
{
    // Restores the 0 to 100 range and the percent text that fileStarted and recordProgress
    // replaced during the run.
    ui->GParte->setRange(0, 100);
    ui->GParte->setValue(0);
    ui->GParte->setFormat(QStringLiteral("%p%"));
    ui->GTodos->setValue(0);
    ui->lblStatus->clear();
}

void TfrmGeraArquivoTXT::BitPararClick()
{
    // Between runs job_ is null and the click does nothing.
    if (job_)
        job_->cancel();
}

void TfrmGeraArquivoTXT::btnVisualizarClick()
{
    if (services_.printValidationLog) {
        // The wait window lives on the stack, so it stays up until printValidationLog returns and
        // then goes away.
        Tfrmaguarde wait;
        wait.showAndPaint();
        services_.printValidationLog(this, log_);
    }
}

void TfrmGeraArquivoTXT::btnAbrirClick()
{
    TfrmOpenDiretorio chooser(dm_.messages(), this);
    // The chooser opens at the current folder when one is typed.
    if (!ui->edCaminho->text().isEmpty())
        chooser.selectFolder(ui->edCaminho->text());
    MostraComFundo(chooser);
    // An empty choice means the chooser was cancelled, and the field keeps its folder.
    if (!chooser.DiretorioSelecionado.isEmpty())
        ui->edCaminho->setText(chooser.DiretorioSelecionado);
}

void TfrmGeraArquivoTXT::btnEntidadeClick()
{
    if (!services_.pickEntity)
        return;
    // No choice leaves every field as it was.
    if (const std::optional<EntityChoice> chosen = services_.pickEntity(this)) {
        ui->edEmpresa->setText(QString::number(chosen->empresa));
        ui->lblNome->setText(chosen->nome);
        // The unit is replaced only by a nonempty code; otherwise the old unit stays and the user
        // is warned.
        if (!chosen->codaudesp.isEmpty()) {
            ui->edUnidade->setText(chosen->codaudesp);
        } else {
            dm_.messages().warning(
                QStringLiteral("Atenção"),
                QStringLiteral("Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\n"
                               "Estão Corretos e de Acordo Com os Códigos do M O R V E X!\n\nPara isso Utilize o Menu:\n"
                               "   >Relacionamento das Tabelas\n"
                               "   >    >Relacionamento das Entidades Contábeis (VORA - MORVEX)"));
        }
    }
    // The focus returns to the entity field whether or not something was chosen.
    ui->edEmpresa->setFocus();
}

void TfrmGeraArquivoTXT::lstStatusDblClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString path = item->text(ColCaminho).trimmed();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QString editor = dm_.installation().textEditorPath();
    // Both paths are quoted so spaces survive; nothing opens when no editor is set or its file is
    // missing.
    if (!editor.isEmpty() && QFileInfo::exists(editor))
        ExecutaPrograma(u'"' + editor + QStringLiteral("\" \"") + path + u'"');
}

int TfrmGeraArquivoTXT::splitPercent() const
{
    const QList<int> sizes = ui->splitter->sizes();
    // value() gives 0 for a missing pane, so an empty splitter gives total 0.
    const int total = sizes.value(0) + sizes.value(1);
    // E.g. sizes 350 and 150 give 70; a total of 0 gives 100, the hidden-log split.
    return total > 0 ? qRound(100.0 * sizes.value(0) / total) : 100;
}

void TfrmGeraArquivoTXT::setSplitPercent(int percent)
{
    // At least 100 pixels, so the ratio still holds before the splitter is laid out; e.g. height
    // 400 at 70 sets 280 and 120.
    const int total = std::max(ui->splitter->height(), 100);
    ui->splitter->setSizes({total * percent / 100, total * (100 - percent) / 100});
}

void TfrmGeraArquivoTXT::inputRefused(ExportInput input)
{
    // Puts the focus on the field the run refused, so the user can correct it at once.
    switch (input) {
    case ExportInput::Month: ui->cboMesMORVEX->setFocus(); break;
    case ExportInput::Entity: ui->edEmpresa->setFocus(); break;
    case ExportInput::Unit: ui->edUnidade->setFocus(); break;
    case ExportInput::OutputFolder: ui->edCaminho->setFocus(); break;
    }
}

void TfrmGeraArquivoTXT::statusCleared()
{
    // rowItems_ is cleared with the list, because clear deletes its items, and row numbers start
    // again at 0.
    ui->lstStatus->clear();
    rowItems_.clear();
    resetProgress();
}

void TfrmGeraArquivoTXT::showAddedRow(QTreeWidgetItem* item)
{
    ui->lstStatus->scrollToItem(item);
    ui->lstStatus->setFocus();
}

void TfrmGeraArquivoTXT::statusRowChanged(const StatusList& list, int row)
{
    const StatusRow& r = list.rows().at(row);
    // Rows arrive one at a time: an index equal to the item count adds an item, and any lower
    // index updates that row's item.
    const bool added = row >= static_cast<int>(rowItems_.size());
    if (added)
        rowItems_.push_back(new QTreeWidgetItem(ui->lstStatus));
    QTreeWidgetItem* item = rowItems_.at(static_cast<std::size_t>(row));
    item->setText(ColArquivo, r.listName);
    // The code's text picks the state image, clamped to 0 to 4 by statusImage.
    item->setIcon(ColArquivo, statusImage(r.code));
    item->setText(ColLinhas, r.lines);
    item->setText(ColData, r.date);
    item->setText(ColTamanho, r.size);
    item->setText(ColCaminho, r.fullPath);
    if (added)
        showAddedRow(item);
    // A current row whose path just changed may now enable or disable "Ver Campos".
    if (item == ui->lstStatus->currentItem())
        updateCommands();
}

void TfrmGeraArquivoTXT::fileStarted(const ExportFileInfo& file)
{
    ui->lblStatus->setText(file.captionText());
    // Rows are read forward only, so the bar tells the records written so far.
    ui->GParte->setRange(0, 1);
    ui->GParte->setValue(0);
    recordProgress(0);
    // The chart of accounts keeps the user waiting while its query runs.
    closeWaitWindow();
    if (file.number == kFileWithWaitWindow && chartExported_) {
        wait_ = std::make_unique<Tfrmaguarde>();
        wait_->showAndPaint();
    }
    // Painted now so the caption shows before this file's work goes on.
    ui->lblStatus->repaint();
}

void TfrmGeraArquivoTXT::closeWaitWindow()
{
    // Painting itself, the wait window lets the run's next news through,
    // which may close it: it goes once it returned.
    if (wait_) {
        wait_->hide();
        // The pointer is cleared at once, so a nested call finds no window, and the window is
        // deleted only when control is back in the event loop.
        wait_.release()->deleteLater();
    }
}

void TfrmGeraArquivoTXT::recordProgress(qint64 written)
{
    // Singular for exactly one record, e.g. "1 registro", otherwise e.g. "25 registros".
    ui->GParte->setFormat(written == 1 ? QStringLiteral("1 registro") : QStringLiteral("%1 registros").arg(written));
    ui->GParte->repaint();
}

void TfrmGeraArquivoTXT::fileFinished(qint64 records)
{
    // The maximum fills the bar, whatever range fileStarted set.
    ui->GParte->setValue(ui->GParte->maximum());
    recordProgress(records);
}

void TfrmGeraArquivoTXT::runProgress(int filesDone, int fileCount)
{
    // The maximum is set first, so filesDone never exceeds it.
    ui->GTodos->setMaximum(fileCount);
    ui->GTodos->setValue(filesDone);
}

void TfrmGeraArquivoTXT::findingAdded(const Finding& finding)
{
    // Each finding is appended as a grid row as it arrives.
    logModel_.append(finding);
    // Only the first finding of a log opens the panel; validationLogReset rearms this.
    if (!logShown_) {
        logShown_ = true;
        const QString stored = ProgramParameters::of(dm_.installation()).errorPanelSplit();
        bool ok = false;
        const int percent = stored.toInt(&ok);
        // The stored share is used only when it parses, is nonempty, is not "99" and lies between
        // 1 and 99; e.g. "85" gives 85, while "" or "100" gives 70.
        setSplitPercent(ok && !stored.isEmpty() && stored != u"99" && percent > 0 && percent < 100 ? percent
                                                                                                   : kDefaultSplitPercent);
        // The list got shorter: the file being written stays in view.
        if (ui->lstStatus->topLevelItemCount() > 0)
            ui->lstStatus->scrollToItem(ui->lstStatus->topLevelItem(ui->lstStatus->topLevelItemCount() - 1));
    }
}

void TfrmGeraArquivoTXT::validationLogReset()
{
    // Empties the grid and hides the panel again, so the next finding reopens it at the stored
    // share.
    logModel_.clear();
    logShown_ = false;
    setSplitPercent(100);
}

void TfrmGeraArquivoTXT::showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders)
{
    // Without the service the orders are not shown.
    if (services_.previewMultipleChequeOrders)
        services_.previewMultipleChequeOrders(this, orders);
}

void TfrmGeraArquivoTXT::showCashAccountHelp()
{
    // Shown modally over a dimmed background through MostraComFundo.
    TFrmHelp help(this);
    MostraComFundo(help);
}

} // namespace kvbzu
