/*
 * Checks that each mapping command of the main window opens the expected window class as a modal
 * dialog, with exactly one backdrop in use while it is open, and that none shows a message.
 */
#include "app/ModalDriver.h"
#include "shell/windows/MostraComFundo.h"
#include "app/windows/ProgramStart.h"
#include "app/windows/TFrmPrincipalZU2010.h"
#include "mappings/LinkFixture.h"

#include <QAction>
#include <QDialog>

using namespace kvbzu;

namespace {

class MappingMenuTest : public test::LinkFixture {
protected:
    test::ModalWatchdog watchdog;
};

TEST_F(MappingMenuTest, EachCommandOpensItsWindowOverTheBackdrop)
{
    const auto mainWindow = createMainWindow(dm, QStringLiteral("ana"));
    mainWindow->show();
    // Pairs each action's object name with the class name that metaObject reports, including its
    // namespace.
    const struct {
        const char* action;
        const char* window;
    } commands[] = {{"actEntidades", "kvbzu::TFMorveEntidade"},
                    {"actVinculos", "kvbzu::TFrmRelacionarFonte"},
                    {"actElencoContabil", "kvbzu::TfrmContaContabilZU"},
                    {"actContasCorrentes", "kvbzu::TfrmContaCorrenteZU"},
                    {"actInformacoesGerais", "kvbzu::TfrmAcerto"}};
    for (const auto& command : commands) {
        auto* action = mainWindow->findChild<QAction*>(QString::fromLatin1(command.action));
        ASSERT_NE(action, nullptr) << command.action;
        EXPECT_TRUE(action->isEnabled()) << command.action;
        QString shown;
        int backdrops = 0;
        // Runs once the dialog is shown: it records the class and the backdrops in use, then
        // rejects it so that trigger returns.
        test::whenModal<QDialog>([&](QDialog* window) {
            shown = QString::fromLatin1(window->metaObject()->className());
            backdrops = backdropsInUse();
            window->reject();
        });
        action->trigger();
        EXPECT_EQ(shown, QString::fromLatin1(command.window)) << command.action;
        EXPECT_EQ(backdrops, 1) << command.action;
    }
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
