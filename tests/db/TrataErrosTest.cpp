/*
 * Tests how a database error text becomes the boxes shown to the user. translateDatabaseError
 * returns the messages plus a terminate flag, and TrataErro shows each box through a message
 * service and may call a termination callback. Both take a LockLookup that reads the maintenance
 * lock. Most tests pass failingLookup, so the text alone decides the result unless the lock must
 * be read.
 */
#include "db/TrataErros.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "util/Error.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Most recognised errors begin with this prefix; '\r' separates the lines of a box.
const QString kAttention = QStringLiteral("Atenção!!! \r\r");

// The flag is the first field; the user and message given here appear in the lock box when the
// flag is "S".
DatabaseLock lockedBy(const QString& flag)
{
    return {flag, QStringLiteral("MARIA"), QStringLiteral("fechamento do mês")};
}

// The lookup throws, so every caller must survive a lock that cannot be read.
LockLookup failingLookup()
{
    return []() -> DatabaseLock { throw Error(QStringLiteral("unavailable")); };
}

// Keeps only the texts, so the cases below compare wording and order but not caption or icon.
std::vector<QString> texts(const ErrorTranslation& t)
{
    std::vector<QString> result;
    for (const UserMessage& m : t.messages)
        result.push_back(m.text);
    return result;
}

TEST(TrataErrosTest, ForeignKeyGivesOneBoxWithTheConstraintFragment)
{
    const QString error = QStringLiteral("violation of FOREIGN KEY constraint \"FK_ORDENADOR_AGENTE\" on table \"KVBZU_ORDENADOR\"");
    const auto t = translateDatabaseError(error, failingLookup());
    ASSERT_EQ(t.messages.size(), 1u);
    // The fragment runs from "FK_" up to and including the next double quote.
    EXPECT_EQ(t.messages[0],
              (UserMessage{QStringLiteral("Erro"), MessageIcon::Error,
                           kAttention
                               + QStringLiteral("Existem Registros que dependem do Registro que você está tentando "
                                                "alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave "
                                                "estrangeira:\nFK_ORDENADOR_AGENTE\"")}));
    EXPECT_FALSE(t.terminate);
}

// Each recognised marker adds its own box, in a fixed order: the foreign key box comes before the
// primary key box. The primary key and column boxes append the whole error in upper case, while
// the check box appends the text from its marker on, in the original case. Unrecognised text gets
// the generic box without the prefix.
TEST(TrataErrosTest, MarkerRowsInOrder)
{
    const QString pk = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_AGENTE\" on table \"X\"");
    const QString both = QStringLiteral("FK_A\" and PK_B");
    struct Case {
        QString error;
        std::vector<QString> expected;
    } cases[] = {
        // One row even when the text holds both "UNIQUE INDEX" and "PK_".
        {QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index \"PK_X\""),
         {kAttention + QStringLiteral("Violação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r")
          + QStringLiteral("ATTEMPT TO STORE DUPLICATE VALUE (VISIBLE TO ACTIVE TRANSACTIONS) IN UNIQUE INDEX \"PK_X\"")}},
        {both,
         {kAttention + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou "
                                      "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_A\""),
          kAttention + QStringLiteral("Violação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r")
              + QStringLiteral("FK_A\" AND PK_B")}},
        {QStringLiteral("validation error for column REFERENCIA, value \"*** null ***\": must have a value"),
         {kAttention + QStringLiteral("Campo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor")}},
        {QStringLiteral("Column unknown\nX.CODAUDESP"),
         {kAttention + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                                      "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro "
                                      "Campo Não Encontrado:COLUMN UNKNOWN\nX.CODAUDESP")}},
        {QStringLiteral("exception 7 valor_menor_anulado no empenho"),
         {kAttention + QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                                      "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:\nvalor_menor_"
                                      "anulado no empenho")}},
        {QStringLiteral("disk full"), {QStringLiteral("Ocorreram Problemas...\rdisk full")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(translateDatabaseError(c.error, failingLookup())), c.expected) << c.error.toStdString();
    // "PRIMARY or UNIQUE KEY" together with "PK_" still yields a single box.
    EXPECT_EQ(texts(translateDatabaseError(pk, failingLookup())).size(), 1u);
}

TEST(TrataErrosTest, DeadlockInAnyCaseEndsTheProgramAfterItsBox)
{
    // The text holds several deadlock markers and an FK fragment, yet two boxes are expected in
    // all.
    const QString error = QStringLiteral("lock conflict on no wait transaction; DeadLock; update conflicts with FK_Z\"");
    test::RecordingMessageService messages;
    int terminations = 0;
    std::size_t shownBeforeTermination = 0;
    TrataErro(error, messages, failingLookup(), [&] {
        ++terminations;
        shownBeforeTermination = messages.shown().size();
    });
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("Descrição do problema: \r") + error));
    EXPECT_EQ(terminations, 1);
    // The callback runs exactly once, after the first (warning) box and before the second is
    // shown.
    EXPECT_EQ(shownBeforeTermination, 1u);
}

TEST(TrataErrosTest, MaintenanceLock)
{
    const QString lower = QStringLiteral("exception 1 Operação não permitida, banco de dados bloqueado!");
    const QString locked = kAttention
        + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!\r\rA Operação será "
                         "cancelada.\r\rUsuário responsável pelo bloqueio: MARIA\rMensagem do usuário: fechamento do "
                         "mês\r\rErro:")
        + lower;
    // With flag "S", the box names the user and message from the lookup and appends the raw error.
    EXPECT_EQ(texts(translateDatabaseError(lower, [] { return lockedBy(QStringLiteral("S")); })),
              std::vector<QString>{locked});
    // Plain letters in any case still match; upper-case accented letters do not.
    const QString mixed = QStringLiteral("OPERAçãO Não permitida, banco de dados BLOQUEADO!");
    // When the lookup answers with any other flag, the box holds just the raw error, with no
    // prefix.
    EXPECT_EQ(texts(translateDatabaseError(mixed, [] { return lockedBy(QStringLiteral("N")); })),
              std::vector<QString>{mixed});
    const QString upperAccents = QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!");
    // An unmatched text with accented capitals falls to the generic box, even with the flag set to
    // "S".
    EXPECT_EQ(texts(translateDatabaseError(upperAccents, [] { return lockedBy(QStringLiteral("S")); })),
              std::vector<QString>{QStringLiteral("Ocorreram Problemas...\r") + upperAccents});
    const QString catastrophic = QStringLiteral("Falha catastrófica");
    EXPECT_EQ(texts(translateDatabaseError(catastrophic, [] { return lockedBy(QString()); })),
              std::vector<QString>{catastrophic});
}

TEST(TrataErrosTest, FailedLockLookupFallsBackToTheGenericMessage)
{
    const QString error = QStringLiteral("FK_X\" Falha catastrófica");
    const auto t = translateDatabaseError(error, failingLookup());
    ASSERT_EQ(t.messages.size(), 2u);
    EXPECT_TRUE(t.messages[0].text.contains(QStringLiteral("chave estrangeira")));
    // When the lookup throws, the text is reported with the generic box after the foreign key box,
    // not as the raw error.
    EXPECT_EQ(t.messages[1].text, QStringLiteral("Ocorreram Problemas...\r") + error);
}

} // namespace
