/*
 * Tests that checkManagersStructure leaves the managers table alone when it is empty or when every
 * row has a unit. When a row lacks a unit, the check must empty the table, show one structure
 * message and return true. Each fixture owns a test database, a recorder that collects the
 * messages that would have been shown, and a Tdm built over both. SetUp inserts one political
 * agent before any manager row. The last test drives the main window: the export button, with a
 * unit-less row present, must open the managers register on an already emptied table before the
 * export window opens.
 */
#include "app/ManagersStructureCheck.h"
#include "shell/windows/MostraComFundo.h"
#include "app/windows/ProgramStart.h"
#include "db/Tdm.h"
#include "app/ModalDriver.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMdiArea>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The \r breaks are part of the expected text, because each recorded message is compared whole
// with EXPECT_EQ.
const UserMessage kStructureMessage{
    QStringLiteral("KVB-ZU"), MessageIcon::None,
    QStringLiteral("Foi Necessário mudar a Estrutura do Arquivo de Gestores,\r"
                   "agora os Gestores são cadastros como os Ordenadores de despesa\r"
                   "por Período e por Unidade Orçamentária, Portanto será necessário refazer esse Cadastro!")};

int managers(test::TestDatabase& fixture)
{
    QSqlQuery q = fixture.sql(QStringLiteral("SELECT COUNT(*) FROM KVBZU_GESTOR"));
    // Gives -1 when the query yields no row, so a failed count can never pass for an empty table.
    return q.next() ? q.value(0).toInt() : -1;
}

class ManagersStructureCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, 'ANA')"));
    }
    void addManager(const QString& unit)
    {
        // The unit goes into the statement unquoted, so callers pass it already quoted or as NULL.
        fixture.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, %1, '2012-01-01')")
                        .arg(unit));
    }

    test::TestDatabase fixture;
    test::RecordingMessageService messages;
    // Declared after fixture and messages, since members are built in declaration order and dm
    // needs both.
    Tdm dm{fixture.installation(), messages, [] {}};
};

TEST_F(ManagersStructureCheckTest, EmptyTableOrRowsWithUnitAreLeftAlone)
{
    EXPECT_FALSE(checkManagersStructure(dm));
    addManager(QStringLiteral("'02001'"));
    addManager(QStringLiteral("'02002'"));
    EXPECT_FALSE(checkManagersStructure(dm));
    EXPECT_EQ(managers(fixture), 2);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ManagersStructureCheckTest, ARowWithoutUnitEmptiesTheWholeTable)
{
    // Both NULL and an empty string count as no unit. The two passes share one fixture, so the
    // recorder is cleared each time, and the table starts empty again because the previous pass
    // deleted every row.
    for (const QString& unit : {QStringLiteral("NULL"), QStringLiteral("''")}) {
        SCOPED_TRACE(unit.toStdString());
        messages.clear();
        addManager(QStringLiteral("'02001'"));
        addManager(unit);
        EXPECT_TRUE(checkManagersStructure(dm));
        EXPECT_EQ(managers(fixture), 0);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0], kStructureMessage);
    }
}

TEST_F(ManagersStructureCheckTest, GerarArquivosRegistersTheManagersAgainBeforeTheExport)
{
    // If a modal window stays open, the watchdog fails the test and rejects it, so the blocking
    // click below cannot hang.
    test::ModalWatchdog watchdog;
    addManager(QStringLiteral("NULL"));
    const auto window = createMainWindow(dm, QStringLiteral("ana"));
    QStringList steps;
    // Stub factories log the order in which the register and the export window are created.
    window->connectDialog(MainDialog::Gestores, [&](QWidget* parent) {
        steps.append(QStringLiteral("gestores"));
        return new QDialog(parent);
    });
    window->connectChildWindow(MainChildWindow::GeraArquivos, [&] {
        steps.append(QStringLiteral("exportacao"));
        return new QWidget;
    });
    window->show();
    // Registered before the click, because the click blocks inside the modal loop. Counting the
    // rows while the register is open shows the rows were deleted before it appeared.
    test::whenModal<QDialog>([&](QDialog* managersRegister) {
        steps.append(QStringLiteral("managers register shown, table holds %1").arg(managers(fixture)));
        managersRegister->accept();
    });
    window->findChild<QAbstractButton*>(QStringLiteral("btnGerarArquivos"))->click();

    EXPECT_EQ(steps, (QStringList{QStringLiteral("gestores"), QStringLiteral("managers register shown, table holds 0"),
                                  QStringLiteral("exportacao")}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0], kStructureMessage);
    // Only the export window remains as a subwindow, and every backdrop has been released.
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(backdropsInUse(), 0);
}

} // namespace
