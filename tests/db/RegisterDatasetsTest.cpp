/*
 * Exercises the data module's register datasets through its save patterns on a fresh test
 * database: each test opens cdsAGENTE, cdsORDENADOR or cdsESTAT by key on the module's connection,
 * appends or edits, saves or deletes, then reads the stored rows back with a direct query and
 * checks what the recording message service was asked to show.
 */
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

class RegisterDatasetsTest : public ::testing::Test {
protected:
    test::TestDatabase db;
    test::RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};

    QString single(const QString& sql)
    {
        QSqlQuery q = db.sql(sql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

TEST_F(RegisterDatasetsTest, TwoNewAgentsGetTheirOwnCodes)
{
    // One save pattern serves both iterations, each of which reopens cdsAGENTE first; the codes 1
    // and 2 checked below show the stored code is set at save, not the 0 the new row starts with.
    auto save = dm.savePattern(dm.cdsAGENTE);
    for (const char* name : {"ANA", "BETO"}) {
        dm.cdsAGENTE.open(dm.Conexao(), 0);
        dm.cdsAGENTE.dataset().append();
        EXPECT_EQ(dm.cdsAGENTE.dataset().value(QStringLiteral("CODIGO")).toInt(), 0);
        dm.cdsAGENTE.dataset().setValue(QStringLiteral("NOME"), QString::fromLatin1(name));
        EXPECT_EQ(save->ok(), SaveResult::Committed);
    }
    EXPECT_EQ(single(QStringLiteral("SELECT LIST(CODIGO || NOME, ',') FROM KVBZU_AGENTEPOLITICO")),
              QStringLiteral("1ANA,2BETO"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RegisterDatasetsTest, AuthorizerIsSavedWithoutItsDisplayColumns)
{
    db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (7, '123', 'ANA')"));
    db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER) VALUES ('0020010', 'GABINETE', 2)"));
    // Characters 2 to 6 of CODLO '0020010' are '02001', the authorizer's UNIDADE, which is how
    // NOME_UNIDADE reads GABINETE; the row given CODIGO 0 is found under key 1 below.
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 7, '02001', '2012-01-01')"));

    dm.cdsORDENADOR.open(dm.Conexao(), 1);
    ClientDataset& record = dm.cdsORDENADOR.dataset();
    ASSERT_EQ(record.recordCount(), 1);
    EXPECT_EQ(record.value(QStringLiteral("NOME_UNIDADE")).toString(), QStringLiteral("GABINETE"));
    record.edit();
    // NOME comes from the agent; the last check shows its change never reaches
    // KVBZU_AGENTEPOLITICO, while UNIDADE and the null DTFIM are stored.
    record.setValue(QStringLiteral("NOME"), QStringLiteral("OUTRO NOME"));
    record.setValue(QStringLiteral("DTFIM"), QVariant());
    record.setValue(QStringLiteral("UNIDADE"), QStringLiteral("02002"));
    EXPECT_EQ(dm.savePattern(dm.cdsORDENADOR)->ok(), SaveResult::Committed);
    EXPECT_EQ(single(QStringLiteral("SELECT UNIDADE || COALESCE(DTFIM, 'nulo') FROM KVBZU_ORDENADOR")),
              QStringLiteral("02002nulo"));
    EXPECT_EQ(single(QStringLiteral("SELECT NOME FROM KVBZU_AGENTEPOLITICO")), QStringLiteral("ANA"));
}

TEST_F(RegisterDatasetsTest, RefusedDeleteComesBackSilentlyAndMissingValueIsExplained)
{
    db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, NOME) VALUES (7, 'ANA')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE) VALUES (0, 7, '02001')"));
    dm.cdsAGENTE.open(dm.Conexao(), 7);
    auto save = dm.savePattern(dm.cdsAGENTE);
    // An authorizer still names agent 7, so the delete is refused: the row stays in the dataset
    // and the table, and nothing is shown.
    save->deleteRecord();
    EXPECT_EQ(dm.cdsAGENTE.dataset().recordCount(), 1);
    EXPECT_EQ(single(QStringLiteral("SELECT COUNT(*) FROM KVBZU_AGENTEPOLITICO")), QStringLiteral("1"));
    EXPECT_TRUE(messages.shown().empty());

    dm.cdsESTAT.open(dm.Conexao(), QStringLiteral("01/2012"));
    dm.cdsESTAT.dataset().append();
    EXPECT_EQ(dm.savePattern(dm.cdsESTAT)->ok(), SaveResult::Failed);
    EXPECT_TRUE(messages.shown().empty()); // the statistics register explains nothing

    // The pattern taken before the delete still saves after this reopen; a null CODIGO makes it
    // fail with exactly one message.
    dm.cdsAGENTE.open(dm.Conexao(), 0);
    dm.cdsAGENTE.dataset().append();
    dm.cdsAGENTE.dataset().setValue(QStringLiteral("CODIGO"), QVariant());
    EXPECT_EQ(save->ok(), SaveResult::Failed);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Campo de Preencimento Obrigatório")));
}

} // namespace
