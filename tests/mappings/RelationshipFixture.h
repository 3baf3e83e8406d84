/*
 * Seeds each test with its own 2010 database holding entities 1 and 12, a revenue code table, four
 * revenue accounts and one extra-budget expense account, and gives it a message recorder and a Tdm
 * on that database. revenue adds one account row, stored reads one column back, setParameter
 * writes a program setting into the installation's file, and texts lists the messages shown. Tests
 * change rows or settings through these helpers and then read the tables back.
 */
#pragma once

#include "config/ProgramParameters.h"
#include "db/Tdm.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace kvbzu::test {

// Accounts of two entities for the relationship lists: budget revenue
// accounts 1 (entity 1, no court code) and 2 (entity 2, a court code written
// with points), extra-budget revenue accounts 10 and 11 and an extra-budget
// expense account 20.
class RelationshipFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12, 'CAMARA')"));
        // Includes a four-part code, 1112.02.00.01, whose three-part prefix is also in the table.
        for (const char* rectab : {"('1112.02.00', 'IPTU')", "('1112.04.10', 'IRRF')", "('9000.00.00', 'CONSIGNACOES')",
                                   "('1112.02.00.01', 'IPTU PROPRIO')"})
            db.sql(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ") + QString::fromLatin1(rectab));
        revenue(1, 1, "N", "1112.02.00", "", nullptr);
        revenue(2, 12, "N", "1112.04.10", "", "'1112.04.10'");
        revenue(10, 1, "S", "9000.00.00", "211100", "'10000010'");
        revenue(11, 12, "S", "9000.00.00", "111101", "'10000054'");
        db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0200100', 'SECRETARIA DE OBRAS')"));
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, BALCO_KVB, EXP_KVB) VALUES "
                              "(20, 1, 'S', '0200100', '211200', '20000010', 'S')"));
    }

    // courtCode is placed in the SQL as it is given: nullptr writes NULL, otherwise the caller
    // adds the quotes, as in "'10000010'", and "''" stores an empty string. EXP_KVB always starts
    // as 'N'.
    void revenue(int ficha, int empresa, const char* extra, const char* codre, const char* balco, const char* courtCode)
    {
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, BALCO_KVB, EXP_KVB) VALUES "
                              "(%1, %2, '%3', '%4', '%5', %6, 'N')")
                   .arg(ficha)
                   .arg(empresa)
                   .arg(QString::fromLatin1(extra), QString::fromLatin1(codre), QString::fromLatin1(balco),
                        courtCode ? QString::fromLatin1(courtCode) : QStringLiteral("NULL")));
    }

    // A column of one account as stored ("<null>" for null).
    QString stored(const char* table, int ficha, const char* column = "BALCO_KVB")
    {
        // The table and column names are inserted into the SQL text; the account is chosen by
        // FICHA.
        QSqlQuery q = db.sql(QStringLiteral("SELECT %1 FROM %2 WHERE FICHA = %3")
                                 .arg(QString::fromLatin1(column), QString::fromLatin1(table))
                                 .arg(ficha));
        // "<no row>" tells a missing account apart from a null column.
        if (!q.next())
            return QStringLiteral("<no row>");
        return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
    }

    // Writes the value under the PCEZU section of the installation's parameter file, where a later
    // filter reads it.
    void setParameter(const QString& key, const QString& value)
    {
        IniFile(ProgramParameters::of(db.installation()).filePath()).writeString(QStringLiteral("PCEZU"), key, value);
    }

    QStringList texts() const
    {
        QStringList t;
        for (const UserMessage& m : messages.shown())
            t << m.text;
        return t;
    }

    static inline const QString kSaved = QStringLiteral("Informações Salvas Com Sucesso!");

    TestDatabase db{QStringLiteral("2010")};
    RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};
};

} // namespace kvbzu::test
