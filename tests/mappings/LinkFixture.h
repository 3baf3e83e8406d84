#pragma once

#include "db/Tdm.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kvbzu::test {

// Application links of three groups: 001/001 used by a revenue account,
// 001/002 used by nothing, 002/010 used by a bank account, 002/011 used by
// an appropriation, and 003/001 used by a revenue account but of a group
// that VINGRUPO does not hold. 001/001 has the court code 05.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.sql(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS PROPRIOS')"));
        db.sql(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'EDUCACAO')"));
        link("001", "001", "GERAL", "'05'");
        link("001", "002", "SEM USO", "NULL");
        link("002", "010", "FUNDEB 60", "'5.1'");
        link("002", "011", "FUNDEB 40", "'9999'");
        link("003", "001", "CONVENIO", "NULL");
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, VINGRUPO, VINCODIGO) VALUES (1, 1, 'N', '001', '001')"));
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, VINGRUPO, VINCODIGO) VALUES (2, 1, 'N', '003', '001')"));
        db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, VINGRUPO, VINCODIGO) VALUES ('1', 1, '002', '010')"));
        db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, VINGRUPO, VINCODIGO) VALUES (5, 1, '002', '011')"));
    }

    void link(const char* group, const char* code, const char* name, const char* courtCode)
    {
        db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_KVB) "
                              "VALUES ('%1', '%2', '%3', %4)")
                   .arg(QString::fromLatin1(group), QString::fromLatin1(code), QString::fromLatin1(name),
                        QString::fromLatin1(courtCode)));
    }

    QStringList texts() const
    {
        QStringList t;
        for (const UserMessage& m : messages.shown())
            t << m.text;
        return t;
    }

    TestDatabase db{QStringLiteral("2010")};
    RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};
};

} // namespace kvbzu::test
