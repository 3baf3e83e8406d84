/*
 * Tests the two agent-and-budget-unit registers, the ordenador one and the gestor one, through one
 * parameterised fixture. Both windows are AgentUnitRegisterWindow, and reg() gives the table,
 * caption and texts for the current kind, so the same assertions apply to both. RegisterFixture
 * supplies the database, the messages and the type, press and child helpers. SetUp stores agent 7,
 * twelve budget units and one unit of power 99. The tests type into fields, click buttons, drive
 * the search dialogs with whenModal, and then read the register table back.
 */
#include "registers/AgentUnitRegister.h"
#include "shell/windows/MostraComFundo.h"
#include "registers/RegisterFixture.h"
#include "registers/windows/DateFieldEdit.h"
#include "registers/windows/TFrmAgPoliticoGestorUnidade.h"
#include "registers/windows/TFrmAgPoliticoOrdenador.h"
#include "registers/windows/TFrmPesqAgentePublico.h"
#include "registers/windows/TFrmPesqUnidadeOrc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace kvbzu;

namespace {

// GetParam chooses the register. Each test runs once for Ordenador and once for Gestor.
class AgentUnitRegisterTest : public test::RegisterFixture, public ::testing::WithParamInterface<AgentUnitKind> {
protected:
    void SetUp() override
    {
        // Agent 7 is the only agent. Tests that type "7" find it, and tests that type "99" find
        // nothing.
        insertAgent(7, QStringLiteral("ANA D'ÁVILA"), QStringLiteral("1"), QStringLiteral("529.982.247-25"));
        // Twelve budget units, inserted out of order, and one of power 99 that is no budget unit.
        for (int unit = 12; unit >= 1; --unit)
            insertUnit(QStringLiteral("0%1").arg(QStringLiteral("001%1").arg(unit, 2, 10, QLatin1Char('0'))) + u'0',
                       QStringLiteral("UNIDADE %1").arg(unit));
        // The third argument sets power 99. The all-units test expects 12 rows, so this unit is
        // left out.
        insertUnit(QStringLiteral("0999990"), QStringLiteral("CAMARA"), 99);
    }

    // Looks up the table name, caption and message texts for the current parameter.
    const AgentUnitRegister& reg() const { return agentUnitRegister(GetParam()); }

    void open()
    {
        // Builds the window for the current kind; assigning the pointer destroys any earlier
        // window.
        if (GetParam() == AgentUnitKind::Ordenador)
            window = std::make_unique<TFrmAgPoliticoOrdenador>(dm);
        else
            window = std::make_unique<TFrmAgPoliticoGestorUnidade>(dm);
        showActive(*window);
    }
    QPushButton* button(const char* name) { return child<QPushButton>(*window, name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(*window, name); }
    QString shown(const char* label) { return child<QLabel>(*window, label)->text(); }
    QString table(const QString& columns, const QString& order = QStringLiteral("CODIGO"))
    {
        // rows() joins the results with commas, as the expected strings show. ORDER BY CODIGO
        // lists the records in the order they were stored.
        return rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns, reg().table, order));
    }
    // Agent 7 typed into a new record, with its start date.
    void typeNewAssignment(const QString& start, const QString& end = QString())
    {
        // Return after the agent code moves to the unit field. The second Return leaves the unit
        // empty and goes to the start date, and the third goes to the end date.
        button("btnInserir")->click();
        type(QStringLiteral("7"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        type(start);
        press(Qt::Key_Return);
        type(end);
    }

    std::unique_ptr<AgentUnitRegisterWindow> window;
};

TEST_P(AgentUnitRegisterTest, TypedCodesAreLookedUpWhenLeavingTheirFields)
{
    open();
    EXPECT_EQ(window->windowTitle(), reg().caption);
    // A new record puts focus on the agent code first.
    button("btnInserir")->click();
    EXPECT_EQ(QApplication::focusWidget(), edit("edCODIGO_AG"));
    type(QStringLiteral("7"));
    press(Qt::Key_Return);
    EXPECT_EQ(shown("lblNOME"), QStringLiteral("ANA D'ÁVILA"));
    EXPECT_EQ(shown("lblCPF"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(QApplication::focusWidget(), edit("edUNIDADE"));
    type(QStringLiteral("001"));
    // Leaving the unit field with Down looks the unit up. The typed "001" then shows as "00101",
    // named "UNIDADE 1".
    press(Qt::Key_Down);
    // Focus lands on the inner line edit of the edDTINI date field, so the check uses its parent's
    // name.
    EXPECT_EQ(QApplication::focusWidget()->parentWidget()->objectName(), QStringLiteral("edDTINI"));
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00101"));
    EXPECT_EQ(shown("lblNOME_UNIDADE"), QStringLiteral("UNIDADE 1"));
    type(QStringLiteral("01022012"));
    button("btnOK")->click();

    EXPECT_TRUE(messages.shown().empty()) << shownTexts().join(u'|').toStdString();
    // COALESCE turns a null DTFIM into "nulo", so an end date that was not stored shows up in the
    // joined text. The date typed as 01022012 is stored as 2012-02-01.
    EXPECT_EQ(table(QStringLiteral("CODIGO_AG || ':' || UNIDADE || ':' || DTINI || ':' || COALESCE(DTFIM, 'nulo')")),
              QStringLiteral("7:00101:2012-02-01:nulo"));
    ASSERT_EQ(window->list().recordCount(), 1);
    EXPECT_EQ(window->list().value(QStringLiteral("NOME_UNIDADE")).toString(), QStringLiteral("UNIDADE 1"));
    // After OK the record is no longer being edited, so the agent field is disabled.
    EXPECT_FALSE(edit("edCODIGO_AG")->isEnabled());

    // Codes that find nothing empty their fields and say so.
    button("btnAlterar")->click();
    edit("edCODIGO_AG")->selectAll();
    type(QStringLiteral("99"));
    press(Qt::Key_Return);
    edit("edUNIDADE")->selectAll();
    type(QStringLiteral("9"));
    // Up, like Return and Down, leaves the field and runs the lookup. Each failed lookup adds its
    // own message.
    press(Qt::Key_Up);
    EXPECT_EQ(shownTexts(),
              (QStringList{QStringLiteral("Código do Agente Político não Encontrada!"),
                           QStringLiteral("Unidade Orçamentária não Encontrada!")}));
    for (const char* emptied : {"lblNOME", "lblCPF", "lblNOME_UNIDADE"})
        EXPECT_TRUE(shown(emptied).isEmpty()) << emptied;
    EXPECT_TRUE(edit("edCODIGO_AG")->text().isEmpty());
    EXPECT_TRUE(edit("edUNIDADE")->text().isEmpty());
}

TEST_P(AgentUnitRegisterTest, AllUnitsGivesOneRowPerUnitInUnitOrder)
{
    open();
    typeNewAssignment(QStringLiteral("01012012"), QStringLiteral("31122012"));
    // The answer is queued before the click because the question is asked during the click.
    messages.answerNext(MessageAnswer::Yes);
    button("btnTodasUnidades")->click();

    ASSERT_EQ(messages.shown().size(), 2u) << shownTexts().join(u'|').toStdString();
    EXPECT_EQ(messages.shown()[0],
              (UserMessage{kApplicationTitle, MessageIcon::Question, reg().allUnitsQuestion, MessageButtons::YesNo}));
    EXPECT_EQ(messages.shown()[1].text, reg().allUnitsSuccess);
    QStringList expected;
    for (int unit = 1; unit <= 12; ++unit)
        expected << QStringLiteral("001%1:7:2012-01-01:2012-12-31").arg(unit, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(table(QStringLiteral("UNIDADE || ':' || CODIGO_AG || ':' || DTINI || ':' || DTFIM")),
              expected.join(u','));
    EXPECT_EQ(window->list().recordCount(), 12);
    EXPECT_TRUE(button("btnInserir")->isEnabled());
    // The edit ends after the batch, so Inserir is available again and TodasUnidades is not.
    EXPECT_FALSE(button("btnTodasUnidades")->isEnabled());
}

TEST_P(AgentUnitRegisterTest, AllUnitsNeedsAgentStartDateAndYes)
{
    open();
    button("btnInserir")->click();
    // Each click tests one more precondition: no agent, then no start date, then a question left
    // unanswered, which counts as No.
    button("btnTodasUnidades")->click();
    edit("edCODIGO_AG")->setFocus();
    type(QStringLiteral("7"));
    press(Qt::Key_Return);
    button("btnTodasUnidades")->click();
    child<QWidget>(*window, "edDTINI")->setFocus();
    type(QStringLiteral("01012012"));
    button("btnTodasUnidades")->click(); // answered No
    EXPECT_EQ(
        shownTexts(),
        (QStringList{QStringLiteral("Selecione um Agente Político Antes de Continuar!, Operação Cancelada."),
                     QStringLiteral("Data Inicial não pode Ser Vázia!, Operação Cancelada."), reg().allUnitsQuestion}));
    // Ordering by the constant 1 makes the query return the single count.
    EXPECT_EQ(table(QStringLiteral("COUNT(*)"), QStringLiteral("1")), QStringLiteral("0"));
    // The checks that failed did not close the edit, so OK stays enabled.
    EXPECT_TRUE(button("btnOK")->isEnabled());

    // A start date typed halfway is said to be no date, and the edit stays open.
    messages.clear();
    child<QWidget>(*window, "edDTINI")->setFocus();
    // selectAll makes the typed "0101" replace the whole date, leaving a date typed only halfway.
    child<DateFieldEdit>(*window, "edDTINI")->lineEdit()->selectAll();
    type(QStringLiteral("0101"));
    button("btnOK")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro"));
    EXPECT_TRUE(button("btnOK")->isEnabled());
    EXPECT_EQ(table(QStringLiteral("COUNT(*)"), QStringLiteral("1")), QStringLiteral("0"));
}

TEST_P(AgentUnitRegisterTest, AllUnitsWhileChangingKeepsTheChangedRowsCode)
{
    // Stores one assignment, CODIGO 100 with unit 00105, which becomes the record being changed.
    db.sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (100, 7, '00105', '2011-01-01')")
               .arg(reg().table));
    open();
    button("btnPrimeiro")->click();
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00105"));
    button("btnAlterar")->click();
    messages.answerNext(MessageAnswer::Yes);
    button("btnTodasUnidades")->click();
    EXPECT_EQ(table(QStringLiteral("COUNT(*)"), QStringLiteral("1")), QStringLiteral("12"));
    // The changed record keeps its code and start date and takes the first unit, 00101. The other
    // eleven units become new rows, giving 12 in total.
    EXPECT_EQ(rows(QStringLiteral("SELECT UNIDADE || ':' || DTINI FROM %1 WHERE CODIGO = 100").arg(reg().table)),
              QStringLiteral("00101:2011-01-01"));
    EXPECT_EQ(table(QStringLiteral("UNIDADE"), QStringLiteral("UNIDADE")).count(u','), 11);
}

TEST_P(AgentUnitRegisterTest, SearchDialogsFillTheRecordOrEmptyIt)
{
    open();
    button("btnInserir")->click();
    test::whenModal<TFrmPesqAgentePublico>([](TFrmPesqAgentePublico* dialog) {
        // While the search dialog is open, exactly one backdrop is in use.
        EXPECT_EQ(backdropsInUse(), 1);
        dialog->findChild<QLineEdit*>(QStringLiteral("edTexto"))->setText(QStringLiteral("ana"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    button("btnPesqAgente")->click();
    EXPECT_EQ(edit("edCODIGO_AG")->text(), QStringLiteral("7"));
    EXPECT_EQ(shown("lblNOME"), QStringLiteral("ANA D'ÁVILA"));
    // After a pick, focus goes back to the agent code field.
    EXPECT_EQ(window->focusWidget(), edit("edCODIGO_AG"));

    test::whenModal<TFrmPesqUnidadeOrc>([](TFrmPesqUnidadeOrc* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("edTexto"))->setText(QStringLiteral("unidade 1;2"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    button("btnPesqUnidade")->click();
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00112"));
    EXPECT_EQ(shown("lblNOME_UNIDADE"), QStringLiteral("UNIDADE 12"));

    // Leaving the agent search without choosing empties the agent.
    test::whenModal<TFrmPesqAgentePublico>(
        [](TFrmPesqAgentePublico* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click(); });
    // Leaving the agent search with btnVoltar clears the agent code, name and CPF. The unit picked
    // earlier stays.
    button("btnPesqAgente")->click();
    EXPECT_TRUE(edit("edCODIGO_AG")->text().isEmpty());
    EXPECT_TRUE(shown("lblNOME").isEmpty());
    EXPECT_TRUE(shown("lblCPF").isEmpty());
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00112"));
    EXPECT_TRUE(messages.shown().empty()) << shownTexts().join(u'|').toStdString();
}

TEST_P(AgentUnitRegisterTest, NavigationStaysOnTheLastRow)
{
    // Three assignments for units 00101 to 00103.
    for (int code = 1; code <= 3; ++code)
        db.sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODIGO_AG, UNIDADE) VALUES (0, 7, '0010%2')")
                   .arg(reg().table)
                   .arg(code));
    open();
    button("btnUltimo")->click();
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00103"));
    // Next on the last record stays on 00103 and shows no message.
    button("btnProximo")->click();
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00103"));
    button("btnAnterior")->click();
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00102"));
    EXPECT_TRUE(messages.shown().empty());
}

// "Corrigir" on a finding about a budget unit: the unit's assignment when
// there is one, else a new assignment of that unit waiting for its agent.
TEST_P(AgentUnitRegisterTest, OpensAtTheUnitAFindingNames)
{
    db.sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODIGO_AG, UNIDADE) VALUES (0, 7, '00102')").arg(reg().table));
    db.sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODIGO_AG, UNIDADE) VALUES (0, 7, '00105')").arg(reg().table));
    // Same as open, except that openAtUnit is called before the window is shown.
    const auto openAt = [this](const char* unit) {
        if (GetParam() == AgentUnitKind::Ordenador)
            window = std::make_unique<TFrmAgPoliticoOrdenador>(dm);
        else
            window = std::make_unique<TFrmAgPoliticoGestorUnidade>(dm);
        window->openAtUnit(QString::fromLatin1(unit));
        showActive(*window);
    };
    // Unit 00105 already has an assignment, so that record opens for viewing, not editing, and
    // Inserir stays enabled.
    openAt("00105");
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00105"));
    EXPECT_EQ(shown("lblNOME"), QStringLiteral("ANA D'ÁVILA"));
    EXPECT_TRUE(button("btnInserir")->isEnabled());
    // The window is closed before openAt replaces it.
    window->reject();

    // Unit 00103 has no assignment, so a new record opens with the unit filled in, the agent empty
    // and focused, and OK enabled.
    openAt("00103");
    EXPECT_EQ(edit("edUNIDADE")->text(), QStringLiteral("00103"));
    EXPECT_EQ(shown("lblNOME_UNIDADE"), QStringLiteral("UNIDADE 3"));
    EXPECT_TRUE(edit("edCODIGO_AG")->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), edit("edCODIGO_AG"));
    EXPECT_TRUE(button("btnOK")->isEnabled());
    type(QStringLiteral("7"));
    press(Qt::Key_Return);
    button("btnOK")->click();
    // The new assignment is stored after the two that existed, so it comes last in CODIGO order.
    EXPECT_EQ(table(QStringLiteral("UNIDADE")), QStringLiteral("00102,00105,00103"));
    EXPECT_TRUE(messages.shown().empty()) << shownTexts().join(u'|').toStdString();
}

// The name generator gives readable suffixes to the two instantiations.
INSTANTIATE_TEST_SUITE_P(BothRegisters, AgentUnitRegisterTest,
                         ::testing::Values(AgentUnitKind::Ordenador, AgentUnitKind::Gestor), [](const auto& info) {
                             return info.param == AgentUnitKind::Ordenador ? std::string("Ordenadores")
                                                                           : std::string("Gestores");
                         });

} // namespace
