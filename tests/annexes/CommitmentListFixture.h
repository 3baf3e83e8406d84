#pragma once

#include "support/TestDatabase.h"

#include <QStringList>

namespace kvbzu::test {

// Commitments of 2012 on two entities: budget allocations of link groups
// 001 and 002, an extra-budget allocation of account 3211 and one of 3231;
// paid, partly paid, unpaid and annulled commitments; payments apportioned
// by cheque, one of them a discount document.
inline void fillCommitmentListData(TestDatabase& db)
{
    const QStringList statements{
        "INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'FORNECEDOR A')",
        "INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'FORNECEDOR B')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, PROJATIV, CATEC, VINGRUPO, VINCODIGO) "
        "VALUES (100, 1, 'N', '0201001', '02', '01', '001', '04', '2001', '339030', '001', '100')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, PROJATIV, CATEC, VINGRUPO, VINCODIGO) "
        "VALUES (101, 2, 'N', '0101001', '01', '01', '001', '01', '2002', '339039', '002', '200')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, VINGRUPO, VINCODIGO) VALUES (200, 1, 'S', '321101', '001', '100')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, VINGRUPO, VINCODIGO) VALUES (201, 1, 'S', '323101', '001', '100')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, VINGRUPO) VALUES (102, 1, 'N', '0201001', NULL)",
        // Commitment 1: 1000 in February, 400 paid in March, 200 annulled in March.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM, DTPAG, VAPAG) "
        "VALUES (1, 11, 100, 1, '001', '100', '2012-02-10', 1000, 0, 'OR', '2012-03-05', 400)",
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (2, 1, 12, 100, 1, '001', '100', '2012-03-12', -200, 0, 'OR')",
        // Commitment 3: 500 in March, unpaid, entity 2.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (3, 13, 101, 2, '002', '200', '2012-03-03', 500, 0, 'ES')",
        // Commitment 4: 300 in March, paid in two parcels, 120 in March.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (4, 14, 100, 2, '001', '110', '2012-03-20', 300.25, 1, 'GL')",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES (4, 1, '2012-03-20', 120, '2012-03-22', 120)",
        // Extra-budget commitments of accounts 3211 and 3231, from 2011.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (5, 15, 200, 1, '001', '100', '2011-11-10', 90, 0, 'OR')",
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (6, 16, 201, 1, '001', '100', '2011-11-10', 70, 0, 'OR')",
        // An allocation without link group.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (7, 17, 102, 1, NULL, NULL, '2012-01-05', 60, 0, 'OR')",
        // Committed in April: not yet at the end of March.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, TPEM) "
        "VALUES (8, 18, 100, 1, '001', '100', '2012-04-02', 80, 0, 'OR')",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

} // namespace kvbzu::test
