#pragma once

#include "support/TestDatabase.h"

#include <QString>

namespace kvbzu::test {

// Long work for the tests of cancelling, in the test's own database only:
// a statement that counts for tens of seconds before its one row, so that
// anything that ends sooner was stopped.
inline const QString kSlowStatement = QStringLiteral("SELECT DONE FROM TEST_SLOW_COUNT");

inline const QString kSlowLoop = QStringLiteral(
    "DECLARE VARIABLE I BIGINT = 0; "
    "BEGIN WHILE (I < 400000000) DO I = I + 1; ");

inline void createSlowStatement(TestDatabase& db)
{
    db.sql(QStringLiteral("CREATE PROCEDURE TEST_SLOW_COUNT RETURNS (DONE INTEGER) AS ") + kSlowLoop
           + QStringLiteral("DONE = 1; SUSPEND; END"));
}

// The remains-to-pay procedure of the test's database made as slow, with the
// columns the program reads and no row (a SUSPEND never reached keeps it a
// procedure to select from).
inline void makeRemainsToPaySlow(TestDatabase& db)
{
    db.sql(QStringLiteral("ALTER PROCEDURE CALCULA_APAGAR (DATA_POSICAO DATE) RETURNS (PKEMP INTEGER, NEMPG INTEGER, "
                          "FICHA INTEGER, CODIF INTEGER, CATEC VARCHAR(12), VADEM NUMERIC(15,2), APAGAR NUMERIC(15,2), "
                          "PROCESSADO NUMERIC(15,2), NPROCESSADO NUMERIC(15,2)) AS ")
           + kSlowLoop + QStringLiteral("IF (I < 0) THEN SUSPEND; END"));
}

// The revenue levels procedure the monthly revenue files read, made as slow,
// with its columns and no row: an export stays in the first file that reads
// it until it is stopped.
inline void makeRevenueLevelsSlow(TestDatabase& db)
{
    db.sql(QStringLiteral("ALTER PROCEDURE RECEITA_NIVEL (DTINI DATE, DTFIM DATE) RETURNS (FICHA INTEGER, "
                          "N1 VARCHAR(13), N2 VARCHAR(13), N3 VARCHAR(13), N4 VARCHAR(13), N5 VARCHAR(13), "
                          "N6 VARCHAR(13), N7 VARCHAR(13), NOME1 VARCHAR(60), NOME2 VARCHAR(60), NOME3 VARCHAR(60), "
                          "NOME4 VARCHAR(60), NOME5 VARCHAR(60), NOME6 VARCHAR(60), NOME7 VARCHAR(60), "
                          "ORCADA_INICIAL NUMERIC(15,2), ORCADA_ATUAL NUMERIC(15,2), MES NUMERIC(15,2), "
                          "ATUAL NUMERIC(15,2), DIF_MAIS NUMERIC(15,2), DIF_MENOS NUMERIC(15,2)) AS ")
           + kSlowLoop + QStringLiteral("IF (I < 0) THEN SUSPEND; END"));
}

} // namespace kvbzu::test
