/*
 * Fixture shared by the insertion-date tests: each test gets its own TestDatabase for "2010", a
 * RecordingMessageService that captures every message instead of showing it, and a Tdm built on
 * both. SetUp fills the tables before each test body runs, and the helpers read back a stored
 * date, a single stored value, or the texts of the messages shown so far. The members are declared
 * in the order db, messages, dm, so the first two are constructed before the Tdm that uses them
 * and destroyed after it.
 */
#pragma once

#include "db/Tdm.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace kvbzu::test {

// Fiscal year 2010 with two programs, an action, a budget unit, the chart of
// accounts of entities 1 and 3 and three bank accounts, all inserted in
// February except the second program (January).
class AdjustmentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO DE SAUDE')"));
        db.sql(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', 'EDUCACAO', '2010-02-10')"));
        db.sql(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', 'SAUDE', '2010-01-05')"));
        db.sql(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, DT_INSERIR) VALUES ('2001', 'MANUTENCAO', '2010-02-10')"));
        db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0200100', 'OBRAS', '2010-02-10')"));
        // Each row literal ends with its only ')', and the replace turns it into the February date
        // plus ')': "(1, '311101', 'CAIXA', 'D')" becomes "(1, '311101', 'CAIXA', 'D',
        // '2010-02-10')", which fills DT_INSERIR without writing it out in every literal.
        for (const char* row : {"(1, '311101', 'CAIXA', 'D')", "(1, '311102', 'BANCOS', 'D')", "(1, '411101', 'FORNECEDORES', 'C')",
                                "(3, '311101', 'CAIXA FUNDO', 'D')"})
            db.sql(QStringLiteral("INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C, DT_INSERIR) VALUES ")
                   + QString::fromLatin1(row).replace(QStringLiteral(")"), QStringLiteral(", '2010-02-10')")));
        // The same replace trick appends DT_INSERIR to each bank account row; all three accounts
        // point at BALCO 311102.
        for (const char* row : {"('000123', 1, '001', '0001', 'MOVIMENTO', '311102')", "('000045', 3, '104', '0002', 'SAUDE', '311102')",
                                "('000200', 1, '237', '0100', 'FUNDEB', '311102')"})
            db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO, DT_INSERIR) VALUES ")
                   + QString::fromLatin1(row).replace(QStringLiteral(")"), QStringLiteral(", '2010-02-10')")));
    }

    // The insertion date of a row as stored (invalid when null or missing).
    QDate insertionDate(const QString& table, const QString& condition)
    {
        // Table and condition are pasted verbatim into the statement, so the condition must be
        // valid SQL such as "PROGRAMA = '0001'"; only the first matching row is read.
        QSqlQuery q = db.sql(QStringLiteral("SELECT DT_INSERIR FROM %1 WHERE %2").arg(table, condition));
        return q.next() ? q.value(0).toDate() : QDate();
    }
    // Returns the first column of the first row as text, or "<no row>" so a failed expectation
    // prints a readable value instead of an empty string.
    QString storedText(const QString& statement)
    {
        QSqlQuery q = db.sql(statement);
        return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
    }

    // Collects the shown texts in the order they were shown, so a whole exchange can be checked
    // with one QStringList comparison.
    QStringList texts() const
    {
        QStringList t;
        for (const UserMessage& m : messages.shown())
            t << m.text;
        return t;
    }

    // Equals the '2010-02-10' written by SetUp, the date that untouched rows are expected to keep.
    static inline const QDate kFebruary{2010, 2, 10};

    TestDatabase db{QStringLiteral("2010")};
    RecordingMessageService messages;
    // Built last from db and messages, with a no-op callable as its third argument.
    Tdm dm{db.installation(), messages, [] {}};
};

} // namespace kvbzu::test
