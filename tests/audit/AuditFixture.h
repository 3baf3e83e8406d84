#pragma once

#include "support/TestDatabase.h"

#include <QStringList>

namespace kvbzu::test {

// One entity's books of the first quarter of 2012, consistent but for three
// faults: journal entry 01/0002 of March debits 80 and credits 50;
// commitment 10's parcel 1, liquidated 100, was paid 120 in February; and
// that payment's cheque 500 on bank account BC1 was still not shown by the
// bank at the end of March.
inline void fillAuditFaults(TestDatabase& db)
{
    const QStringList statements{
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO UM')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO, VINGRUPO, VINCODIGO, SALDOINICIAL) "
        "VALUES ('BC1', 1, '001', '311201', '001', '100', 1000)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, NOME, CREDI, DEBIT, DTCONCILIA) "
        "VALUES ('BC1', '2012-01-01', 'SALDO DO EXERCÍCIO ANTERIOR', 1000, 0, '2012-01-01')",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT) VALUES ('BC1', '2012-02-20', '500', 'PAGAMENTO', 0, 120)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, CFPRO, BALCO) VALUES (1, 1, 'N', '0020100', '04.122.0001.2001', '331901')",
        "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'FORNECEDOR UM', '11222333000181')",
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM) "
        "VALUES (1, 10, 1, 1, '001', '100', '2012-02-10', 100, 1)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES (1, 1, '2012-02-15', 100, '2012-02-20', 120)",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '111101', 'CAIXA', 'D')",
        "INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (1, '112101', 'BANCOS', 'D')",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, DATAE, IE, IMP, SEQ, BALCO, DEBIT, CREDI) "
        "VALUES (1, 1, '2012-03-05', 1, 1, 1, '111101', 100, 0)",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, DATAE, IE, IMP, SEQ, BALCO, DEBIT, CREDI) "
        "VALUES (2, 1, '2012-03-05', 1, 1, 2, '112101', 0, 100)",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, DATAE, IE, IMP, SEQ, BALCO, DEBIT, CREDI) "
        "VALUES (3, 1, '2012-03-06', 1, 2, 1, '111101', 80, 0)",
        "INSERT INTO CONDIA (SEQUENCIA, EMPRESA, DATAE, IE, IMP, SEQ, BALCO, DEBIT, CREDI) "
        "VALUES (4, 1, '2012-03-06', 1, 2, 2, '112101', 0, 50)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

} // namespace kvbzu::test
