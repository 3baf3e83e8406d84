/*
 * Tests SavePattern on its own, wired by the Register helper the way the data module wires a
 * register window: a dataset loaded from one query, a pattern writing one table, and handlers that
 * record errors and count read-only looks. Each test makes pending changes, then calls ok,
 * deleteRecord or cancel and checks the SaveResult, the refused-row count, the rows stored (read
 * with a direct query), the messages shown, and that no transaction is left open.
 */
#include "db/ClientDataset.h"
#include "db/SavePattern.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The :CODIGO parameter is bound by position from the one key that open passes.
const QString kAgent = QStringLiteral("SELECT * FROM KVBZU_AGENTEPOLITICO AG WHERE CODIGO = :CODIGO");
// Agent CPF and NOME and the unit name are joined in for display only; the unit matches on
// characters 2 to 6 of CODLO, so '0020010' joins UNIDADE '02001'.
const QString kAuthorizer = QStringLiteral(
    "SELECT O.CODIGO, O.CODIGO_AG, A.CPF, A.NOME, O.UNIDADE, T.NOME AS \"NOME_UNIDADE\", O.DTINI, O.DTFIM "
    "FROM KVBZU_ORDENADOR O INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = O.CODIGO_AG "
    "LEFT JOIN TABUNIDADE T ON SUBSTRING(T.CODLO FROM 2 FOR 5) = O.UNIDADE WHERE O.CODIGO = :CODIGO");

// A register window's record dataset and its save pattern, wired as the data
// module wires them: new rows get CODIGO 0, errors go to TrataErro.
struct Register {
    // Members are built in declaration order, so messages exists before dm uses it, and dm and
    // dataset exist before pattern takes the connection and the dataset; the pattern writes the
    // given table, with CODIGO as the one column of its second list.
    Register(test::TestDatabase& fixture, const QString& sql, const QString& table)
        : dm(fixture.installation(), messages, [] {}), sql(sql),
          pattern(dm.Conexao(), dataset, {table, {QStringLiteral("CODIGO")}, {}})
    {
        dataset.setNewRecordHook([](ClientDataset& d) { d.setValue(QStringLiteral("CODIGO"), 0); });
        // Each error is kept for the test and passed on to TrataErro, which puts it in front of
        // the user through the recording message service.
        pattern.setErrorHandler([this](const QString& text) {
            errors << text;
            dm.TrataErro(text);
        });
        // The tests expect one count for each ok, deleteRecord or cancel call, whatever its
        // result.
        pattern.setReadOnlyLook([this] { ++readOnlyLooks; });
    }

    // Opens the record dataset for one key (0: an empty set, for inserting).
    void open(const QVariant& key)
    {
        Rows rows = dm.read(sql, {key});
        dataset.load(rows);
    }

    test::RecordingMessageService messages;
    Tdm dm;
    QString sql;
    ClientDataset dataset;
    SavePattern pattern;
    QStringList errors;
    int readOnlyLooks = 0;
};

QStringList column(test::TestDatabase& fixture, const QString& sql)
{
    QSqlQuery query = fixture.sql(sql);
    QStringList values;
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return values;
}

TEST(SavePatternTest, TwoAgentsInsertedInARowEachGetTheirOwnCode)
{
    test::TestDatabase fixture;
    Register agents(fixture, kAgent, QStringLiteral("KVBZU_AGENTEPOLITICO"));

    for (const QString& name : {QStringLiteral("ANA"), QStringLiteral("BRUNO")}) {
        agents.open(0);
        agents.dataset.append();
        EXPECT_EQ(agents.dataset.value(QStringLiteral("CODIGO")), QVariant(0));
        agents.dataset.setValue(QStringLiteral("NOME"), name);
        EXPECT_EQ(agents.pattern.ok(), SaveResult::Committed);
    }

    // The dataset now holds the code the table stored, not the 0 the hook gave.
    EXPECT_EQ(agents.dataset.value(QStringLiteral("CODIGO")), QVariant(2)); // the code came back
    EXPECT_EQ(column(fixture, QStringLiteral("SELECT CODIGO || NOME FROM KVBZU_AGENTEPOLITICO ORDER BY CODIGO")),
              (QStringList{QStringLiteral("1ANA"), QStringLiteral("2BRUNO")}));
    EXPECT_FALSE(agents.dm.Conexao().inTransaction());
    EXPECT_EQ(agents.readOnlyLooks, 2);
    EXPECT_TRUE(agents.errors.isEmpty());
}

TEST(SavePatternTest, DeletingAnAgentStillReferencedLeavesItInPlaceWithoutAMessage)
{
    test::TestDatabase fixture;
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, 'ANA')"));
    // The agent inserted with CODIGO 0 is stored as 1, which is the code this authorizer names and
    // the key opened below.
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE) VALUES (0, 1, '01001')"));
    Register agents(fixture, kAgent, QStringLiteral("KVBZU_AGENTEPOLITICO"));
    agents.open(1);

    // The delete is refused because an authorizer still names the agent, yet the result is
    // Committed: the refusal shows only in refusedRows and in the cancelled delete.
    EXPECT_EQ(agents.pattern.deleteRecord(), SaveResult::Committed);

    EXPECT_EQ(agents.pattern.refusedRows(), 1);
    EXPECT_EQ(agents.dataset.recordCount(), 1); // the delete was cancelled
    EXPECT_EQ(agents.dataset.changeCount(), 0);
    EXPECT_EQ(agents.dataset.value(QStringLiteral("NOME")), QVariant(QStringLiteral("ANA")));
    EXPECT_EQ(column(fixture, QStringLiteral("SELECT NOME FROM KVBZU_AGENTEPOLITICO")),
              QStringList{QStringLiteral("ANA")});
    EXPECT_TRUE(agents.messages.shown().empty());
    EXPECT_EQ(agents.readOnlyLooks, 1);
}

TEST(SavePatternTest, AnAuthorizerWithoutEndDateIsStoredWithNullAndTheAgentIsNotTouched)
{
    test::TestDatabase fixture;
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (0, '111', 'ANA')"));
    Register authorizers(fixture, kAuthorizer, QStringLiteral("KVBZU_ORDENADOR"));
    authorizers.open(0);
    authorizers.dataset.append();
    authorizers.dataset.setValue(QStringLiteral("CODIGO_AG"), QStringLiteral("1"));
    authorizers.dataset.setValue(QStringLiteral("CPF"), QStringLiteral("999")); // shown beside the agent code
    authorizers.dataset.setValue(QStringLiteral("NOME"), QStringLiteral("OUTRA"));
    authorizers.dataset.setValue(QStringLiteral("UNIDADE"), QStringLiteral("01001"));
    authorizers.dataset.setValue(QStringLiteral("DTINI"), QStringLiteral("01/01/2012"));
    // Empty DTFIM text goes to the table as null; CPF and NOME belong to the agent and must not be
    // written, which the last check confirms.
    authorizers.dataset.setValue(QStringLiteral("DTFIM"), QStringLiteral(""));

    EXPECT_EQ(authorizers.pattern.ok(), SaveResult::Committed);

    EXPECT_EQ(authorizers.pattern.refusedRows(), 0);
    EXPECT_EQ(column(fixture,
                     QStringLiteral("SELECT CODIGO || '/' || CODIGO_AG || '/' || UNIDADE || '/' || DTINI "
                                    "FROM KVBZU_ORDENADOR WHERE DTFIM IS NULL")),
              QStringList{QStringLiteral("1/1/01001/2012-01-01")});
    EXPECT_EQ(column(fixture, QStringLiteral("SELECT CPF || NOME FROM KVBZU_AGENTEPOLITICO")),
              QStringList{QStringLiteral("111ANA")});
}

TEST(SavePatternTest, APostErrorIsShownByTrataErroAndRollsTheTransactionBack)
{
    test::TestDatabase fixture;
    Register statistics(fixture, QStringLiteral("SELECT * FROM KVBZU_ESTATISTICA WHERE REFERENCIA = :REFERENCIA"),
                        QStringLiteral("KVBZU_ESTATISTICA"));
    // The table starts empty, so the set opens with no row to edit.
    statistics.open(QStringLiteral(""));
    statistics.dm.Conexao().beginTransaction();
    statistics.dm.change(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA) VALUES ('01/2012')"));
    // With the hook cleared the new row gets no REFERENCIA, so posting it fails with the engine's
    // must-have-a-value error, and the rollback also removes the row inserted through dm.change in
    // the open transaction.
    statistics.dataset.setNewRecordHook({});
    statistics.dataset.append();
    statistics.dataset.setValue(QStringLiteral("CAMPO_01"), 3);

    EXPECT_EQ(statistics.pattern.ok(), SaveResult::Failed);

    ASSERT_EQ(statistics.errors.size(), 1);
    EXPECT_TRUE(statistics.errors[0].contains(QStringLiteral("must have a value")));
    ASSERT_EQ(statistics.messages.shown().size(), 1u);
    EXPECT_TRUE(statistics.messages.shown()[0].text.contains(QStringLiteral("Campo de Preencimento Obrigatório")));
    EXPECT_FALSE(statistics.dm.Conexao().inTransaction());
    EXPECT_TRUE(column(fixture, QStringLiteral("SELECT REFERENCIA FROM KVBZU_ESTATISTICA")).isEmpty());
    EXPECT_EQ(statistics.readOnlyLooks, 1);
}

TEST(SavePatternTest, RefusedRowsRollBackTheWholeTransactionWhenTheWindowAsksSoAndStayPending)
{
    test::TestDatabase fixture;
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('01/2012', 1)"));
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('02/2012', 2)"));
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    ClientDataset list;
    Rows rows = dm.read(QStringLiteral("SELECT * FROM KVBZU_ESTATISTICA ORDER BY REFERENCIA"));
    list.load(rows);
    SavePattern pattern(dm.Conexao(), list, {QStringLiteral("KVBZU_ESTATISTICA"), {QStringLiteral("REFERENCIA")}, {}});
    pattern.setReconcileHandler({});
    // With the reconcile handler cleared and this flag set, one refused row rolls back everything
    // in the transaction, including the insert made through dm.change and the first row's change.
    pattern.setRollBackWhenRowsRefused(true);

    dm.Conexao().beginTransaction();
    dm.change(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA) VALUES ('03/2012')"));
    list.edit();
    list.setValue(QStringLiteral("CAMPO_01"), 10);
    list.next();
    list.edit();
    // Both rows now hold a change; the second's new REFERENCIA already belongs to the first row,
    // so it is refused.
    list.setValue(QStringLiteral("REFERENCIA"), QStringLiteral("01/2012")); // taken: refused
    list.post();

    EXPECT_EQ(pattern.ok(), SaveResult::RolledBack);
    EXPECT_EQ(pattern.refusedRows(), 1);
    EXPECT_FALSE(dm.Conexao().inTransaction());
    EXPECT_EQ(column(fixture, QStringLiteral("SELECT REFERENCIA || '=' || CAMPO_01 FROM KVBZU_ESTATISTICA ORDER BY 1")),
              (QStringList{QStringLiteral("01/2012=1"), QStringLiteral("02/2012=2")}));
    EXPECT_EQ(list.changeCount(), 2); // both changes are still there to save again

    list.edit();
    list.setValue(QStringLiteral("REFERENCIA"), QStringLiteral("04/2012"));
    // RolledBack left the changes pending, so after renaming the second row one save stores both:
    // the first row's CAMPO_01 becomes 10 and the second row moves to its new REFERENCIA, while
    // the rolled-back insert stays gone.
    EXPECT_EQ(pattern.ok(), SaveResult::Committed);
    EXPECT_EQ(column(fixture, QStringLiteral("SELECT REFERENCIA || '=' || CAMPO_01 FROM KVBZU_ESTATISTICA ORDER BY 1")),
              (QStringList{QStringLiteral("01/2012=10"), QStringLiteral("04/2012=2")}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST(SavePatternTest, CancelRestoresPendingChangesAndRollsBack)
{
    test::TestDatabase fixture;
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (0, 'ANA')"));
    Register agents(fixture, kAgent, QStringLiteral("KVBZU_AGENTEPOLITICO"));
    agents.open(1);
    agents.dataset.edit();
    agents.dataset.setValue(QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
    agents.dataset.post();
    agents.dataset.edit();
    agents.dataset.setValue(QStringLiteral("UF"), QStringLiteral("SP"));
    // Two pending changes, one posted and one still in edit, plus an open transaction: cancel must
    // undo all three.
    agents.dm.Conexao().beginTransaction();

    agents.pattern.cancel();

    EXPECT_EQ(agents.dataset.state(), DatasetState::Browse);
    EXPECT_EQ(agents.dataset.changeCount(), 0);
    EXPECT_EQ(agents.dataset.value(QStringLiteral("NOME")), QVariant(QStringLiteral("ANA")));
    EXPECT_TRUE(agents.dataset.value(QStringLiteral("UF")).isNull());
    EXPECT_FALSE(agents.dm.Conexao().inTransaction());
    EXPECT_EQ(agents.readOnlyLooks, 1);
}

} // namespace
