/*
 * Exercises the two insertion-date adjustment windows, one for chart accounts and one for bank
 * accounts, and the InsertionDateList behind them, on the database that AdjustmentFixture seeds.
 * Each test drives a window through child widgets found by object name. A date is typed, "Alterar
 * Todas" stages it on every listed row and "Salvar" writes the staged rows, and stored dates are
 * then read back with SQL to see what reached the tables. Save outcomes are kept per list kind in
 * insertionDateSaveMemory, which outlives any one window, so SetUp clears both kinds. A second
 * group of tests runs against a server database while another connection holds a row in a
 * transaction of its own.
 */
#include "app/ModalDriver.h"
#include "mappings/AdjustmentFixture.h"
#include "mappings/InsertionDateList.h"
#include "mappings/windows/TfrmContaContabilZU.h"
#include "mappings/windows/TfrmContaCorrenteZU.h"
#include "registers/windows/DateFieldEdit.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using namespace kvbzu;

namespace {

class InsertionDateListTest : public test::AdjustmentFixture {
protected:
    // Runs the base SetUp first, so the database and dm exist before the per-kind save memories
    // are reset.
    void SetUp() override
    {
        AdjustmentFixture::SetUp();
        // Every test starts without the outcome of another test's save.
        insertionDateSaveMemory(InsertionDateListKind::Chart) = 0;
        insertionDateSaveMemory(InsertionDateListKind::BankAccounts) = 0;
    }

    // Reads back the stored insertion date of one chart row, keyed by entity and balance account;
    // chartDate(1, "311101") reads the row where EMPRESA = 1 AND BALCO = '311101'.
    QDate chartDate(int entity, const char* account)
    {
        return insertionDate(QStringLiteral("CONPLA_VORA"),
                             QStringLiteral("EMPRESA = %1 AND BALCO = '%2'").arg(entity).arg(QString::fromLatin1(account)));
    }
    QDate bankDate(const char* account)
    {
        return insertionDate(QStringLiteral("DESCON"), QStringLiteral("CONTA = '%1'").arg(QString::fromLatin1(account)));
    }
    // Collects one field of every row, in list order, as strings, so a whole list can be compared
    // in one expectation.
    static QStringList column(const ClientDataset& rows, const char* field)
    {
        QStringList values;
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.value(row, rows.fieldIndex(QString::fromLatin1(field))).toString();
        return values;
    }
    // Sets the date box by value, not by keystrokes; "15/03/2010" parses with dd/MM/yyyy to 15
    // March 2010.
    static void typeDate(InsertionDateWindow& window, const QString& date)
    {
        auto* box = window.findChild<DateFieldEdit*>(QStringLiteral("edData"));
        box->setDate(QDate::fromString(date, QStringLiteral("dd/MM/yyyy")));
    }
    // Looks the button up by object name and clicks it, which runs its handler synchronously.
    static void click(QWidget& window, const char* button)
    {
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    static inline const QString kSaved = QStringLiteral("Informações Salvas Com Sucesso!");
    test::ModalWatchdog watchdog;
};

TEST_F(InsertionDateListTest, FilteredChartChangesOnlyTheListedAccounts)
{
    TfrmContaContabilZU window(dm);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Acerta Elenco Contábil para Exportar para o  MORVEX"));
    ClientDataset& rows = window.list().dataset();
    // The unfiltered list shows four accounts; the filter below keeps only those beginning with
    // 3111.
    EXPECT_EQ(column(rows, "CONTA"), QStringList({"31110101", "31110201", "41110101", "31110103"}));

    window.findChild<QLineEdit*>(QStringLiteral("edConta"))->setText(QStringLiteral("3111"));
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("edConta")), Qt::Key_Return);
    EXPECT_EQ(column(rows, "CONTA"), QStringList({"31110101", "31110201", "31110103"}));
    // The typed date is only staged by "Alterar Todas"; the check after it shows the table is
    // untouched until "Salvar".
    typeDate(window, QStringLiteral("15/03/2010"));
    click(window, "btnAlterarTodas");
    EXPECT_EQ(chartDate(1, "311101"), kFebruary) << "nothing is written before the save";
    click(window, "btnSalvar");
    EXPECT_EQ(texts(), QStringList{kSaved});
    // One listed account can cover stored rows of several entities: the 311101 rows of entities 1
    // and 3 both take the date.
    EXPECT_EQ(chartDate(1, "311101"), QDate(2010, 3, 15));
    EXPECT_EQ(chartDate(3, "311101"), QDate(2010, 3, 15));
    EXPECT_EQ(chartDate(1, "311102"), QDate(2010, 3, 15));
    EXPECT_EQ(chartDate(1, "411101"), kFebruary) << "an account the filter hid is left alone";

    // A filter with no account leaves an empty list that "Alterar Todas" cannot change.
    window.findChild<QLineEdit*>(QStringLiteral("edConta"))->setText(QStringLiteral("31110102"));
    // The filter button reloads the list just as Return in the account box does.
    click(window, "btnFiltrar");
    EXPECT_TRUE(rows.isEmpty());
    click(window, "btnAlterarTodas");
    EXPECT_EQ(rows.changeCount(), 0);
}

// Grid column 0 is DATA, column 1 is CONTA and column 2 holds the title stored in TITCO.
TEST_F(InsertionDateListTest, ChartTitleAndDateTypedInTheGridAreSavedByKey)
{
    TfrmContaContabilZU window(dm);
    window.show();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Grid"));
    QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DATA"));
    // Row 2 is the third listed account, 41110101, stored under entity 1 and BALCO 411101, as the
    // later checks read it.
    EXPECT_TRUE(model->setData(model->index(2, 0), QStringLiteral("01/06/2010")));
    EXPECT_TRUE(model->setData(model->index(2, 2), QStringLiteral("FORNECEDORES A PAGAR")));
    EXPECT_FALSE(model->setData(model->index(2, 1), QStringLiteral("99999999"))) << "CONTA is calculated";

    // Filtering reopens the list: what was not saved is lost.
    click(window, "btnFiltrar");
    EXPECT_EQ(window.list().dataset().changeCount(), 0);
    EXPECT_EQ(chartDate(1, "411101"), kFebruary);

    // The edits are typed again because the filter dropped the first ones.
    EXPECT_TRUE(model->setData(model->index(2, 0), QStringLiteral("01/06/2010")));
    EXPECT_TRUE(model->setData(model->index(2, 2), QStringLiteral("FORNECEDORES A PAGAR")));
    click(window, "btnSalvar");
    EXPECT_EQ(chartDate(1, "411101"), QDate(2010, 6, 1));
    EXPECT_EQ(storedText(QStringLiteral("SELECT TITCO FROM CONPLA_VORA WHERE EMPRESA = 1 AND BALCO = '411101'")),
              QStringLiteral("FORNECEDORES A PAGAR"));
    // Rows not edited in the grid keep their stored date.
    EXPECT_EQ(chartDate(1, "311101"), kFebruary);
}

TEST_F(InsertionDateListTest, DatesThatCannotBeSentAreRefusedBeforeAnythingChanges)
{
    TfrmContaCorrenteZU window(dm);
    window.show();
    ClientDataset& rows = window.list().dataset();

    // With no date typed, the check fails before any row is staged, so the change count stays 0.
    click(window, "btnAlterarTodas");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Data Inválida!")});
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(rows.changeCount(), 0);

    messages.clear();
    // 2011 falls outside the 2010 exercise that the message names, so the refusal again stages
    // nothing.
    typeDate(window, QStringLiteral("15/03/2011"));
    click(window, "btnAlterarTodas");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("A Data Deve Estar Dentro do Exercício de 2010!")});
    EXPECT_EQ(rows.changeCount(), 0);

    // A date typed in the grid outside the year stops the save and stays typed.
    messages.clear();
    QAbstractItemModel* model = window.findChild<QTableView*>(QStringLiteral("Grid"))->model();
    EXPECT_TRUE(model->setData(model->index(0, 0), QStringLiteral("31/12/2009")));
    click(window, "btnSalvar");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("A Data Deve Estar Dentro do Exercício de 2010!")});
    // The refused save leaves the one grid edit pending and nothing written.
    EXPECT_EQ(rows.changeCount(), 1);
    EXPECT_EQ(bankDate("000045"), kFebruary);
    // A refused save leaves no transaction open on the connection.
    EXPECT_FALSE(dm.Conexao().inTransaction());
}

// The bank window lists accounts of every entity, narrowed by the entity chosen in cboEntidade.
TEST_F(InsertionDateListTest, BankAccountsByEntityAndSavedOnlyAsAWhole)
{
    TfrmContaCorrenteZU window(dm);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Acerta Conta Corrente para Exportar para o  MORVEX"));
    auto* entities = window.findChild<QComboBox*>(QStringLiteral("cboEntidade"));
    // Three entries: the consolidated entry at index 0, then one per entity as "NN - NAME".
    ASSERT_EQ(entities->count(), 3);
    EXPECT_EQ(entities->itemText(0), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(entities->itemText(2), QStringLiteral("03 - FUNDO DE SAUDE"));
    ClientDataset& rows = window.list().dataset();
    EXPECT_EQ(column(rows, "CONTA"), QStringList({"000045", "000123", "000200"}));
    EXPECT_EQ(column(rows, "NOME"), QStringList({"FUNDO DE SAUDE", "PREFEITURA", "PREFEITURA"}));

    // Index 1 picks the entity that holds accounts 000123 and 000200.
    entities->setCurrentIndex(1);
    click(window, "btnAplicar");
    EXPECT_EQ(column(rows, "CONTA"), QStringList({"000123", "000200"}));
    typeDate(window, QStringLiteral("01/04/2010"));
    click(window, "btnAlterarTodas");

    // Another workstation removed one of the listed accounts meanwhile: the
    // whole save is rolled back, explained, and the dates stay typed.
    db.sql(QStringLiteral("DELETE FROM DESCON WHERE CONTA = '000200'"));
    click(window, "btnSalvar");
    // Exactly one message, captioned "Erro", explains the failed save.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Erro"));
    EXPECT_EQ(bankDate("000123"), kFebruary);
    // Both staged rows, 000123 and 000200, remain pending after the rollback.
    EXPECT_EQ(rows.changeCount(), 2);
    EXPECT_FALSE(dm.Conexao().inTransaction());

    // A save with nothing to apply repeats the last outcome.
    messages.clear();
    // Going back closes the window without saving.
    click(window, "btnVoltar");
    EXPECT_EQ(bankDate("000123"), kFebruary);
    // A new window of the same kind starts with nothing staged and shares the save memory of the
    // first one.
    TfrmContaCorrenteZU again(dm);
    again.show();
    click(again, "btnSalvar");
    EXPECT_TRUE(messages.shown().empty());
}

// With no chart rows, changing all and saving still report success.
TEST_F(InsertionDateListTest, EmptyChartOpensAnEmptyList)
{
    db.sql(QStringLiteral("DELETE FROM CONPLA_VORA"));
    TfrmContaContabilZU window(dm);
    window.show();
    EXPECT_TRUE(window.list().dataset().isEmpty());
    typeDate(window, QStringLiteral("01/04/2010"));
    // Nothing is staged here, since the list is empty.
    click(window, "btnAlterarTodas");
    click(window, "btnSalvar");
    EXPECT_EQ(texts(), QStringList{kSaved});
}

} // namespace

namespace {

// A second workstation that changes a bank account in a transaction of its
// own and ends it after a while, on a connection of its own thread.
class OtherWorkstation {
public:
    // Returns only after the thread has run its statement inside an open transaction, so the
    // caller's next step meets a row that is already held.
    OtherWorkstation(const test::TestDatabase& db, const QString& statement)
    {
        std::future<void> ready = locked_.get_future();
        // The statement and database location are captured by value, since the thread outlives
        // nothing but this object.
        thread_ = std::thread([this, location = db.databaseLocation(), statement] {
            {
                // The connection name is fixed, so one OtherWorkstation exists at a time.
                QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), kName);
                connection.setDatabaseName(location);
                connection.setUserName(test::TestDatabase::credentials().user);
                connection.setPassword(test::TestDatabase::credentials().password);
                connection.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
                EXPECT_TRUE(connection.open());
                connection.transaction();
                EXPECT_TRUE(QSqlQuery(connection).exec(statement));
                // Signalled after the statement runs, so ready.wait() returns only while the row
                // is held; the transaction then stays open for 1.5 s before committing.
                locked_.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                connection.commit();
                connection.close();
            }
            // Removed after the inner block has destroyed the QSqlDatabase handle, so no copy of
            // the connection is in use at removal.
            QSqlDatabase::removeDatabase(kName);
        });
        ready.wait();
    }
    // Joining waits for the commit, so leaving the scope that holds this object means the other
    // transaction has ended.
    ~OtherWorkstation() { thread_.join(); }

private:
    static inline const QString kName = QStringLiteral("otherWorkstation");
    std::promise<void> locked_;
    std::thread thread_;
};

// A save that meets a row updated by another connection fails, shows the database error and keeps
// the staged dates.
TEST(InsertionDateLockTest, RowChangedByAnotherWorkstationIsExplainedAndTheDatesStayTyped)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    // Uses a server-mode database so that two connections from different threads can reach it at
    // once.
    test::TestDatabase db(QStringLiteral("2010"), test::TestDatabase::Mode::Server);
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DT_INSERIR) VALUES ('000123', 1, '2010-02-10')"));
    test::RecordingMessageService messages;
    // Counts calls of the termination callback handed to Tdm.
    int terminations = 0;
    Tdm dm(db.installation(), messages, [&terminations] { ++terminations; });
    insertionDateSaveMemory(InsertionDateListKind::BankAccounts) = 0;
    InsertionDateList list(dm, InsertionDateListKind::BankAccounts);
    list.open();
    // Stages 1 April 2010 on the one listed account.
    ASSERT_TRUE(list.changeAll(QDate(2010, 4, 1)));

    {
        // The other connection updates RECUR on the same row; the save's own update of that row
        // waits, and the other transaction commits first.
        OtherWorkstation other(db, QStringLiteral("UPDATE DESCON SET RECUR = 'OUTRO' WHERE CONTA = '000123'"));
        // The save waits for the other workstation's transaction, which then wins.
        EXPECT_FALSE(list.save());
    }
    // Exactly one message; its text carries the database's update-conflict error.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("update conflicts with concurrent update")))
        << messages.shown()[0].text.toStdString();
    // The staged date is still in the dataset as one pending change.
    EXPECT_EQ(list.dataset().changeCount(), 1);
    EXPECT_EQ(list.dataset().value(0, list.dataset().fieldIndex(QStringLiteral("DT_INSERIR"))).toDate(), QDate(2010, 4, 1));
    QSqlQuery q = db.sql(QStringLiteral("SELECT DT_INSERIR, RECUR FROM DESCON WHERE CONTA = '000123'"));
    ASSERT_TRUE(q.next());
    // The stored date is still 10 February 2010, and the other connection's RECUR value was
    // committed.
    EXPECT_EQ(q.value(0).toDate(), QDate(2010, 2, 10));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("OUTRO"));
    EXPECT_FALSE(dm.Conexao().inTransaction());
}

} // namespace
