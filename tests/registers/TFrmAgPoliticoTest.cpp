/*
 * Drives the political agent register window through its keys, buttons and grid, and checks the
 * rows it writes to KVBZU_AGENTEPOLITICO. The fixture builds one window per test and keeps it in a
 * unique_ptr, usually through open(), or directly when openAtAgent must run before showing. Its
 * helpers find controls by name on each call. The tests cover typing new agents field by field,
 * CPF checks on leaving the field with the keys, and searches by name or code. They also cover
 * navigation, deleting referenced agents, changing and cancelling (including a row removed during
 * an edit), column sorting and opening at a given CPF.
 */
#include "registers/windows/TFrmAgPolitico.h"
#include "registers/RegisterFixture.h"
#include "registers/TypedCode.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace kvbzu;

namespace {

class TFrmAgPoliticoTest : public test::RegisterFixture {
protected:
    // Creates the window over the shared data module and makes it active, so that key presses
    // reach its focused control.
    void open()
    {
        window = std::make_unique<TFrmAgPolitico>(dm);
        showActive(*window);
    }
    QPushButton* button(const char* name) { return child<QPushButton>(*window, name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(*window, name); }
    // The record counter label, shaped like ".: 2 Registros encontrados.".
    QString counter() { return child<QLabel>(*window, "pnMsg")->text(); }
    // Checks the option without clicking it, replaces the search text outright and presses the
    // search button.
    void search(const QString& text, bool byCode)
    {
        child<QRadioButton>(*window, byCode ? "rbCodigo" : "rbDescricao")->setChecked(true);
        edit("edPesquisar")->setText(text);
        button("btnPesquisar")->click();
    }
    // NOME of each row of the window's list dataset, in its current order.
    QString listNames()
    {
        QStringList names;
        ClientDataset& list = window->list();
        for (int row = 0; row < list.recordCount(); ++row)
            names << list.value(row, list.fieldIndex(QStringLiteral("NOME"))).toString();
        return names.join(u',');
    }
    QString shownName() { return edit("edNOME")->text(); }

    std::unique_ptr<TFrmAgPolitico> window;
};

TEST_F(TFrmAgPoliticoTest, TypingTwoAgentsInARowGivesEachItsOwnCode)
{
    open();
    EXPECT_EQ(counter(), QStringLiteral(".: 0 Registros encontrados."));
    const struct {
        QString cpf, nome, uf;
        int typeSteps;
    } agents[] = {{QStringLiteral("529.982.247-25"), QStringLiteral("JOÃO D'ÁVILA"), QStringLiteral("SP"), 4},
                  {QString(), QStringLiteral("ANA; DROP TABLE X"), QStringLiteral("MG"), 5}};
    // The first agent fills every field. The second leaves the CPF empty and puts a semicolon in
    // the name.
    for (const auto& agent : agents) {
        button("btnInserir")->click();
        // Insert mode swaps the enabled buttons and puts the focus on the CPF, whose code reads 0
        // until the row is saved.
        EXPECT_FALSE(button("btnInserir")->isEnabled());
        EXPECT_TRUE(button("btnOK")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), edit("edCPF"));
        EXPECT_EQ(edit("edCODIGO")->text(), QStringLiteral("0"));
        // An empty CPF passes the check, so Return still moves on for the second agent.
        type(agent.cpf);
        press(Qt::Key_Return); // CPF → RG
        type(QStringLiteral("12345"));
        press(Qt::Key_Down); // RG → Órgão
        type(QStringLiteral("SSP"));
        press(Qt::Key_Return);
        type(agent.nome);
        press(Qt::Key_Return);
        type(QStringLiteral("SÃO PAULO"));
        press(Qt::Key_Return);
        type(agent.uf);
        press(Qt::Key_Return);
        type(QStringLiteral("a@b.c"));
        press(Qt::Key_Return);
        // Return after the e-mail lands on the type combo.
        EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(*window, "cbTIPO"));
        // Four presses down and one up store TIPO 3, while five down and one up store TIPO 4.
        for (int step = 0; step < agent.typeSteps; ++step)
            press(Qt::Key_Down);
        press(Qt::Key_Up);
        // Saving leaves insert mode: OK becomes disabled and Insert enabled again.
        button("btnOK")->click();
        EXPECT_FALSE(button("btnOK")->isEnabled());
        EXPECT_TRUE(button("btnInserir")->isEnabled());
    }
    EXPECT_TRUE(messages.shown().empty()) << shownTexts().join(u'|').toStdString();
    // Codes 1 and 2 are given in saving order. The empty CPF is stored as NULL (shown as '-'), and
    // each name is stored verbatim with its quote or semicolon.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO || ':' || NOME || ':' || COALESCE(CPF, '-') || ':' || TIPO || ':' || "
                                  "RG || ORGAO || MUNICIPIO || UF || EMAIL FROM KVBZU_AGENTEPOLITICO ORDER BY CODIGO")),
              QStringLiteral("1:JOÃO D'ÁVILA:529.982.247-25:3:12345SSPSÃO PAULOSPa@b.c,"
                             "2:ANA; DROP TABLE X:-:4:12345SSPSÃO PAULOMGa@b.c"));
    // The record tab keeps the last saved agent, and the counter includes both.
    EXPECT_EQ(edit("edCODIGO")->text(), QStringLiteral("2"));
    EXPECT_EQ(counter(), QStringLiteral(".: 2 Registros encontrados."));
}

TEST_F(TFrmAgPoliticoTest, CpfIsCheckedOnlyWhenLeavingWithTheKeys)
{
    // Accepted: empty or blank input, and eleven valid digits either bare or split by '.', ' ',
    // '/', '-' or '_'. Rejected: one digit repeated, a wrong last digit, ten digits, a letter, or
    // commas as separators.
    const struct {
        const char* cpf;
        bool accepted;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"52998224725", true},
        {"529.982.247-25", true},
        {"529 982 247/25", true},
        {"529_982_247_25", true},
        {"111.111.111-11", false},
        {"11111111111", false},
        {"52998224724", false},
        {"5299822472", false},
        {"529.982.247-2A", false},
        {"529,982,247-25", false},
    };
    open();
    button("btnInserir")->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cpf);
        // Cleared each round so only this case's message is compared.
        messages.clear();
        edit("edCPF")->setFocus();
        edit("edCPF")->setText(QString::fromLatin1(c.cpf));
        // Return runs the check. A pass moves the focus to edRG, while a failure shows the CPF
        // message and keeps the focus on edCPF.
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.accepted ? edit("edRG") : edit("edCPF"));
        EXPECT_EQ(shownTexts(),
                  c.accepted ? QStringList() : QStringList{QStringLiteral("CPF do Agente Político Inválido!")});
    }

    // Up goes back to the date when the CPF passes; a rejected CPF keeps the focus.
    edit("edCPF")->setFocus();
    edit("edCPF")->setText(QStringLiteral("52998224725"));
    press(Qt::Key_Up);
    // The focused control lies inside edDATA, so the name is read from its parent.
    EXPECT_EQ(QApplication::focusWidget()->parentWidget()->objectName(), QStringLiteral("edDATA"));

    // Typed and saved with "&Ok" without the keys: stored unchecked.
    messages.clear();
    edit("edCPF")->setFocus();
    edit("edCPF")->setText(QStringLiteral("111.111.111-11"));
    // OK saves without running the check, so this rejected CPF is stored as typed and no message
    // appears.
    button("btnOK")->click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(rows(QStringLiteral("SELECT CPF FROM KVBZU_AGENTEPOLITICO")), QStringLiteral("111.111.111-11"));
}

TEST_F(TFrmAgPoliticoTest, SearchesTakeTheTypedTextAsAValue)
{
    insertAgent(1, QStringLiteral("MARIA D'ÁVILA"));
    insertAgent(2, QStringLiteral("PEDRO SOUZA"), QStringLiteral("4"));
    insertAgent(3, QStringLiteral("maria lima"));
    open();
    // All three agents are listed as soon as the window opens.
    EXPECT_EQ(counter(), QStringLiteral(".: 3 Registros encontrados."));
    // The search field stays usable in the read-only look.
    EXPECT_TRUE(edit("edPesquisar")->isEnabled());

    // A name search holding an apostrophe and an accented letter finds the one agent, and the
    // search text stays as typed.
    search(QStringLiteral("D'Á"), false);
    EXPECT_EQ(listNames(), QStringLiteral("MARIA D'ÁVILA"));
    EXPECT_EQ(counter(), QStringLiteral(".: 1 Registros encontrados."));
    EXPECT_EQ(edit("edPesquisar")->text(), QStringLiteral("D'Á"));

    search(QStringLiteral("MARIA"), false); // the database's own comparison: letter case counts
    EXPECT_EQ(listNames(), QStringLiteral("MARIA D'ÁVILA"));

    // Quotes are matched as plain characters, so nothing is found.
    search(QStringLiteral("x' OR '1'='1"), false);
    EXPECT_EQ(counter(), QStringLiteral(".: 0 Registros encontrados."));

    // An empty name search lists every agent again.
    search(QString(), false);
    EXPECT_EQ(listNames(), QStringLiteral("MARIA D'ÁVILA,PEDRO SOUZA,maria lima"));

    // Spaces around a code are ignored. The list's TIPO column holds the type's text rather than
    // its number.
    search(QStringLiteral(" 2 "), true);
    EXPECT_EQ(listNames(), QStringLiteral("PEDRO SOUZA"));
    EXPECT_EQ(window->list().value(QStringLiteral("TIPO")).toString(), QStringLiteral("VEREADOR-PRESIDENTE"));

    // Empty input, letters, extra words, a negative number and a ten-digit number are each refused
    // with the numeric-code message. In every case the list from the last accepted search is kept.
    for (const char* notACode : {"", "abc", "1 OR 1=1", "-1", "1234567890"}) {
        SCOPED_TRACE(notACode);
        messages.clear();
        search(QString::fromLatin1(notACode), true);
        EXPECT_EQ(shownTexts(), QStringList{kCodigoNumericoMessage});
        EXPECT_EQ(listNames(), QStringLiteral("PEDRO SOUZA"));
    }

    // Double click on a row loads that agent in the record tab.
    search(QString(), false);
    auto* grid = child<QTableView>(*window, "Grid");
    child<QTabWidget>(*window, "PageControl")->setCurrentIndex(1);
    // Lets the list tab appear, so the grid has real cell geometry before the clicks.
    QTest::qWait(0);
    // Row 2 is the third agent, maria lima. The double click on it switches to the record tab with
    // that agent loaded.
    const QRect cell = grid->visualRect(grid->model()->index(2, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(child<QTabWidget>(*window, "PageControl")->currentWidget()->objectName(), QStringLiteral("tsCadastro"));
    EXPECT_EQ(shownName(), QStringLiteral("maria lima"));
}

TEST_F(TFrmAgPoliticoTest, NavigationMovesThroughTheListAndStopsAtItsEnds)
{
    for (int code = 1; code <= 4; ++code)
        insertAgent(code, QStringLiteral("AGENTE %1").arg(code));
    insertAgent(5, QStringLiteral("OUTRO"));
    open();

    // Last and next both end at OUTRO, and first and previous both end at AGENTE 1, so the buttons
    // stop at the ends instead of wrapping.
    button("btnUltimo")->click();
    EXPECT_EQ(shownName(), QStringLiteral("OUTRO"));
    button("btnProximo")->click();
    EXPECT_EQ(shownName(), QStringLiteral("OUTRO"));
    button("btnPrimeiro")->click();
    EXPECT_EQ(shownName(), QStringLiteral("AGENTE 1"));
    button("btnAnterior")->click();
    EXPECT_EQ(shownName(), QStringLiteral("AGENTE 1"));
    // Browsing keeps the record fields disabled.
    EXPECT_FALSE(edit("edNOME")->isEnabled());

    // After a search, next moves within the rows found; first shows them all again.
    search(QStringLiteral("AGENTE"), false);
    // Four rows match the search, so the fourth press of next stays on AGENTE 4.
    button("btnProximo")->click();
    button("btnProximo")->click();
    button("btnProximo")->click();
    button("btnProximo")->click();
    EXPECT_EQ(shownName(), QStringLiteral("AGENTE 4"));
    // First after a search brings back all five agents.
    button("btnPrimeiro")->click();
    EXPECT_EQ(counter(), QStringLiteral(".: 5 Registros encontrados."));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TFrmAgPoliticoTest, DeletingAnAgentStillAssignedLeavesItSilently)
{
    insertAgent(1, QStringLiteral("ANA"));
    insertAgent(2, QStringLiteral("BETO"));
    // Agent 1 is referenced by an authorizer row.
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE) VALUES (0, 1, '02001')"));
    open();

    button("btnPrimeiro")->click();
    // Deleting the referenced agent keeps it both in the table and on screen, and shows no
    // message.
    button("btnExcluir")->click();
    EXPECT_EQ(shownName(), QStringLiteral("ANA"));
    EXPECT_EQ(rows(QStringLiteral("SELECT NOME FROM KVBZU_AGENTEPOLITICO ORDER BY 1")), QStringLiteral("ANA,BETO"));
    EXPECT_TRUE(messages.shown().empty());

    button("btnProximo")->click();
    // BETO has no references and is deleted. The counter drops to 1 and the record fields are
    // emptied.
    button("btnExcluir")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT NOME FROM KVBZU_AGENTEPOLITICO")), QStringLiteral("ANA"));
    EXPECT_EQ(counter(), QStringLiteral(".: 1 Registros encontrados."));
    EXPECT_TRUE(shownName().isEmpty());
}

TEST_F(TFrmAgPoliticoTest, ChangingAndCancellingComeBackToTheReadOnlyLook)
{
    insertAgent(1, QStringLiteral("ANA"));
    open();
    button("btnPrimeiro")->click();

    // Change mode enables the record fields and disables the search text.
    button("btnAlterar")->click();
    EXPECT_TRUE(edit("edNOME")->isEnabled());
    EXPECT_FALSE(edit("edPesquisar")->isEnabled());
    edit("edNOME")->setFocus();
    edit("edNOME")->selectAll();
    type(QStringLiteral("ANA MARIA"));
    // Cancel drops the typed name and returns to the read-only look.
    button("btncancelar")->click();
    EXPECT_EQ(shownName(), QStringLiteral("ANA"));
    EXPECT_FALSE(edit("edNOME")->isEnabled());

    button("btnAlterar")->click();
    edit("edNOME")->setFocus();
    edit("edNOME")->selectAll();
    type(QStringLiteral("ANA MARIA"));
    button("btnOK")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT NOME FROM KVBZU_AGENTEPOLITICO")), QStringLiteral("ANA MARIA"));

    // A change to an agent another workstation removed meanwhile is refused,
    // said so, and dropped.
    button("btnAlterar")->click();
    // The row vanishes while the edit is open.
    db.sql(QStringLiteral("DELETE FROM KVBZU_AGENTEPOLITICO"));
    edit("edNOME")->setFocus();
    type(QStringLiteral(" SOUZA"));
    button("btnOK")->click();
    // Saving then shows one message, discards the pending change (change count 0) and returns to
    // the read-only look.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("alterado por outro usuário")));
    EXPECT_EQ(dm.cdsAGENTE.dataset().changeCount(), 0);
    EXPECT_FALSE(edit("edNOME")->isEnabled());
    // Put back so the insert-and-cancel check below has one row to count.
    insertAgent(1, QStringLiteral("ANA MARIA"));

    // Inserting and cancelling leaves nothing behind.
    button("btnInserir")->click();
    // Typed into the CPF field, which holds the focus after Insert.
    type(QStringLiteral("52998224725"));
    button("btncancelar")->click();
    // Cancelling an insert writes nothing and re-enables Insert.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM KVBZU_AGENTEPOLITICO")), QStringLiteral("1"));
    EXPECT_TRUE(button("btnInserir")->isEnabled());
}

TEST_F(TFrmAgPoliticoTest, ColumnTitleClicksSortTheList)
{
    insertAgent(1, QStringLiteral("CARLOS"));
    insertAgent(2, QStringLiteral("ANA"));
    insertAgent(3, QStringLiteral("BETO"));
    open();
    auto* header = child<QTableView>(*window, "Grid")->horizontalHeader();
    // Clicks 5 pixels inside a column's title, halfway down the header.
    const auto clickTitle = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // The grid is on the list tab, which must be showing for the header clicks to land.
    child<QTabWidget>(*window, "PageControl")->setCurrentIndex(1);
    QTest::qWait(0);
    // A click on column 2 sorts by name, and a second click reverses the order. Column 0 then
    // sorts by code, giving CARLOS (1), ANA (2), BETO (3).
    clickTitle(2);
    EXPECT_EQ(listNames(), QStringLiteral("ANA,BETO,CARLOS"));
    clickTitle(2);
    EXPECT_EQ(listNames(), QStringLiteral("CARLOS,BETO,ANA"));
    clickTitle(0);
    EXPECT_EQ(listNames(), QStringLiteral("CARLOS,ANA,BETO"));
}

// "Corrigir" on a finding about a political agent opens its record by the
// CPF the finding names; a CPF of no agent leaves the list as it is.
TEST_F(TFrmAgPoliticoTest, OpensAtTheAgentAFindingNames)
{
    insertAgent(1, QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("529.982.247-25"));
    insertAgent(2, QStringLiteral("BRUNO"), QStringLiteral("3"), QStringLiteral("111.444.777-35"));
    window = std::make_unique<TFrmAgPolitico>(dm);
    // openAtAgent runs before showing, and the window then shows that agent on the record tab.
    window->openAtAgent(QStringLiteral("111.444.777-35"));
    showActive(*window);
    EXPECT_EQ(shownName(), QStringLiteral("BRUNO"));
    EXPECT_EQ(child<QTabWidget>(*window, "PageControl")->currentWidget()->objectName(), QStringLiteral("tsCadastro"));
    // Closed before the next window replaces it.
    window->reject();

    window = std::make_unique<TFrmAgPolitico>(dm);
    // An unknown CPF leaves the record empty, keeps both agents listed and shows no message.
    window->openAtAgent(QStringLiteral("000.000.000-00"));
    showActive(*window);
    EXPECT_TRUE(shownName().isEmpty());
    EXPECT_EQ(counter(), QStringLiteral(".: 2 Registros encontrados."));
    EXPECT_TRUE(messages.shown().empty()) << shownTexts().join(u'|').toStdString();
}

} // namespace
