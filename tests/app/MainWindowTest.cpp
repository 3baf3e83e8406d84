/*
 * Tests the main frame window: caption and resolution heading texts, panels filled from the client
 * record when shown, menus and buttons, one work window at a time, and closing by Sair, Escape and
 * termination signals. Windows come from createMainWindow over a Tdm built on an installation and
 * a recording message service. Child windows are supplied through connectChildWindow factories.
 * processDeletes is run before a closed child's QPointer is checked for null. Signal tests call
 * takeTerminationSignals and keep a TerminationSignals object alive for the window under test.
 */
#include "annexes/ResolutionHeading.h"
#include "app/MainWindowTexts.h"
#include "app/windows/ProgramStart.h"
#include "app/TerminationRequests.h"
#include "app/windows/TerminationSignals.h"
#include "db/Tdm.h"
#include "export/ExportFiles.h"
#include "export/RunHistory.h"
#include "export/RunPrerequisites.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/SlowStatement.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

using namespace kvbzu;

namespace {

// Returns the named label's text, or a marker that no panel carries when the label is missing, so
// a missing panel fails an equality check instead of dereferencing null.
QString panel(const QWidget& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<sem painel>");
}

void processDeletes()
{
    // Deferred deletes are delivered explicitly, since processEvents called outside a running
    // event loop does not run them. After this, a QPointer to a widget deleted later reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// In this table only 2010 gets the 905/2009 heading. 2009, 2011, 2012 and an empty year all get
// 1.605/2007.
TEST(MainWindowTextsTest, ResolutionHeadingByFiscalYear)
{
    const ResolutionHeading current{QStringLiteral("Resolução nº 1.605/2007"),
                                    QStringLiteral("Anexos - Resolução nº 1.605/2007")};
    const struct {
        QString year;
        ResolutionHeading heading;
    } cases[] = {
        {QStringLiteral("2010"),
         {QStringLiteral("Resolução nº 905/2009"), QStringLiteral("Anexos - Resolução nº 905/2009")}},
        {QStringLiteral("2009"), current},
        {QStringLiteral("2011"), current},
        {QStringLiteral("2012"), current},
        {QString(), current},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year.toStdString());
        const ResolutionHeading heading = resolutionHeadingFor(c.year);
        EXPECT_EQ(heading.label, c.heading.label);
        EXPECT_EQ(heading.annexes, c.heading.annexes);
    }
}

// The caption carries date and time, but a time of exactly midnight is dropped, leaving three
// spaces before "Versão" either way.
TEST(MainWindowTextsTest, CaptionDatesTheExecutableAndLeavesMidnightOut)
{
    EXPECT_EQ(updatedCaption(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), QStringLiteral("8.0.0.0")),
              QStringLiteral("VORA 8.0 - MODULO KVB-ZU - Atualizado dia 05/03/2024 14:07:09   Versão : 8.0.0.0"));
    EXPECT_EQ(updatedCaption(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QStringLiteral("8.0.1.2")),
              QStringLiteral("VORA 8.0 - MODULO KVB-ZU - Atualizado dia 05/03/2024   Versão : 8.0.1.2"));

    QTemporaryDir dir;
    const QString executable = dir.filePath(QStringLiteral("kvbzu2010"));
    // While the executable file is missing, the caption is the fallback text passed in. Once a
    // file exists there, a dated caption replaces it.
    EXPECT_EQ(mainWindowCaption(executable, QStringLiteral("8.0.0.0"), QStringLiteral("Projeto")),
              QStringLiteral("Projeto"));
    QFile file(executable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(mainWindowCaption(executable, QStringLiteral("8.0.0.0"), QStringLiteral("Projeto"))
                    .startsWith(QStringLiteral("VORA 8.0 - MODULO KVB-ZU - Atualizado dia ")));
}

// Parameterised over 2010 and 2011 so both resolution headings are checked against a fixture of
// that year.
class MainWindowYearTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MainWindowYearTest, ShowReadsTheClientRecordAndChoosesTheHeading)
{
    const QString year = QString::fromLatin1(GetParam());
    test::TestDatabase fixture(year);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    const auto window = createMainWindow(dm, QStringLiteral("design"));
    window->show();

    const ResolutionHeading expected = resolutionHeadingFor(year);
    EXPECT_EQ(panel(*window, "pnlAno"), year);
    EXPECT_EQ(panel(*window, "pnlCliente"), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(panel(*window, "pnlVersao"), QStringLiteral("Versão : 8.0.0.0"));
    EXPECT_EQ(panel(*window, "pnlUsuario"), QStringLiteral("Usuário: design"));
    // Showing also stores the year in dm.MEXER and the heading's annexes text in dm.ResolucaoZU.
    EXPECT_EQ(dm.MEXER, year);
    EXPECT_EQ(dm.ResolucaoZU, expected.annexes);
    const auto* heading = window->findChild<QLabel*>(QStringLiteral("lblResolucao"));
    EXPECT_EQ(heading->text(), expected.label);
    EXPECT_FALSE(heading->isVisible()); // shown by "ANEXOS" only
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tribunal de Contas do Estado - Prestação de Contas Municipal"));
}

INSTANTIATE_TEST_SUITE_P(Years, MainWindowYearTest, ::testing::Values("2010", "2011"));

// The installation has only a year in its ini file and no database, so reading the client record
// fails. The result is two messages, the second an error, and one call to the termination
// callback, while the window stays visible with empty year and client panels.
TEST(MainWindowTest, ClientRecordErrorLeavesTheWindowWithoutYearAndName)
{
    QTemporaryDir dir;
    Installation installation(dir.path());
    installation.voraIni().writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2012"));
    test::RecordingMessageService messages;
    int terminations = 0;
    // Counts calls so the test can show the termination callback runs exactly once.
    Tdm dm(installation, messages, [&] { ++terminations; });
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    window->show();

    EXPECT_EQ(panel(*window, "pnlAno"), QString());
    EXPECT_EQ(panel(*window, "pnlCliente"), QString());
    EXPECT_EQ(panel(*window, "pnlUsuario"), QStringLiteral("Usuário: ana"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(messages.shown()[1].caption, QStringLiteral("KVB-ZU"));
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Error);
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(window->isVisible());
}

// The menu as captions, "-" for a separator, disabled entries marked "(x)".
QStringList menuOf(const QMenu* menu)
{
    // Title first, then one entry per action in order.
    QStringList entries{menu->title()};
    for (const QAction* action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-")
                                             : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (x)")));
    return entries;
}

TEST(MainWindowTest, MenuCaptionsSeparatorsAndUnbuiltEntriesDisabled)
{
    test::RecordingMessageService messages;
    QTemporaryDir dir;
    // An empty temporary installation: the window is never shown, and menus and buttons are
    // checked as built.
    Tdm dm(Installation(dir.path()), messages, [] {});
    const auto window = createMainWindow(dm, QStringLiteral("ana"));

    QList<QStringList> menus;
    for (const QAction* top : window->menuBar()->actions())
        menus.append(menuOf(top->menu()));
    const QList<QStringList> expected{
        {QStringLiteral("   Cadastros Auxiliares"), QStringLiteral("Cadastro de Agentes Políticos"), QStringLiteral("-"),
         QStringLiteral("Cadastro de Ordenadores de Despesas (por Unidade Orçamentária)"),
         QStringLiteral("Cadastro de Gestores (por Unidade Orçamentária)"), QStringLiteral("-"),
         QStringLiteral("Cadastro de Estatísticas do Município por Referência (MES/ANO)")},
        {QStringLiteral("   Relacionamento das Tabelas"),
         QStringLiteral("Relacionamento das Entidades Contábeis (VORA - MORVEX)"), QStringLiteral("-"),
         QStringLiteral("Relacionamento dos Vinculos de Aplicação"), QStringLiteral("-"),
         QStringLiteral("08. Relacionamento Receita Orçamentária"),
         QStringLiteral("09. Relacionamento Receita Extra"), QStringLiteral("10. Relacionamento Despesa Extra")},
        {QStringLiteral("   Utilitários"), QStringLiteral("Acertar Envio do Elenco Contábil"), QStringLiteral("-"),
         QStringLiteral("Acertar Envio das Contas Correntes"), QStringLiteral("-"),
         QStringLiteral("Acerta Cadastros Duplicador  (Fornecedores)"), QStringLiteral("-"),
         QStringLiteral("Acerta Informações Gerais para Importação"), QStringLiteral("-"),
         QStringLiteral("Caminho do Editor de Texto (Bloco de Notas)")},
    };
    // No expected entry carries " (x)", so every listed action is enabled.
    EXPECT_EQ(menus, expected);

    const auto button = [&](const char* name) { return window->findChild<QAbstractButton*>(QString::fromLatin1(name)); };
    EXPECT_TRUE(button("btnGerarArquivos")->isEnabled());
    EXPECT_TRUE(button("btnAnexos")->isEnabled());
    EXPECT_TRUE(button("btnAjuda")->isEnabled());
    EXPECT_EQ(button("btnGerarArquivos")->toolTip(), QStringLiteral("Gerar Arquivos para o MORVEX"));
    EXPECT_EQ(button("btnAnexos")->toolTip(), QStringLiteral("Impressão dos Anexos"));
    EXPECT_EQ(button("btnAjuda")->toolTip(), QStringLiteral("Abrir Arquivo de Ajuda"));
    window->connectChildWindow(MainChildWindow::Anexos, [] { return new QWidget; });
    // Connecting a child factory leaves the button enabled.
    EXPECT_TRUE(button("btnAnexos")->isEnabled());
}

TEST(MainWindowTest, SairClosesTheOpenChildFirstAndThenTheProgram)
{
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    QList<QPointer<QWidget>> opened;
    window->connectChildWindow(MainChildWindow::Anexos, [&] {
        opened.append(new QWidget);
        return opened.last().data();
    });
    window->show();
    auto* anexos = window->findChild<QAbstractButton*>(QStringLiteral("btnAnexos"));
    auto* sair = window->findChild<QAbstractButton*>(QStringLiteral("btnSair"));

    anexos->click();
    anexos->click(); // one child at a time: the first one is closed
    processDeletes();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].isNull());
    ASSERT_FALSE(opened[1].isNull());
    EXPECT_TRUE(opened[1]->isVisible());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblResolucao"))->isVisible());
    // Each child sits in a single MDI subwindow, maximized.
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(window->mdiArea()->subWindowList().first()->isMaximized());

    // With a child open, Sair closes only the child and the frame stays visible.
    sair->click();
    processDeletes();
    EXPECT_TRUE(opened[1].isNull());
    EXPECT_TRUE(window->isVisible());

    // A work window that closes itself leaves the frame without a child.
    anexos->click();
    ASSERT_EQ(opened.size(), 3);
    opened[2]->close();
    processDeletes();
    EXPECT_TRUE(opened[2].isNull());
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());

    // With no child open, Sair closes the frame.
    sair->click();
    EXPECT_FALSE(window->isVisible());
}

TEST(MainWindowTest, EscapeEndsTheProgram)
{
    test::RecordingMessageService messages;
    QTemporaryDir dir;
    Tdm dm(Installation(dir.path()), messages, [] {});
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    window->show();
    // A plain Escape key press, no modifiers, sent straight to the frame.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
}

TEST(MainWindowTest, TerminationSignalsCloseTheWindowsAsSairDoes)
{
    // Signals are taken before any window exists. Each pass then builds a new window and its
    // TerminationSignals over one shared Tdm.
    takeTerminationSignals();
    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        const auto window = createMainWindow(dm, QStringLiteral("ana"));
        QPointer<QWidget> child;
        window->connectChildWindow(MainChildWindow::Anexos, [&] {
            child = new QWidget;
            return child.data();
        });
        const TerminationSignals termination(*window);
        window->show();
        window->findChild<QAbstractButton*>(QStringLiteral("btnAnexos"))->click();
        // The connection is open before the signal arrives.
        ASSERT_TRUE(dm.Conexao().isOpen());

        // The signal arrives while a modal window is open over the frame.
        bool modalEnded = false;
        // The zero-delay timer opens the modal inside the loop that qWaitFor spins. The nested
        // timer raises the signal 50 ms into exec, and modalEnded proves exec returned.
        QTimer::singleShot(0, [&] {
            QDialog modal(window.get());
            QTimer::singleShot(50, [number] { ::kill(::getpid(), number); });
            modal.exec();
            modalEnded = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
        EXPECT_TRUE(modalEnded);
        processDeletes();
        // The child is deleted once deferred deletes run, not merely hidden.
        EXPECT_TRUE(child.isNull());
    }
}

// SIGTERM while the export window writes its files stops the run as
// "Cancelar" does, and the program's windows close once it stopped: the
// history keeps the run as cancelled with the files in the folder.
TEST(MainWindowTest, TerminationSignalDuringAnExportCancelsItAndEnds)
{
    takeTerminationSignals();
    test::TestDatabase fixture{QStringLiteral("2011")};
    // Prerequisites for a March run in 2011, so the export can start.
    test::addMarchRunPrerequisites(fixture, QStringLiteral("111.111.111-11"), QStringLiteral("2011-03-03"));
    // The run stays in the first revenue file until the signal stops it.
    test::makeRevenueLevelsSlow(fixture);
    // Output folder inside the fixture, created before the run writes to it.
    const QString out = fixture.folder() + QStringLiteral("saida/");
    QDir().mkpath(out);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    const TerminationSignals termination(*window);
    window->show();
    window->findChild<QAbstractButton*>(QStringLiteral("btnGerarArquivos"))->click();
    QWidget* exportWindow = window->mdiArea()->currentSubWindow()->widget();
    // Month index 2, company 1, unit 201001 and the output folder are the fields the run reads.
    exportWindow->findChild<QComboBox*>(QStringLiteral("cboMesMORVEX"))->setCurrentIndex(2);
    exportWindow->findChild<QLineEdit*>(QStringLiteral("edEmpresa"))->setText(QStringLiteral("1"));
    exportWindow->findChild<QLineEdit*>(QStringLiteral("edUnidade"))->setText(QStringLiteral("201001"));
    exportWindow->findChild<QLineEdit*>(QStringLiteral("edCaminho"))->setText(out);

    // The signal comes once the run has put files in place.
    auto* list = exportWindow->findChild<QTreeWidget*>(QStringLiteral("lstStatus"));
    // Fires on the first status row only, since SingleShotConnection disconnects after one call.
    // It waits up to 10 s for at least two files in the folder, then signals its own process.
    QObject::connect(
        list->model(), &QAbstractItemModel::rowsInserted, list,
        [&out] {
            QElapsedTimer waited;
            waited.start();
            while (QDir(out).entryList(QDir::Files).size() < 2 && waited.elapsed() < 10000)
                QThread::msleep(5);
            ::kill(::getpid(), SIGTERM);
        },
        Qt::SingleShotConnection);
    // Clicked from a timer so the run starts inside the event loop that qWaitFor spins.
    QTimer::singleShot(0, exportWindow->findChild<QPushButton*>(QStringLiteral("btnGeraArq")), &QPushButton::click);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));

    const QList<RunRecord> runs = RunHistory::of(fixture.installation()).read().runs;
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.at(0).outcome, QStringLiteral("cancelled"));
    // Fewer than kExportFileCount files means the run stopped early. The folder holds exactly the
    // recorded names, both sorted by name.
    EXPECT_LT(runs.at(0).files.size(), kExportFileCount);
    QStringList kept;
    for (const RunFile& file : runs.at(0).files)
        kept << file.name;
    kept.sort();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), kept);
    // The last message shown is the cancellation text.
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Operação Cancelada!!"));
}

// KVBZU_SCREENSHOT=<file.png> saves a picture of the main window over a test
// installation (with the heading shown), for looking at the layout.
TEST(MainWindowTest, Screenshot)
{
    const QString target = qEnvironmentVariable("KVBZU_SCREENSHOT");
    // Skipped unless the variable names a target file.
    if (target.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT not set";
    test::TestDatabase fixture(QStringLiteral("2010"));
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    // A child factory is connected but no child is opened. The heading label is shown by hand
    // below.
    window->connectChildWindow(MainChildWindow::Anexos, [] { return new QWidget; });
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 800);
    window->show();
    window->findChild<QLabel*>(QStringLiteral("lblResolucao"))->show();
    // Twenty rounds of event processing let layout and painting settle before grab.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(target));
}

} // namespace
