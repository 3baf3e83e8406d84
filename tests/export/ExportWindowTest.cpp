/*
 * Drives the export window TfrmGeraArquivoTXT through its named child widgets, over a test
 * database that holds the March 2011 run prerequisites. Each test checks what a run leaves behind:
 * the status list, the findings grid, the files in the output folder, the run history and the
 * messages the recording service kept. The fixture builds one shown window on the default
 * services, and chooseMarch fills the four choices a run needs. Tests that need other services
 * build their own window over the same data module. Results are read right after the "btnGeraArq"
 * click, so the tests rely on that click returning only once the run has ended.
 */
#include "config/ProgramParameters.h"
#include "db/Tdm.h"
#include "export/MonthPackage.h"
#include "export/RunHistory.h"
#include "export/RunPrerequisites.h"
#include "app/ModalDriver.h"
#include "export/windows/FindingWindows.h"
#include "export/windows/TFrmVerCampos.h"
#include "export/windows/TfrmGeraArquivoTXT.h"
#include "registers/windows/TFrmAgPolitico.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace kvbzu;

namespace {

class ExportWindowTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the database comes first, then the data module over
    // its installation, then the window that takes the data module by reference.
    test::TestDatabase db{QStringLiteral("2011")};
    test::RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};
    // The folder ends with a separator; the refused-choice test shows that a folder without one
    // stops the run.
    QString out = db.folder() + QStringLiteral("saida/");
    // Default services: tests that need a user name or hooks for previews and commands build a
    // second window instead.
    TfrmGeraArquivoTXT window{dm, ExportWindowServices{}};

    void SetUp() override
    {
        // The output folder must exist before any run, since several tests compare its file
        // listing with an empty list.
        QDir().mkpath(out);
        // The agent's CPF "111.111.111-11" is the run's one finding, and the date falls in March,
        // the month chooseMarch picks.
        test::addMarchRunPrerequisites(db, QStringLiteral("111.111.111-11"), QStringLiteral("2011-03-03"));
        // The window is shown so that isVisible on its buttons and the splitter sizes mean
        // something; a child of a hidden window is never visible.
        window.resize(1000, 700);
        window.show();
    }

    // findChild gives nullptr when no child has that object name, so a renamed widget makes the
    // calling test crash rather than fail.
    template <typename T> T* child(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }

    void chooseMarch()
    {
        // Entries map month to index plus one: index 11 reads "12 - Dezembro", so index 2 is
        // March.
        child<QComboBox>("cboMesMORVEX")->setCurrentIndex(2);
        child<QLineEdit>("edEmpresa")->setText(QStringLiteral("1"));
        // The expected names below start with this unit, month 03 and year 2011, as in
        // "201001032011AgentePolitico.txt".
        child<QLineEdit>("edUnidade")->setText(QStringLiteral("201001"));
        child<QLineEdit>("edCaminho")->setText(out);
    }
};

TEST_F(ExportWindowTest, MonthSetsTheDefaultOptions)
{
    auto* month = child<QComboBox>("cboMesMORVEX");
    // No month is chosen until the user picks one, so the placeholder shows.
    EXPECT_EQ(month->currentIndex(), -1);
    EXPECT_EQ(month->placeholderText(), QStringLiteral(" <Escolha o Mês>"));
    // January leaves the initial files off and exports the chart; December turns this around and
    // adds the consolidated files.
    month->setCurrentIndex(0);
    EXPECT_FALSE(child<QCheckBox>("chINICIAL")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chElenco")->isChecked());
    month->setCurrentIndex(11);
    EXPECT_EQ(month->currentText(), QStringLiteral("12 - Dezembro"));
    EXPECT_TRUE(child<QCheckBox>("chINICIAL")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chElenco")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chConsolidado")->isChecked());
}

TEST_F(ExportWindowTest, RunFillsTheStatusListAndTheLog)
{
    chooseMarch();
    child<QPushButton>("btnGeraArq")->click();

    auto* list = child<QTreeWidget>("lstStatus");
    ASSERT_GE(list->topLevelItemCount(), 4);
    // value(0) gives nullptr when no row matches, which the assertion that follows catches before
    // any dereference.
    QTreeWidgetItem* agents = list->findItems(QStringLiteral("201001032011AgentePolitico.txt"), Qt::MatchExactly).value(0);
    ASSERT_NE(agents, nullptr);
    // Column 1 reads 1, the same single record the progress test counts for this file; column 4
    // holds the full path written.
    EXPECT_EQ(agents->text(1), QStringLiteral("1"));
    EXPECT_EQ(agents->text(4), out + QStringLiteral("201001032011AgentePolitico.txt"));

    // The invalid CPF is a finding: the log panel opens and "Imprimir Erros" shows.
    EXPECT_EQ(child<QTableView>("DBGrid1")->model()->rowCount(), 1);
    // value(1) is 0 when the second pane is absent or closed, so a positive size means the log
    // panel opened.
    EXPECT_GT(child<QSplitter>("splitter")->sizes().value(1), 0);
    EXPECT_TRUE(child<QPushButton>("btnVisualizar")->isVisible());
    EXPECT_TRUE(child<QPushButton>("btnGeraArq")->isEnabled());
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir"));
}

TEST_F(ExportWindowTest, PackageFollowsARunThatWroteItsFiles)
{
    // No run has written files yet, so there is nothing to package.
    EXPECT_FALSE(child<QPushButton>("btnPacote")->isEnabled());
    chooseMarch();
    child<QPushButton>("btnGeraArq")->click();
    ASSERT_TRUE(child<QPushButton>("btnPacote")->isEnabled());
    child<QPushButton>("btnPacote")->click();
    const QString zipPath = out + QStringLiteral("201001032011Pacote.zip");
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Pacote do mês gerado:\n") + zipPath);
    EXPECT_TRUE(MonthPackage::verify(zipPath).ok());
    // The first window's run is history entry 0, and the package name is kept without its folder.
    EXPECT_EQ(RunHistory::of(db.installation()).read().runs.value(0).package, QStringLiteral("201001032011Pacote.zip"));

    // The history names the user the program was started for.
    ExportWindowServices startedFor;
    startedFor.userName = QStringLiteral("ana");
    // A second window over the same data module; its run becomes history entry 1.
    TfrmGeraArquivoTXT started(dm, startedFor);
    started.show();
    started.findChild<QComboBox*>(QStringLiteral("cboMesMORVEX"))->setCurrentIndex(2);
    started.findChild<QLineEdit*>(QStringLiteral("edEmpresa"))->setText(QStringLiteral("1"));
    started.findChild<QLineEdit*>(QStringLiteral("edUnidade"))->setText(QStringLiteral("201001"));
    started.findChild<QLineEdit*>(QStringLiteral("edCaminho"))->setText(out);
    started.findChild<QPushButton*>(QStringLiteral("btnGeraArq"))->click();
    EXPECT_EQ(RunHistory::of(db.installation()).read().runs.value(1).user, QStringLiteral("ana"));

    // A run that the checks stopped leaves nothing to package.
    child<QLineEdit>("edEmpresa")->clear();
    child<QPushButton>("btnGeraArq")->click();
    EXPECT_FALSE(child<QPushButton>("btnPacote")->isEnabled());
}

// The run goes on off the window's thread: while that thread is held at the
// first row, later files are put in place, and the window's timers fire
// during the run. "Cancelar" stops the run before its end: the files in the
// folder are those the history keeps for the run, which it records as
// cancelled.
TEST_F(ExportWindowTest, RunGoesOnOffTheWindowThreadAndCancelStopsIt)
{
    chooseMarch();
    auto* list = child<QTreeWidget>("lstStatus");
    bool writtenWhileHeld = false;
    // The first inserted row runs this slot on the window's thread and holds that thread for up to
    // 10 seconds. Three files appearing meanwhile can only come from writing done on another
    // thread. Single-shot, so the stop click happens once.
    QObject::connect(
        list->model(), &QAbstractItemModel::rowsInserted, list,
        [&] {
            QElapsedTimer held;
            held.start();
            while (QDir(out).entryList(QDir::Files).size() < 3 && held.elapsed() < 10000)
                QThread::msleep(5);
            writtenWhileHeld = QDir(out).entryList(QDir::Files).size() >= 3;
            child<QPushButton>("BitParar")->click();
        },
        Qt::SingleShotConnection);
    // A zero-interval timer ticks only if the window's event loop keeps turning while the click is
    // still inside the run.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    child<QPushButton>("btnGeraArq")->click();
    timer.stop();

    EXPECT_TRUE(writtenWhileHeld);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Operação Cancelada!!"));
    // Stopping early leaves fewer status rows than there are export files.
    EXPECT_LT(list->topLevelItemCount(), kExportFileCount);
    EXPECT_TRUE(child<QPushButton>("btnGeraArq")->isEnabled());
    const QList<RunRecord> runs = RunHistory::of(db.installation()).read().runs;
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.at(0).outcome, QStringLiteral("cancelled"));
    // Both lists are sorted by name, so they compare equal only if the folder holds exactly the
    // files the cancelled run recorded.
    QStringList kept;
    for (const RunFile& file : runs.at(0).files)
        kept << file.name;
    kept.sort();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), kept);
}

TEST_F(ExportWindowTest, CheckFailureWritesNothing)
{
    chooseMarch();
    child<QLineEdit>("edEmpresa")->clear();
    child<QPushButton>("btnGeraArq")->click();
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!"));
    // The check fails before any writing, so the folder stays empty and the log button stays
    // hidden.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(child<QPushButton>("btnVisualizar")->isVisible());
}

// The log panel opens with the first finding at the split kept in
// KVBZUPARAM.ini ("99" or nothing: 70 percent for the list); closing the
// window keeps the split it has then.
TEST_F(ExportWindowTest, LogPanelOpensAtTheKeptSplitAndClosingKeepsIt)
{
    ProgramParameters parameters = ProgramParameters::of(db.installation());
    const struct {
        const char* stored;
        int percent;
    } cases[] = {{"40", 40}, {"99", 70}, {"", 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The split is stored before each run; each run opens the panel again with the CPF
        // finding.
        parameters.setErrorPanelSplit(QString::fromLatin1(c.stored));
        chooseMarch();
        child<QPushButton>("btnGeraArq")->click();
        EXPECT_NEAR(window.splitPercent(), c.percent, 2);
    }
    // Closing writes the window's current split back as a plain number string.
    window.close();
    EXPECT_EQ(parameters.errorPanelSplit(), QString::number(window.splitPercent()));
}

// A double click opens a written file in the editor named in Vora.ini; rows
// without a written file, or a missing editor, do nothing.
TEST_F(ExportWindowTest, DoubleClickOpensTheWrittenFileInTheEditor)
{
    const QString opened = db.folder() + QStringLiteral("aberto.txt");
    const QString editor = db.folder() + QStringLiteral("editor de texto.sh");
    {
        // The script writes its first argument into the opened file. The space in its name checks
        // that the editor path is passed whole.
        QFile script(editor);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(opened).toUtf8());
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    chooseMarch();
    child<QPushButton>("btnGeraArq")->click();
    auto* list = child<QTreeWidget>("lstStatus");
    // Gives nullptr when no row has that name.
    const auto row = [list](const char* name) {
        return list->findItems(QStringLiteral("201001032011") + QString::fromLatin1(name), Qt::MatchExactly).value(0);
    };
    // What the editor was given, once it wrote it: the file may exist a
    // moment before its text is in it.
    const auto openedFile = [&](int waitMs) {
        QElapsedTimer timer;
        timer.start();
        QString text;
        do {
            QFile file(opened);
            if (file.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(file.readAll());
            if (text.isEmpty())
                QThread::msleep(20);
        } while (text.isEmpty() && timer.elapsed() < waitMs);
        return text;
    };

    window.lstStatusDblClick(row("AgentePolitico.txt"));
    // A short 300 ms wait is enough where nothing is expected to be opened.
    EXPECT_TRUE(openedFile(300).isEmpty()); // no editor configured yet

    Installation(db.installation()).setTextEditorPath(editor);
    window.lstStatusDblClick(row("Gestor.txt")); // nothing found: no file in the row
    window.lstStatusDblClick(row("Empenhos.txt"));
    // A null item must be ignored like a row without a file.
    window.lstStatusDblClick(nullptr);
    EXPECT_TRUE(openedFile(300).isEmpty());

    window.lstStatusDblClick(row("AgentePolitico.txt"));
    // The real open gets up to 5 seconds, since the script runs as a separate process.
    EXPECT_EQ(openedFile(5000), out + QStringLiteral("201001032011AgentePolitico.txt"));
}

// Same lookup as the fixture's child, for windows other than the fixture's.
template <typename T> T* childOf(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

// The run's notice, list and question about an order paid with two cheques
// come on the window's thread in that order while the run waits; the answer
// goes back to the run: "Sim" stops it before any file, "Não" goes on.
TEST_F(ExportWindowTest, QuestionsOfTheRunAreAskedOnTheWindowThreadAndAnswered)
{
    // Order 70 gets one cheque here and a second from the helper, making it the single order paid
    // with two cheques.
    db.sql(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (70, 'S', '2011-03-10')"));
    db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, CONTA, CHEQN, DTLAN) "
                          "VALUES (1, 70, 10, 5, 1, 1, '1001', '111', '2011-03-10')"));
    test::addSecondChequeOfOrder70(db);
    std::size_t messagesBeforeList = 0;
    bool listOnWindowThread = false;
    ExportWindowServices services;
    // The hook records how many messages were shown before the list came and whether it ran on the
    // window's thread with exactly one order.
    services.previewMultipleChequeOrders = [&](QWidget*, const QList<MultipleChequeOrder>& orders) {
        messagesBeforeList = messages.shown().size();
        listOnWindowThread = QThread::currentThread() == window.thread() && orders.size() == 1;
    };
    TfrmGeraArquivoTXT asking(dm, services);
    asking.show();
    childOf<QComboBox>(asking, "cboMesMORVEX")->setCurrentIndex(2);
    childOf<QLineEdit>(asking, "edEmpresa")->setText(QStringLiteral("1"));
    childOf<QLineEdit>(asking, "edUnidade")->setText(QStringLiteral("201001"));
    childOf<QLineEdit>(asking, "edCaminho")->setText(out);

    // The queued answer is given to the run's question.
    messages.answerNext(MessageAnswer::Yes);
    childOf<QPushButton>(asking, "btnGeraArq")->click();
    EXPECT_TRUE(listOnWindowThread);
    // Exactly one message, the notice, comes before the list; the question comes after it.
    EXPECT_EQ(messagesBeforeList, 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Deseja interromper a exportação dos Arquivos ?"));
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());

    messages.answerNext(MessageAnswer::No);
    childOf<QPushButton>(asking, "btnGeraArq")->click();
    // Answering "Não" lets the run write a row for every export file.
    EXPECT_EQ(childOf<QTreeWidget>(asking, "lstStatus")->topLevelItemCount(), kExportFileCount);
}

// "Ver Campos" acts on a status row with a written file, "Corrigir" on a
// finding corrected in this program; both open their windows through the
// services, and the real ones open the viewer and the agents register.
TEST_F(ExportWindowTest, VerCamposAndCorrigirActOnTheSelection)
{
    QStringList viewed;
    QList<FindingFix> fixes;
    ExportWindowServices services;
    services.showFields = [&viewed](QWidget*, const QString& path) { viewed << path; };
    services.correctFinding = [&fixes](QWidget*, const FindingFix& fix) { fixes << fix; };
    TfrmGeraArquivoTXT commands(dm, services);
    commands.show();
    childOf<QComboBox>(commands, "cboMesMORVEX")->setCurrentIndex(2);
    childOf<QLineEdit>(commands, "edEmpresa")->setText(QStringLiteral("1"));
    childOf<QLineEdit>(commands, "edUnidade")->setText(QStringLiteral("201001"));
    childOf<QLineEdit>(commands, "edCaminho")->setText(out);
    auto* verCampos = childOf<QPushButton>(commands, "btnVerCampos");
    auto* corrigir = childOf<QPushButton>(commands, "btnCorrigir");
    // Both commands stay disabled until a run gives rows and findings to select.
    EXPECT_FALSE(verCampos->isEnabled());
    EXPECT_FALSE(corrigir->isEnabled());
    childOf<QPushButton>(commands, "btnGeraArq")->click();

    auto* list = childOf<QTreeWidget>(commands, "lstStatus");
    const auto select = [list](const char* name) {
        list->setCurrentItem(
            list->findItems(QStringLiteral("201001032011") + QString::fromLatin1(name), Qt::MatchExactly).value(0));
    };
    select("Gestor.txt"); // nothing found: no file
    EXPECT_FALSE(verCampos->isEnabled());
    select("AgentePolitico.txt");
    ASSERT_TRUE(verCampos->isEnabled());
    verCampos->click();
    EXPECT_EQ(viewed, QStringList{out + QStringLiteral("201001032011AgentePolitico.txt")});

    // The run's one finding, the agent's invalid CPF, is corrected in the
    // agents register, at that agent.
    auto* grid = childOf<QTableView>(commands, "DBGrid1");
    // Row 0 is the run's only finding.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    ASSERT_TRUE(corrigir->isEnabled());
    EXPECT_EQ(corrigir->toolTip(), QStringLiteral("Abre o Cadastro de Agentes Políticos em 111.111.111-11"));
    corrigir->click();
    ASSERT_EQ(fixes.size(), 1);
    EXPECT_EQ(fixes.at(0).window, FixWindow::AgentesPoliticos);
    EXPECT_EQ(fixes.at(0).key, QStringLiteral("111.111.111-11"));
    // After "Corrigir", focus goes back to the generate button.
    EXPECT_EQ(QApplication::focusWidget(), childOf<QPushButton>(commands, "btnGeraArq"));

    // Each handler reads what the modal window shows and rejects it, so the blocking call returns
    // and the test goes on.
    test::ModalWatchdog watchdog;
    QString agentShown;
    test::whenModal<TFrmAgPolitico>([&agentShown](TFrmAgPolitico* agents) {
        agentShown = agents->findChild<QLineEdit*>(QStringLiteral("edNOME"))->text();
        agents->reject();
    });
    // The real open shows the agents register at the agent with this CPF.
    openFindingFix(dm, &commands, fixes.at(0));
    EXPECT_EQ(agentShown, QStringLiteral("ANA"));

    QString viewerTitle;
    test::whenModal<TFrmVerCampos>([&viewerTitle](TFrmVerCampos* viewer) {
        viewerTitle = viewer->windowTitle();
        viewer->reject();
    });
    showFileFields(dm, &commands, viewed.at(0));
    EXPECT_EQ(viewerTitle, QStringLiteral("Ver Campos - 201001032011AgentePolitico.txt"));

    // Saves a screenshot only when the environment names a folder; otherwise nothing is written.
    if (const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        commands.resize(1000, 700);
        EXPECT_TRUE(commands.grab().save(QDir(folder).filePath(QStringLiteral("corrigir.png"))));
    }

    // A file that cannot be read is said, not shown.
    const int before = static_cast<int>(messages.shown().size());
    showFileFields(dm, &commands, out + QStringLiteral("apagado/201001032011Empenhos.txt"));
    ASSERT_EQ(static_cast<int>(messages.shown().size()), before + 1);
    EXPECT_TRUE(messages.shown().back().text.contains(QStringLiteral("apagado/201001032011Empenhos.txt")));
}

TEST_F(ExportWindowTest, RefusedChoiceGetsTheFocus)
{
    // The window is activated so the focus moves made by the refused runs can be seen through
    // focusWidget.
    window.activateWindow();
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* control;
    } cases[] = {
        {"no month", [this] { child<QComboBox>("cboMesMORVEX")->setCurrentIndex(-1); }, "cboMesMORVEX"},
        {"entity not a number", [this] { child<QLineEdit>("edEmpresa")->setText(QStringLiteral("1a")); }, "edEmpresa"},
        {"unit leaving the folder", [this] { child<QLineEdit>("edUnidade")->setText(QStringLiteral("../ESCAPE")); },
         "edUnidade"},
        {"folder without separator", [this] { child<QLineEdit>("edCaminho")->setText(db.folder() + QStringLiteral("saida")); },
         "edCaminho"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseMarch();
        c.spoil();
        // Focus starts on the button, so a focus change can only come from the window refusing the
        // choice.
        child<QPushButton>("btnGeraArq")->setFocus();
        child<QPushButton>("btnGeraArq")->click();
        EXPECT_EQ(window.focusWidget(), child<QWidget>(c.control));
    }
    // None of the refused runs wrote a file.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
}

// While a file is written the upper bar counts its records; the wait window
// stands over the chart of accounts only when the chart is exported.
TEST_F(ExportWindowTest, ProgressCountsRecordsAndTheChartWaitsOnlyWhenExported)
{
    auto* list = child<QTreeWidget>("lstStatus");
    auto* part = child<QProgressBar>("GParte");
    // Looks at every top-level widget by class name for a visible wait window.
    const auto waitWindowShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("kvbzu::Tfrmaguarde") && w->isVisible())
                return true;
        return false;
    };
    // Two runs: the chart left out, then exported.
    for (const bool chart : {false, true}) {
        SCOPED_TRACE(chart ? "chart exported" : "chart not exported");
        chooseMarch();
        child<QCheckBox>("chElenco")->setChecked(chart);
        QString agentsProgress;
        bool agentsRowInView = false;
        bool waitedOverTheChart = false;
        const QMetaObject::Connection finished =
            QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list, [&] {
                // dataChanged fires as rows are updated; only the agents row, once column 1 is
                // filled, is its finished moment.
                QTreeWidgetItem* last = list->topLevelItem(list->topLevelItemCount() - 1);
                if (last->text(0).endsWith(u"AgentePolitico.txt") && !last->text(1).isEmpty()) {
                    agentsProgress = part->text();
                    // The log panel opened with the file's finding; the row stays in view.
                    agentsRowInView = list->viewport()->rect().contains(list->visualItemRect(last));
                }
            });
        const QMetaObject::Connection added =
            QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [&](const QModelIndex&, int row) {
                if (row == 6) // file 7 starts: file 6 is behind
                    waitedOverTheChart = waitWindowShown();
            });
        child<QPushButton>("btnGeraArq")->click();
        // The lambdas capture this iteration's locals by reference, so they must be disconnected
        // before those locals go out of scope and the next run emits again.
        QObject::disconnect(finished);
        QObject::disconnect(added);
        EXPECT_EQ(agentsProgress, QStringLiteral("1 registro"));
        EXPECT_TRUE(agentsRowInView);
        EXPECT_EQ(waitedOverTheChart, chart);
        // After each run the wait window is gone and the record bar is back at 0.
        EXPECT_FALSE(waitWindowShown());
        EXPECT_EQ(part->value(), 0);
    }
}

} // namespace
