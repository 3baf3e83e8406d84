/*
 * Tests the insertion-date adjustment, which rewrites DT_INSERIR of one program, action or budget
 * unit to the first day of a chosen reference month, and its window TfrmAcerto.
 * adjustmentReferences gives the "MM.YYYY" references of a year that has a list, and
 * referenceMonth turns a reference into the first day of its month.
 * InsertionDateAdjustment::execute checks the reference and the code, shows exactly one "ATENÇÃO"
 * message for each outcome, and changes the date only when it returns Done. One test ties the
 * change to the export: a program moved from February to March leaves February's programs file and
 * appears in March's. The remaining tests drive the search dialogs and a year with no reference
 * list.
 */
#include "app/ModalDriver.h"
#include "shell/windows/TfrmCosulta.h"
#include "export/BuilderHarness.h"
#include "export/files/BudgetStructureFiles.h"
#include "mappings/AdjustmentFixture.h"
#include "mappings/InsertionDateAdjustment.h"
#include "mappings/windows/TfrmAcerto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kvbzu;

namespace {

using Outcome = InsertionDateAdjustment::Outcome;

class InsertionDateAdjustmentTest : public test::AdjustmentFixture {
protected:
    QDate programDate(const char* code)
    {
        // Reads DT_INSERIR of one TABPROGRAMA row through the fixture's insertionDate.
        return insertionDate(QStringLiteral("TABPROGRAMA"), QStringLiteral("PROGRAMA = '%1'").arg(QString::fromLatin1(code)));
    }
    test::ModalWatchdog watchdog;
};

TEST_F(InsertionDateAdjustmentTest, ReferencesOfTheYearsWithAList)
{
    // A year with a list yields twelve references, "01.2010" to "12.2010"; 2011 yields none.
    const QStringList y2010 = adjustmentReferences(QStringLiteral("2010"));
    ASSERT_EQ(y2010.size(), 12);
    EXPECT_EQ(y2010.first(), QStringLiteral("01.2010"));
    EXPECT_EQ(y2010.last(), QStringLiteral("12.2010"));
    EXPECT_EQ(adjustmentReferences(QStringLiteral("2007")).first(), QStringLiteral("01.2007"));
    EXPECT_TRUE(adjustmentReferences(QStringLiteral("2011")).isEmpty());
    EXPECT_EQ(referenceMonth(QStringLiteral("03.2011")), QDate(2011, 3, 1));
    // Rejected: month 13 or 00, another separator, a leading space, a two-digit year, and empty
    // text.
    for (const char* invalid : {"13.2010", "00.2010", "3/2010", " 03.2010", "03.10", ""})
        EXPECT_FALSE(referenceMonth(QString::fromLatin1(invalid)).has_value()) << invalid;
}

TEST_F(InsertionDateAdjustmentTest, EachOutcomeOfExecutar)
{
    // Each case pairs inputs with the outcome and the exact message; the code with a quote and a
    // comment marker is looked up as plain text and reported as not found, and "13.2010" ends as
    // Failed rather than as a missing reference.
    const struct {
        AdjustedRegister which;
        const char* reference;
        const char* code;
        Outcome outcome;
        const char* message;
    } cases[] = {
        {AdjustedRegister::Program, "", "0001", Outcome::MissingReference, "Selecione um Referência Antes de Executar ..."},
        {AdjustedRegister::Action, "05.2010", "", Outcome::MissingCode, "Digite uma Ação Antes de Executar ..."},
        {AdjustedRegister::Program, "05.2010", "0009", Outcome::NotFound,
         "Programa Não Encontrada, Verifique a Existencia dessa Conta"},
        {AdjustedRegister::Program, "05.2010", "1'--", Outcome::NotFound,
         "Programa Não Encontrada, Verifique a Existencia dessa Conta"},
        {AdjustedRegister::Unit, "05.2010", "0200999", Outcome::NotFound,
         "Unidade Orçamentária Não Encontrada, Verifique a Existencia dessa Unidade"},
        {AdjustedRegister::Program, "13.2010", "0001", Outcome::Failed, "Ocorreram Alguns Erros, Operação Cancelada"},
        {AdjustedRegister::Program, "03.2009", "0001", Outcome::OutsideYear,
         "A Referência Deve Ser um Mês do Exercício de 2010!"},
    };
    InsertionDateAdjustment adjustment(dm);
    for (const auto& c : cases) {
        messages.clear();
        EXPECT_EQ(adjustment.execute(c.which, QString::fromLatin1(c.reference), QString::fromUtf8(c.code)), c.outcome)
            << c.code << " " << c.reference;
        ASSERT_EQ(messages.shown().size(), 1u) << c.code;
        EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.message));
    }
    // No refused case touched any date: 0001 keeps February and 0002 keeps January.
    EXPECT_EQ(programDate("0001"), kFebruary);
    EXPECT_EQ(programDate("0002"), QDate(2010, 1, 5));

    messages.clear();
    // A Done run moves the unit to the first of the reference month, 07.2010 giving 1 July 2010.
    EXPECT_EQ(adjustment.execute(AdjustedRegister::Unit, QStringLiteral("07.2010"), QStringLiteral("0200100")), Outcome::Done);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Operação Efetuada Com Sucesso!")});
    EXPECT_EQ(insertionDate(QStringLiteral("TABUNIDADE"), QStringLiteral("CODLO = '0200100'")), QDate(2010, 7, 1));
}

TEST_F(InsertionDateAdjustmentTest, ProgramMovedToMarchIsSentWithMarchAndNotFebruary)
{
    // Before the change, program 0001, inserted in February, is one record in February's file and
    // none in March's.
    auto programs = makeProgramasFile();
    EXPECT_EQ(test::buildFile(db, 3, *programs, test::monthSettings(2)).records, 1);
    EXPECT_EQ(test::buildFile(db, 3, *programs, test::monthSettings(3)).records, 0);

    TfrmAcerto window(dm);
    window.show();
    QComboBox* references = window.referenceList(AdjustedRegister::Program);
    ASSERT_EQ(references->count(), 12);
    EXPECT_EQ(window.referenceList(AdjustedRegister::Unit)->itemText(11), QStringLiteral("12.2010"));
    // No reference is preselected, so execution cannot run on a month chosen by accident.
    EXPECT_TRUE(references->currentText().isEmpty());
    // Index 2 is "03.2010", the third reference of the list.
    references->setCurrentIndex(2);
    QTest::keyClicks(window.codeBox(AdjustedRegister::Program), QStringLiteral("0001"));
    window.findChild<QPushButton*>(QStringLiteral("btnExecutarPrograma"))->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Operação Efetuada Com Sucesso!")});
    EXPECT_EQ(programDate("0001"), QDate(2010, 3, 1));

    const auto march = test::buildFile(db, 3, *programs, test::monthSettings(3));
    ASSERT_EQ(march.records, 1);
    // The record of 0001 EDUCACAO now opens March's file.
    EXPECT_TRUE(march.bytes.startsWith("000000" "0001" "EDUCACAO"));
    EXPECT_EQ(test::buildFile(db, 3, *programs, test::monthSettings(2)).records, 0) << "February has nothing left to send";
}

TEST_F(InsertionDateAdjustmentTest, SearchButtonPutsTheChosenCodeInItsBox)
{
    TfrmAcerto window(dm);
    window.show();
    // The "x" already in the box is replaced by the code chosen in the search dialog.
    window.codeBox(AdjustedRegister::Unit)->setText(QStringLiteral("x"));
    test::whenModal<TfrmCosulta>([](TfrmCosulta* search) {
        EXPECT_EQ(search->rowCount(), 1);
        QTest::keyClicks(search->findChild<QLineEdit*>(QStringLiteral("ED")), QStringLiteral("02001"));
        search->findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
        EXPECT_EQ(search->rowCount(), 1) << "the unit's search names its CODLO";
        search->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    window.findChild<QToolButton*>(QStringLiteral("btnPesquisaUnidade"))->click();
    EXPECT_EQ(window.codeBox(AdjustedRegister::Unit)->text(), QStringLiteral("0200100"));
    EXPECT_TRUE(messages.shown().empty());

    // Leaving with "Voltar" puts nothing in the program box, although two programs are listed.
    test::whenModal<TfrmCosulta>([](TfrmCosulta* search) {
        EXPECT_EQ(search->rowCount(), 2);
        search->findChild<QPushButton*>(QStringLiteral("btnVoltar"))->click();
    });
    window.findChild<QToolButton*>(QStringLiteral("btnPesquisaPrograma"))->click();
    EXPECT_TRUE(window.codeBox(AdjustedRegister::Program)->text().isEmpty());
}

// A year without a reference list still accepts a reference typed into the editable combo box; the
// action is inserted with no DT_INSERIR, and the run sets it to 1 March 2011.
TEST(InsertionDateAdjustmentYearTest, YearWithoutListStillTakesATypedReference)
{
    test::TestDatabase db(QStringLiteral("2011"));
    db.sql(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('1001', 'CONSTRUCAO')"));
    test::RecordingMessageService messages;
    Tdm dm(db.installation(), messages, [] {});
    TfrmAcerto window(dm);
    window.show();
    EXPECT_EQ(window.referenceList(AdjustedRegister::Action)->count(), 0);
    QTest::keyClicks(window.referenceList(AdjustedRegister::Action)->lineEdit(), QStringLiteral("03.2011"));
    window.codeBox(AdjustedRegister::Action)->setText(QStringLiteral("1001"));
    window.findChild<QPushButton*>(QStringLiteral("btnExecutarAcao"))->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Operação Efetuada Com Sucesso!"));
    QSqlQuery q = db.sql(QStringLiteral("SELECT DT_INSERIR FROM TABPROJATIV WHERE PROJATIV = '1001'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), QDate(2011, 3, 1));
}

} // namespace
