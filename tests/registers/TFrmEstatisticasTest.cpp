/*
 * Drives the monthly statistics form through its three flows: opening a month's counts for change,
 * starting a month that has none, and copying one month's counts onto another. The fixture writes
 * rows straight into KVBZU_ESTATISTICA, opens the form on the shared data module, and reads the
 * table back as text. Each test therefore checks both the widgets and what was stored. Steps run
 * in a set order because the form enables, disables and refocuses widgets as a month is chosen,
 * saved or cancelled.
 */
#include "registers/windows/TFrmEstatisticas.h"
#include "registers/RegisterFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace kvbzu;

namespace {

class TFrmEstatisticasTest : public test::RegisterFixture {
protected:
    // Stores one month with all 21 counts filled as base plus their number: base 100 gives
    // CAMPO_01 = 101 through CAMPO_21 = 121.
    void insertMonth(const QString& reference, int base)
    {
        QStringList columns, values;
        for (int n = 1; n <= 21; ++n) {
            columns << QStringLiteral("CAMPO_%1").arg(n, 2, 10, QLatin1Char('0'));
            values << QString::number(base + n);
        }
        // Columns and values come from the same loop, so the nth value always lands in the nth
        // column.
        db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, %1) VALUES ('%2', %3)")
                   .arg(columns.join(u','), reference, values.join(u',')));
    }
    void open()
    {
        window = std::make_unique<TFrmEstatisticas>(dm);
        showActive(*window);
    }
    QPushButton* button(const char* name) { return child<QPushButton>(*window, name); }
    QComboBox* selector(const char* name) { return child<QComboBox>(*window, name); }
    // Finds the edit of count n by its zero-padded name, so 1 gives edCAMPO_01.
    QLineEdit* count(int n)
    {
        return window->findChild<QLineEdit*>(QStringLiteral("edCAMPO_%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    // Reads one month back as its 21 counts joined by single spaces, with '-' for a null count; a
    // month stored with base 100 reads "101 102 ... 121".
    QString month(const QString& reference)
    {
        QStringList fields;
        for (int n = 1; n <= 21; ++n)
            fields << QStringLiteral("COALESCE(CAMPO_%1, '-')").arg(n, 2, 10, QLatin1Char('0'));
        return rows(QStringLiteral("SELECT %1 FROM KVBZU_ESTATISTICA WHERE REFERENCIA = '%2'")
                        .arg(fields.join(QStringLiteral(" || ' ' || ")), reference));
    }
    // Name of the page the page control shows, tsCadastro or tsDuplicar in these tests.
    QString page() { return child<QStackedWidget>(*window, "PageControl")->currentWidget()->objectName(); }

    std::unique_ptr<TFrmEstatisticas> window;
};

TEST_F(TFrmEstatisticasTest, ChoosingAMonthWithCountsOpensThemForChange)
{
    insertMonth(QStringLiteral("03/2012"), 100);
    open();
    QStringList expected;
    // All three selectors list the twelve months of 2012 even though only March has counts.
    for (int m = 1; m <= 12; ++m)
        expected << QStringLiteral("%1/2012").arg(m, 2, 10, QLatin1Char('0'));
    for (const char* name : {"cboReferencia", "cboBase", "cboNova"}) {
        QStringList items;
        for (int i = 0; i < selector(name)->count(); ++i)
            items << selector(name)->itemText(i);
        EXPECT_EQ(items, expected) << name;
        EXPECT_TRUE(selector(name)->isEnabled());
    }
    EXPECT_FALSE(count(1)->isEnabled());

    // Index 2 is 03/2012, which has counts: its edits open at once, the month selector locks, and
    // focus goes to the first count.
    selector("cboReferencia")->setCurrentIndex(2);
    EXPECT_TRUE(count(1)->isEnabled());
    EXPECT_FALSE(selector("cboReferencia")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), count(1));
    EXPECT_EQ(count(21)->text(), QStringLiteral("121"));
    // Replaces 101 with 7; Return then moves focus on to the second count.
    count(1)->selectAll();
    type(QStringLiteral("7"));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), count(2));
    // After Up and Down the typing still lands in the second count and replaces 102, as the
    // expected prefix "7 9 103" shows; the third count keeps its stored value.
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    type(QStringLiteral("x9")); // only digits reach a count
    // Saving raises no message, locks the edits again and leaves btnAlterar enabled for the next
    // change.
    button("btnOK")->click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(month(QStringLiteral("03/2012")).startsWith(QStringLiteral("7 9 103 ")));
    EXPECT_FALSE(count(1)->isEnabled());
    EXPECT_TRUE(button("btnAlterar")->isEnabled());
}

TEST_F(TFrmEstatisticasTest, AMonthWithoutCountsCanBeStartedOnRequest)
{
    open();
    // Index 0 is 01/2012, which has no row, so the form asks whether to start it; declining keeps
    // the edits closed.
    selector("cboReferencia")->setCurrentIndex(0); // answered No
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Question);
    EXPECT_FALSE(count(1)->isEnabled());

    // With Yes queued, choosing 02/2012 opens empty edits for a new month.
    messages.answerNext(MessageAnswer::Yes);
    selector("cboReferencia")->setCurrentIndex(1);
    EXPECT_TRUE(count(1)->isEnabled());
    type(QStringLiteral("12"));
    press(Qt::Key_Return);
    type(QStringLiteral("34"));
    button("btnOK")->click();
    // Only the two typed counts are stored; the other 19 stay null and read back as '-'.
    EXPECT_EQ(month(QStringLiteral("02/2012")), QStringLiteral("12 34") + QStringLiteral(" -").repeated(19));

    // Another workstation starts the same month meanwhile: the key is refused,
    // said so, and nothing stays pending.
    messages.clear();
    messages.answerNext(MessageAnswer::Yes);
    // Index 5 is 06/2012; the row inserted directly after typing makes the save clash on the
    // month's key.
    selector("cboReferencia")->setCurrentIndex(5);
    type(QStringLiteral("99"));
    insertMonth(QStringLiteral("06/2012"), 0);
    button("btnOK")->click();
    // Two messages: the start question, then the key violation report.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("Violação de Chave Primária")));
    // The refused insert is not left pending in the client dataset, and the row from the other
    // insert keeps its counts 1 and 2.
    EXPECT_EQ(dm.cdsESTAT.dataset().changeCount(), 0);
    EXPECT_EQ(month(QStringLiteral("06/2012")).left(3), QStringLiteral("1 2"));
    EXPECT_FALSE(count(1)->isEnabled());
}

TEST_F(TFrmEstatisticasTest, DuplicationReplacesTheNewMonthsCounts)
{
    // Two months with counts: January holds 1 to 21, February 501 to 521.
    insertMonth(QStringLiteral("01/2012"), 0);
    insertMonth(QStringLiteral("02/2012"), 500);
    open();
    // Opening the copy page disables every button of the register page, so no other action can
    // start meanwhile.
    button("btnDuplicar")->click();
    EXPECT_EQ(page(), QStringLiteral("tsDuplicar"));
    for (const char* name : {"btnDuplicar", "btnAlterar", "btnOK", "btncancelar", "btnVoltar"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;

    // The first click, before either selector is chosen, and the click with both on 01/2012 each
    // draw the must-differ message. Only with the base empty and a new month chosen does the
    // select-a-base message appear.
    button("btnDuplicarReferencia")->click();
    selector("cboBase")->setCurrentIndex(0);
    selector("cboNova")->setCurrentIndex(0);
    button("btnDuplicarReferencia")->click();
    selector("cboBase")->setCurrentIndex(-1);
    selector("cboNova")->setCurrentIndex(2);
    button("btnDuplicarReferencia")->click();
    EXPECT_EQ(shownTexts(),
              (QStringList{QStringLiteral("A Referência Base deve ser diferente da Nova Referência..."),
                           QStringLiteral("A Referência Base deve ser diferente da Nova Referência..."),
                           QStringLiteral("Selecione uma Referência Base Antes de Duplicar os Registros...")}));
    // A base month without counts: nothing happens, the page stays.
    selector("cboBase")->setCurrentIndex(4);
    button("btnDuplicarReferencia")->click();
    EXPECT_EQ(page(), QStringLiteral("tsDuplicar"));

    messages.clear();
    // Copying January onto February overwrites February's counts rather than adding a row: the
    // table still holds two rows.
    selector("cboBase")->setCurrentIndex(0);
    selector("cboNova")->setCurrentIndex(1);
    button("btnDuplicarReferencia")->click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(month(QStringLiteral("02/2012")), month(QStringLiteral("01/2012")));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM KVBZU_ESTATISTICA")), QStringLiteral("2"));
    // After a copy the form returns to the register page on the new month, clears both selectors
    // and shows that month's counts locked.
    EXPECT_EQ(page(), QStringLiteral("tsCadastro"));
    EXPECT_EQ(selector("cboReferencia")->currentText(), QStringLiteral("02/2012"));
    EXPECT_EQ(selector("cboBase")->currentIndex(), -1);
    EXPECT_EQ(selector("cboNova")->currentIndex(), -1);
    EXPECT_EQ(count(1)->text(), QStringLiteral("1"));
    EXPECT_FALSE(count(1)->isEnabled());
    for (const char* name : {"btnDuplicar", "btnAlterar", "btnVoltar"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;

    // Copying into a month that had none creates it; "Cancelar" leaves the page as it was.
    selector("cboBase")->setCurrentIndex(0);
    // The selections made before opening the page survive Cancel, so the second opening copies
    // January into December at once.
    selector("cboNova")->setCurrentIndex(11);
    button("btnDuplicar")->click();
    button("btnCancelarDuplicar")->click();
    EXPECT_EQ(page(), QStringLiteral("tsCadastro"));
    EXPECT_TRUE(button("btnDuplicar")->isEnabled());
    button("btnDuplicar")->click();
    button("btnDuplicarReferencia")->click();
    // December had no row, so the copy creates it.
    EXPECT_EQ(month(QStringLiteral("12/2012")), month(QStringLiteral("01/2012")));
}

} // namespace
