/*
 * Checks that the main menu opens each register window and, on request, saves pictures of every
 * register and search window. Each menu check arms a modal handler before triggering the action,
 * because the triggered window runs its own modal loop. The handler verifies the caption and
 * presses btnVoltar to close the window. The picture test fills the fixture's database with sample
 * agents, units, authorizers, managers, statistics and entities. It then shows each window in
 * turn, puts it in a telling state and grabs it.
 */
#include "app/windows/ProgramStart.h"
#include "registers/RegisterFixture.h"
#include "registers/windows/TFrmAgPolitico.h"
#include "registers/windows/TFrmAgPoliticoGestorUnidade.h"
#include "registers/windows/TFrmAgPoliticoOrdenador.h"
#include "registers/windows/TFrmEstatisticas.h"
#include "registers/windows/TFrmPesqAgentePublico.h"
#include "registers/windows/TFrmPesqUnidadeOrc.h"
#include "registers/windows/TFrmPesquisaEmpresa.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kvbzu;

namespace {

using RegisterWindowsTest = test::RegisterFixture;

// Arms a handler for a modal window of type W. It must be armed before the window opens, since
// opening blocks until the handler closes it. The template keyword is needed because window has a
// dependent type.
template <class W> void closeWhenShown(const QString& caption)
{
    test::whenModal<W>([caption](W* window) {
        EXPECT_EQ(window->windowTitle(), caption);
        window->template findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click();
    });
}

TEST_F(RegisterWindowsTest, MainMenuOpensEachRegister)
{
    // A managers row of the old layout: the managers entry clears the table first.
    db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (1, 'ANA')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG) VALUES (1, 1)"));
    const auto mainWindow = createMainWindow(dm, QStringLiteral("ana"));
    mainWindow->show();
    // Fails the test if the action is missing or disabled, then runs it, so the next check runs
    // with the window already closed by its handler.
    const auto trigger = [&](const char* action) {
        auto* entry = mainWindow->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled()) << action;
        entry->trigger();
    };

    closeWhenShown<TFrmAgPolitico>(QStringLiteral("Cadastro de Agente Político"));
    trigger("actAgentesPoliticos");
    closeWhenShown<TFrmAgPoliticoOrdenador>(QStringLiteral("Cadastro de Ordenador de Despesa"));
    trigger("actOrdenadores");
    closeWhenShown<TFrmEstatisticas>(QStringLiteral("Cadastro das Estatísticas do Município"));
    trigger("actEstatisticas");
    // Opening the first three registers shows no message at all.
    EXPECT_TRUE(messages.shown().empty());

    // The expected caption ends with a space, and the comparison is exact.
    closeWhenShown<TFrmAgPoliticoGestorUnidade>(QStringLiteral("Cadastro de Gestores por Unidade Orçamentária "));
    trigger("actGestores");
    // Only the managers entry reports the structure change, and only once. It also leaves
    // KVBZU_GESTOR empty, so the old-layout row inserted at the start is gone.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Foi Necessário mudar a Estrutura")));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM KVBZU_GESTOR")), QStringLiteral("0"));
}

// KVBZU_SCREENSHOT_DIR=<folder> saves a picture of each register window and
// search dialog over sample rows, for looking at the layouts.
TEST_F(RegisterWindowsTest, Screenshots)
{
    // Without the variable the test is skipped, so ordinary runs write no files.
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    insertAgent(1, QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("1"), QStringLiteral("529.982.247-25"));
    insertAgent(2, QStringLiteral("MARIA D'ÁVILA SOUZA"), QStringLiteral("2"), QStringLiteral("111.444.777-35"));
    insertAgent(3, QStringLiteral("PEDRO ALVES"), QStringLiteral("4"));
    insertUnit(QStringLiteral("0020010"), QStringLiteral("GABINETE DO PREFEITO"));
    insertUnit(QStringLiteral("0020020"), QStringLiteral("SECRETARIA DE ADMINISTRAÇÃO"));
    insertUnit(QStringLiteral("0020030"), QStringLiteral("SECRETARIA DE SAÚDE"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES "
                          "(0, 1, '02001', '2012-01-01', '2012-12-31')"));
    // The second authorizer has no DTFIM, which gives the layout a row with an open end date.
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES "
                          "(0, 2, '02002', '2012-01-01')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES "
                          "(0, 3, '02003', '2012-02-01')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01, CAMPO_02, CAMPO_12, CAMPO_21) "
                          "VALUES ('01/2012', 120, 340, 15, 8)"));
    db.sql(
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 12345)"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CÂMARA MUNICIPAL', NULL)"));

    // Lets pending events such as layouts and repaints run before the grab. The image is saved as
    // register-<name>.png in the chosen folder, and the save must succeed.
    const auto save = [&folder](QWidget& window, const QString& name) {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("register-%1.png").arg(name))));
    };

    TFrmAgPolitico agents(dm);
    showActive(agents);
    // Last then previous leaves the middle of the three agents on screen.
    agents.findChild<QPushButton*>(QStringLiteral("btnUltimo"))->click();
    agents.findChild<QPushButton*>(QStringLiteral("btnAnterior"))->click();
    save(agents, QStringLiteral("agentes-cadastro"));
    // Index 1 is the list tab.
    agents.findChild<QTabWidget*>()->setCurrentIndex(1);
    save(agents, QStringLiteral("agentes-lista"));
    agents.close();

    TFrmAgPoliticoOrdenador authorizers(dm);
    showActive(authorizers);
    authorizers.findChild<QPushButton*>(QStringLiteral("btnPrimeiro"))->click();
    save(authorizers, QStringLiteral("ordenadores"));
    authorizers.close();

    TFrmAgPoliticoGestorUnidade managers(dm);
    showActive(managers);
    // Insert mode shows the editing look of the managers window.
    managers.findChild<QPushButton*>(QStringLiteral("btnInserir"))->click();
    save(managers, QStringLiteral("gestores-edicao"));
    managers.close();

    TFrmEstatisticas statistics(dm);
    showActive(statistics);
    statistics.findChild<QComboBox*>(QStringLiteral("cboReferencia"))->setCurrentIndex(0);
    save(statistics, QStringLiteral("estatisticas"));
    // Cancelling the reference chosen above, then pressing Duplicar, pictures the duplicate view.
    statistics.findChild<QPushButton*>(QStringLiteral("btncancelar"))->click();
    statistics.findChild<QPushButton*>(QStringLiteral("btnDuplicar"))->click();
    save(statistics, QStringLiteral("estatisticas-duplicar"));
    statistics.close();

    TFrmPesqAgentePublico agentSearch(dm);
    showActive(agentSearch);
    // An empty search with the default starts-with option lists every agent for the picture.
    agentSearch.findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
    save(agentSearch, QStringLiteral("pesquisa-agentes"));
    agentSearch.close();

    TFrmPesqUnidadeOrc unitSearch(dm);
    showActive(unitSearch);
    unitSearch.findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
    save(unitSearch, QStringLiteral("pesquisa-unidades"));
    unitSearch.close();

    TFrmPesquisaEmpresa entitySearch(dm);
    showActive(entitySearch);
    // The entity search is saved as opened, with no search, since it lists its rows on its own.
    save(entitySearch, QStringLiteral("pesquisa-empresas"));
    entitySearch.close();
}

} // namespace
