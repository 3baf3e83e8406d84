/*
 * Checks that every window of the program fits a 1024 x 700 screen, using the WindowFit helpers.
 * Each test opens windows: the main window, its MDI work windows, every menu dialog, a question
 * box with custom buttons, and a list of secondary windows. Each one is handed to
 * expectFitsScreen. That check requires the frame to lie within the screen's available geometry
 * and no control to be cut off or caption to be low in contrast. The fixture shares a test
 * database, a recording message service and a Tdm built on them. Modal dialogs are checked from
 * whenModal callbacks registered before the action that opens them.
 */
#include "annexes/FinancialStatement.h"
#include "annexes/windows/TFAnexo_II_Novo.h"
#include "annexes/windows/TFrmPesqDestino.h"
#include "annexes/windows/TFrmpesqconta.h"
#include "annexes/windows/TfrmAnexo_I_Novo.h"
#include "app/ModalDriver.h"
#include "app/windows/PackageInformationWindow.h"
#include "app/windows/ProgramStart.h"
#include "audit/windows/TfrmConferenciaMes.h"
#include "shell/windows/DialogMessageService.h"
#include "shell/windows/TFrmHelp.h"
#include "shell/windows/TfrmCosulta.h"
#include "shell/windows/TfrmOpenDiretorio.h"
#include "shell/windows/Tfrmaguarde.h"
#include "db/Tdm.h"
#include "export/windows/TfrmDiferencaRegistros.h"
#include "export/windows/TfrmHistoricoGeracoes.h"
#include "fit/WindowFit.h"
#include "mappings/windows/TFLista.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "registers/windows/TFrmPesqAgentePublico.h"
#include "registers/windows/TFrmPesqUnidadeOrc.h"
#include "registers/windows/TFrmPesquisaEmpresa.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kvbzu;

namespace {

void settle()
{
    // One pass of processEvents can post further events, such as layout and resize events, so
    // several passes let the window settle before it is measured.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every window of the program on a 1024 x 700 screen: nothing beyond the
// screen, no control or caption cut off, every caption legible against what
// it is painted on.
class WindowsFitTest : public ::testing::Test {
protected:
    // The test only makes sense on a screen of exactly this size, so it fails at once elsewhere.
    void SetUp() override { ASSERT_EQ(screen.size(), QSize(1024, 700)) << "tela de teste diferente de 1024x700"; }

    void expectFitsScreen(QWidget& window)
    {
        // frameGeometry includes the window-manager frame, so the title bar must fit as well.
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << window.objectName().toStdString() << " ocupa " << rectText(window.frameGeometry()).toStdString();
        EXPECT_EQ(test::cutOffControls(window), QStringList()) << window.objectName().toStdString();
        EXPECT_EQ(test::lowContrastCaptions(window), QStringList()) << window.objectName().toStdString();
        // KVBZU_SCREENSHOT_DIR=<folder> saves a picture of each window as a
        // 1024 x 700 screen shows it.
        if (const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR"); !folder.isEmpty()) {
            const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                                : window.objectName();
            // The file name keeps only the part of the name after its last colon and drops the
            // kvbzu__ prefix.
            window.grab().save(QDir(folder).filePath(QStringLiteral("tela-%1.png").arg(name.section(u':', -1).remove(QStringLiteral("kvbzu__")))));
        }
    }

    test::ModalWatchdog watchdog{30000};
    test::TestDatabase db;
    test::RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};
    QString account; // the bank account search's last choice
    // availableGeometry leaves out the areas that taskbars and docks reserve.
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
};

TEST_F(WindowsFitTest, MainWindowTakesTheScreenEvenWithoutAWindowManager)
{
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    // Before it is shown no window manager has maximized it: it sized itself.
    EXPECT_EQ(window->geometry(), screen);
    window->show();
    settle();
    EXPECT_TRUE(window->isMaximized());
    expectFitsScreen(*window);
}

TEST_F(WindowsFitTest, EveryWorkWindowFitsTheMainWindow)
{
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    window->show();
    settle();
    for (const char* name : {"btnGerarArquivos", "btnAnexos"}) {
        SCOPED_TRACE(name);
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        if (!button->isEnabled())
            continue; // its window has not joined the program yet
        button->click();
        settle();
        // The button has just opened its work window, so it is the MDI area's current subwindow.
        const QMdiSubWindow* child = window->mdiArea()->currentSubWindow();
        ASSERT_NE(child, nullptr);
        // The child must fit the MDI viewport, not just the screen.
        EXPECT_TRUE(window->mdiArea()->viewport()->rect().contains(child->geometry()))
            << rectText(child->geometry()).toStdString() << " no quadro de "
            << rectText(window->mdiArea()->viewport()->rect()).toStdString();
        expectFitsScreen(*window);
        // KVBZU_SCREENSHOT_DIR=<folder> saves a picture of each, for looking at the layouts.
        if (const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR"); !folder.isEmpty())
            window->grab().save(QDir(folder).filePath(QStringLiteral("fit-%1.png").arg(QString::fromLatin1(name))));
    }
}

TEST_F(WindowsFitTest, EveryMenuWindowFitsTheScreen)
{
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    window->show();
    settle();
    int opened = 0;
    for (QAction* menu : window->menuBar()->actions()) {
        // Only the entries of each top-level menu are tried; submenus inside them are not walked.
        for (QAction* entry : menu->menu()->actions()) {
            // The duplicate-supplier entry starts another program.
            if (entry->isSeparator() || !entry->isEnabled()
                || entry->objectName() == u"actCadastrosDuplicados")
                continue;
            SCOPED_TRACE(entry->text().toStdString());
            bool shown = false;
            // The callback is registered before trigger because trigger blocks inside the dialog's
            // modal loop. The callback checks the dialog while it is up, then rejects it so
            // trigger returns.
            test::whenModal<QDialog>([&](QDialog* dialog) {
                settle();
                shown = true;
                expectFitsScreen(*dialog);
                dialog->reject();
            });
            entry->trigger();
            settle();
            // A menu entry that opened no dialog fails here instead of passing unchecked.
            EXPECT_TRUE(shown);
            ++opened;
        }
    }
    // Guards against a menu bar whose entries were all skipped or disabled.
    EXPECT_GT(opened, 0);
}

TEST_F(WindowsFitTest, QuestionsWithTheirOwnButtonsShowWholeCaptions)
{
    DialogMessageService dialogs;
    bool shown = false;
    test::whenModal<QMessageBox>([&](QMessageBox* box) {
        settle();
        shown = true;
        expectFitsScreen(*box);
        box->reject();
    });
    // The custom Paga and Empenhada captions must fit their buttons whole.
    askWithButtons(dialogs, expenditureBasisQuestion(), kPagaButton, kEmpenhadaButton);
    EXPECT_TRUE(shown);
}

TEST_F(WindowsFitTest, SecondaryWindowsFitTheScreen)
{
    // Each window is made by a factory, so it is built only when its turn comes and after the
    // fixture is ready.
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"TFrmHelp", [] { return new TFrmHelp; }},
        {"Tfrmaguarde", [] { return new Tfrmaguarde; }},
        {"PackageInformationWindow", [] { return new PackageInformationWindow; }},
        {"TfrmOpenDiretorio", [this] { return new TfrmOpenDiretorio(messages); }},
        {"TfrmCosulta",
         [this] {
             auto* lookup = new TfrmCosulta(dm);
             lookup->setStatement(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA"));
             return lookup;
         }},
        {"TFLista", [this] { return new TFLista(db.installation(), messages); }},
        {"TFrmPesquisaEmpresa", [this] { return new TFrmPesquisaEmpresa(dm); }},
        {"TFrmPesqAgentePublico", [this] { return new TFrmPesqAgentePublico(dm); }},
        {"TFrmPesqUnidadeOrc", [this] { return new TFrmPesqUnidadeOrc(dm); }},
        {"TFrmPesquisaVinculo", [this] { return new TFrmPesquisaVinculo(dm); }},
        {"TfrmAnexo_I_Novo", [this] { return new TfrmAnexo_I_Novo(dm, QStringLiteral("00"), account, {}); }},
        {"TFrmpesqconta", [this] { return new TFrmpesqconta(dm, QStringLiteral("00"), account); }},
        {"TFAnexo_II_Novo",
         [this] { return new TFAnexo_II_Novo(dm, AnnexSelection::forMonth(3, db.year()), {}); }},
        {"TFrmPesqDestino", [this] { return new TFrmPesqDestino(dm); }},
        {"TfrmHistoricoGeracoes",
         [this] { return new TfrmHistoricoGeracoes(RunHistory::of(db.installation()), messages, {}); }},
        {"TfrmDiferencaRegistros", [] { return new TfrmDiferencaRegistros(RunComparison(), FileComparison{41}); }},
        {"TfrmConferenciaMes", [] { return new TfrmConferenciaMes(AuditReport(), {}); }},
    };
    for (const auto& [name, create] : windows) {
        SCOPED_TRACE(name);
        // unique_ptr deletes each window after it is checked and closed, so only one secondary
        // window exists at a time.
        const std::unique_ptr<QWidget> window(create());
        window->show();
        settle();
        expectFitsScreen(*window);
        window->close();
    }
}

} // namespace
