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

} // namespace kvbzu::test
