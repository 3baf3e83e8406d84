#include "annexes/AnnexWindowFixture.h"
#include "annexes/windows/TFAnexo_II_Novo.h"
#include "annexes/windows/TFrmPesqDestino.h"
#include "annexes/windows/TFrmpesqconta.h"
#include "annexes/windows/TfrmAnexo_I_Novo.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvbzu;
using test::child;
using test::kSplicedCondition;

namespace {

// Every field of the annex windows whose text reaches a statement, given a
// text that would match every row if it were spliced into the statement:
// each search finds nothing and each look-up finds no row, with no error.
class AnnexSearchFieldsTest : public ::testing::Test {
protected:
    // run is built on db before the body fills the tables; members start in declaration order, so
    // db must stay declared ahead of run.
    AnnexSearchFieldsTest() : run(db)
    {
        test::fillEntities(db);
        test::fillBankAccounts(db);
        test::fillDestinations(db);
    }

    test::TestDatabase db;
    test::AnnexRun run;
    test::ModalWatchdog watchdog;
};

TEST_F(AnnexSearchFieldsTest, AccountSearchFieldsFindNothing)
{
    QString lastAccount;
    TFrmpesqconta search(run.dm, QStringLiteral("00"), lastAccount);
    search.show();
    for (const char* name : {"EDITCONTA", "editRECUR", "editbanco", "edbalco", "edVingrupo", "edVinCodigo"}) {
        // Clearing every field first leaves the one under test as the only filter, so any row
        // found could come only from the spliced text.
        for (QLineEdit* field : search.findChildren<QLineEdit*>())
            field->clear();
        auto* field = child<QLineEdit>(&search, name);
        field->setText(kSplicedCondition);
        QTest::keyClick(field, Qt::Key_Return);
        // isActive shows that the query ran; a query that failed would also report zero rows and
        // pass the next check.
        EXPECT_TRUE(search.accounts().isActive()) << name;
        EXPECT_EQ(search.accounts().recordCount(), 0) << name;
    }
    EXPECT_TRUE(run.messages.shown().empty());

    // The link checks on leaving the fields find no link either.
    for (const char* name : {"edVingrupo", "edVinCodigo"}) {
        for (QLineEdit* field : search.findChildren<QLineEdit*>())
            field->clear();
        child<QLineEdit>(&search, name)->setText(kSplicedCondition);
        // Each exit finds no link, warns and opens the link search, which this handler closes
        // without a choice.
        test::whenModal<TFrmPesquisaVinculo>([](TFrmPesquisaVinculo* links) { links->reject(); });
        if (QByteArray(name) == "edVingrupo")
            search.edVingrupoExit();
        else
            search.edVinCodigoExit();
    }
    // There is one warning per exit, both with the caption Atenção; the searches of the first loop
    // must have shown none.
    ASSERT_EQ(run.messages.shown().size(), 2u);
    for (const UserMessage& message : run.messages.shown())
        EXPECT_EQ(message.caption, u"Atenção") << message.text.toStdString();
}

TEST_F(AnnexSearchFieldsTest, AccountAndUnitFieldsFindNoRow)
{
    QString lastAccount;
    TfrmAnexo_I_Novo annexI(run.dm, QStringLiteral("00"), lastAccount, [](const QString&) {});
    test::whenModal<TFrmpesqconta>([](TFrmpesqconta* search) { search->reject(); });
    child<QLineEdit>(&annexI, "edConta")->setText(kSplicedCondition);
    // No account matches, so leaving the field opens the account search; rejecting it leaves the
    // field empty.
    annexI.edContaExit();
    EXPECT_TRUE(child<QLineEdit>(&annexI, "edConta")->text().isEmpty());

    // March 2012 is the month of the fixture's second requisition.
    const AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
    TFAnexo_II_Novo annexII(run.dm, selection, [](int, const QString&, bool) {});
    bool searched = false;
    test::whenModal<TFrmPesqDestino>([&searched](TFrmPesqDestino* search) {
        searched = true;
        search->reject();
    });
    // The field takes digits only when typed; a pasted text is still bound.
    child<QLineEdit>(&annexII, "EditCodDestino")->setText(kSplicedCondition);
    annexII.EditCodDestinoExit();
    // searched shows that the code matched no destination and that the exit fell through to the
    // destination search.
    EXPECT_TRUE(searched);
    EXPECT_TRUE(child<QLineEdit>(&annexII, "EditDestino")->text().isEmpty());

    TFrmPesqDestino search(run.dm);
    search.show();
    // Each of the three options must bind the text; rbContem, clicked last, is still chosen when
    // the apostrophe check below runs.
    for (const char* option : {"rbCodigo", "rbComecaCom", "rbContem"}) {
        child<QRadioButton>(&search, option)->click();
        child<QLineEdit>(&search, "edTexto")->setText(kSplicedCondition);
        child<QPushButton>(&search, "btnPesquisar")->click();
        EXPECT_TRUE(search.result().isActive()) << option;
        EXPECT_EQ(search.result().recordCount(), 0) << option;
    }
    // A name with an apostrophe is found as typed.
    auto* text = child<QLineEdit>(&search, "edTexto");
    // The destination stored as SETOR D'AGUA, code 000000120, matches although the typed text is
    // lower case; Enter then makes it the chosen row.
    text->setText(QStringLiteral("d'agua"));
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_TRUE(search.chosenRow().has_value());
    EXPECT_EQ(search.chosenRow()->codigo, u"000000120");
    EXPECT_TRUE(run.messages.shown().empty());
}

} // namespace
