/*
 * Checks the two edit looks on a register form that holds one control of each class and tag:
 * BloqueiaEdicao gives the read-only look and LiberaEdicao the editing look. A table of LookCase
 * rows writes down, for each control and each look, whether it ends up enabled, grey or emptied.
 * expectState compares one control of a built form against one row, where '-' means the look must
 * leave the control as the form built it. A second test puts the form in an MDI child and checks
 * that the editing look disables the main window's menus and tool buttons. It also checks that the
 * read-only look gives them back, except for entries that were disabled beforehand.
 */
#include "util/windows/ControlMarks.h"
#include "util/windows/EditLook.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The Base colour expected on controls a look greys out; it is compared exactly, so a change to
// the look's grey must be repeated here.
const QColor kGrey(232, 232, 232);

// What the looks leave in a control; "-" where the look leaves it as it was.
struct ControlState {
    char enabled;  // 'y', 'n' or '-' (untouched)
    char grey;     // 'y', 'n' or '-' (colour untouched)
    // When false, line edits and plain-text edits must still hold the text 'texto' after the look.
    bool emptied;
};

// One table row: a control's object name and its expected state after the read-only look and after
// the editing look.
struct LookCase {
    const char* control;
    ControlState readOnly;
    ControlState edit;
};

// A register window with one control of each class and tag.
class RegisterForm : public QWidget {
public:
    RegisterForm()
    {
        auto* layout = new QVBoxLayout(this);
        // Names each control so expectState can find it, and tags it only for a nonzero tag, so 0
        // means untagged. The control is returned so it can be passed on to bindToField or
        // markAsPackButton.
        const auto add = [&](QWidget* w, const char* name, int tag = 0) {
            w->setObjectName(QString::fromLatin1(name));
            if (tag)
                setTag(w, tag);
            layout->addWidget(w);
            return w;
        };
        bindToField(add(new QLineEdit, "dbEdit"), QStringLiteral("NOME"));
        bindToField(add(new QDateEdit, "dbDate"), QStringLiteral("DATA"));
        bindToField(add(new QCheckBox, "dbCheck"), QStringLiteral("ATIVO"));
        bindToField(add(new QComboBox, "dbCombo"), QStringLiteral("TIPO"));
        add(new QLineEdit, "edit");
        add(new QPlainTextEdit, "memo");
        add(new QTextEdit, "richMemo");
        add(new QComboBox, "comboExempt", kTagExempt);
        add(new QComboBox, "comboSelector", kTagSelector);
        add(new QComboBox, "combo");
        add(new QCheckBox, "check");
        add(new QToolButton, "speedExempt", kTagExempt);
        add(new QToolButton, "speed");
        add(new QPushButton, "BTNPASTA1");
        add(new QPushButton, "btnOK");
        add(new QPushButton, "btncancelar");
        add(new QPushButton, "btnIncluir");
        for (const auto& [name, tag] : {std::pair{"packSelector", kTagSelector}, {"packEditOnly", kTagEditOnly}, {"pack", 0}})
            markAsPackButton(add(new QPushButton, name, tag));
        // Filling every line edit and both memos with 'texto' lets the tests tell an emptying look
        // from one that keeps the text.
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->setText(QStringLiteral("texto"));
        findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("texto"));
        findChild<QTextEdit*>()->setPlainText(QStringLiteral("texto"));
        // Untouched controls start in a state no look gives them.
        for (QWidget* w : findChildren<QWidget*>())
            w->setEnabled(true);
        // Cyan Base on comboExempt and speed shows whether a look repainted them. speed is also
        // built disabled, so a look that leaves it alone can be told from one that enables it.
        QPalette marked = palette();
        marked.setColor(QPalette::Base, Qt::cyan);
        for (const char* name : {"comboExempt", "speed"})
            findChild<QWidget*>(QString::fromLatin1(name))->setPalette(marked);
        findChild<QWidget*>(QStringLiteral("speed"))->setEnabled(false);
    }
};

// Other classes report 'texto', so an emptied expectation would fail for them; the table asks for
// emptying only on the line edit and the two memos.
QString textOf(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(w))
        return rich->toPlainText();
    if (auto* date = qobject_cast<QDateEdit*>(w))
        return date->text();
    return QStringLiteral("texto");
}

void expectState(RegisterForm& form, const char* name, const ControlState& state, bool wasEnabled)
{
    SCOPED_TRACE(name);
    QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr);
    // For example, speed under the read-only look has '-', so it must still be disabled, as the
    // form built it.
    const bool enabled = state.enabled == '-' ? wasEnabled : state.enabled == 'y';
    EXPECT_EQ(w->isEnabled(), enabled);
    const QColor base = w->palette().color(QPalette::Base);
    if (state.grey == 'y') {
        EXPECT_EQ(base, kGrey);
    } else if (state.grey == 'n') {
        // 'n' means the look put back the application's normal active Base colour; '-' skips the
        // colour check, so comboExempt's cyan is checked separately after the read-only look.
        EXPECT_EQ(base, QApplication::palette().color(QPalette::Active, QPalette::Base));
    }
    if (state.emptied) {
        EXPECT_TRUE(textOf(w).isEmpty());
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        EXPECT_EQ(textOf(w), QStringLiteral("texto"));
    }
}

TEST(EditLookTest, EachControlClassAndTagFollowsItsRule)
{
    // Reading the rows: controls bound to a field are disabled by the read-only look and enabled
    // by the editing look, and their text is never cleared. Unbound edits and memos are cleared by
    // both looks. The selector-tagged combo goes the opposite way to other controls, the exempt
    // combo is untouched, and the exempt tool button is enabled under both looks.
    const LookCase cases[] = {
        {"dbEdit", {'n', 'y', false}, {'y', 'n', false}},
        {"dbDate", {'n', 'y', false}, {'y', 'n', false}},
        {"dbCheck", {'n', '-', false}, {'y', '-', false}},
        {"dbCombo", {'n', '-', false}, {'y', '-', false}},
        {"edit", {'n', 'y', true}, {'y', 'n', true}},
        {"memo", {'n', 'y', true}, {'y', 'n', true}},
        {"richMemo", {'n', 'y', true}, {'y', 'n', true}},
        {"comboExempt", {'-', '-', false}, {'-', '-', false}},
        {"comboSelector", {'y', 'n', false}, {'n', 'y', false}},
        {"combo", {'n', 'y', false}, {'y', 'n', false}},
        {"check", {'n', '-', false}, {'y', '-', false}},
        {"speedExempt", {'y', '-', false}, {'y', '-', false}},
        {"speed", {'-', '-', false}, {'y', '-', false}},
        // Named like a confirm button but not exactly "btnOK" / "btncancelar":
        // the push-button rule makes it a browse button.
        {"BTNPASTA1", {'y', '-', false}, {'n', '-', false}},
        {"btnOK", {'n', '-', false}, {'y', '-', false}},
        {"btncancelar", {'n', '-', false}, {'y', '-', false}},
        {"btnIncluir", {'y', '-', false}, {'n', '-', false}},
        {"packSelector", {'n', '-', false}, {'n', '-', false}},
        {"packEditOnly", {'n', '-', false}, {'y', '-', false}},
        {"pack", {'y', '-', false}, {'n', '-', false}},
    };

    RegisterForm readOnly;
    BloqueiaEdicao(&readOnly);
    for (const LookCase& c : cases)
        expectState(readOnly, c.control, c.readOnly, std::string(c.control) != "speed");
    // The read-only look makes the date edit read-only as well as disabling it, and the editing
    // look clears that flag again.
    EXPECT_TRUE(readOnly.findChild<QDateEdit*>()->isReadOnly());
    EXPECT_EQ(readOnly.findChild<QWidget*>(QStringLiteral("comboExempt"))->palette().color(QPalette::Base), Qt::cyan);

    // A second, freshly built form, so the editing look starts from the same state as the
    // read-only look and not from its result.
    RegisterForm edit;
    LiberaEdicao(&edit);
    for (const LookCase& c : cases)
        expectState(edit, c.control, c.edit, std::string(c.control) != "speed");
    EXPECT_FALSE(edit.findChild<QDateEdit*>()->isReadOnly());
}

TEST(EditLookTest, EditingAnMdiChildLocksTheMainWindowCommandsUntilTheReadOnlyLook)
{
    QMainWindow mainWindow;
    QMenu* menu = mainWindow.menuBar()->addMenu(QStringLiteral("   Cadastros"));
    QAction* entry = menu->addAction(QStringLiteral("Cadastro"));
    // Disabled before any look, so the read-only look must restore each command's earlier state
    // rather than enable them all.
    QAction* disabledEntry = menu->addAction(QStringLiteral("Ainda sem janela"));
    disabledEntry->setEnabled(false);
    // A submenu entry shows that the lock reaches nested menus.
    QMenu* submenu = menu->addMenu(QStringLiteral("Mais"));
    QAction* nested = submenu->addAction(QStringLiteral("Outro"));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    // A tool button on the main window outside the MDI area; it is locked with the menus.
    auto* speed = new QToolButton;
    auto* mdi = new QMdiArea;
    layout->addWidget(speed);
    layout->addWidget(mdi);
    mainWindow.setCentralWidget(central);
    auto* child = new RegisterForm;
    mdi->addSubWindow(child);

    LiberaEdicao(child);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_FALSE(nested->isEnabled());
    // The top-level menu's own action is disabled too, not just its entries.
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
    // The lock on the main window's commands does not reach the child's own tool button, which the
    // editing look enables.
    EXPECT_TRUE(child->findChild<QToolButton*>(QStringLiteral("speed"))->isEnabled()); // the child's own

    BloqueiaEdicao(child);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(nested->isEnabled());
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_FALSE(disabledEntry->isEnabled());
}

} // namespace
