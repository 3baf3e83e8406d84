#pragma once

#include "support/TestDatabase.h"

#include <QString>

namespace kvbzu::test {

// What an export run of March 2011 needs to pass its checks before the
// files: entities 1 (managing unit 201001) and 2 (no court code), a political agent with the given CPF registered on `agentDate`, an
// expense authorizer and a manager of unit 02001, March's statistics and a
// diary entry on 31 March.
inline void addMarchRunPrerequisites(TestDatabase& db, const QString& agentCpf, const QString& agentDate)
{
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 201001)"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CAMARA MUNICIPAL', NULL)"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (1, '%1', 'ANA', "
                          "'1', '%2')")
               .arg(agentCpf, agentDate));
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '02001', '2011-03-01')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '02001', '2011-01-01')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('03/2011', 5)"));
    db.sql(QStringLiteral("INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE) VALUES (1, '111100', 1, '2011-03-31')"));
}

// Payment order 70 of 10 March 2011 (cheque 111 apportioned as `ID` 1 must
// be there already) gets its second cheque, 222, with the commitment's
// expense, supplier, allocation, account and link rows.
inline void addSecondChequeOfOrder70(TestDatabase& db)
{
    db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, CONTA, CHEQN, DTLAN) "
                          "VALUES (2, 70, 10, 5, 1, 1, '1001', '222', '2011-03-10')"));
    db.sql(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, VADEM) "
                          "VALUES (10, 5, 7, 3, '01', '100', 100)"));
    db.sql(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (3, 'FORNECEDOR')"));
    db.sql(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO) VALUES (7, 1, '0201001')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('1001', 1)"));
    db.sql(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('01', '100')"));
}

} // namespace kvbzu::test
