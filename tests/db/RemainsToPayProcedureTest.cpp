/*
 * Checks that the installed CALCULA_APAGAR procedure returns the same rows, in the same order, as
 * the per-commitment reference procedure at twelve position dates, over commitments and annulments
 * built to hit its edge cases. Each row becomes its columns' texts joined by "|", so one list
 * comparison covers both values and order.
 */
#include "QueryRows.h"
#include "RemainsToPayByCommitment.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Every row of a selectable procedure at a date, in the order it gives them.
QStringList procedureRows(test::TestDatabase& fixture, const char* procedure, const QString& date)
{
    // The date is spliced in as a quoted literal in the day.month.year form the caller passes;
    // SELECT * gives the procedure's RETURNS columns in declared order, and the reference lists
    // rows by NEMPG then PKEMP.
    return test::rows(fixture, QStringLiteral("SELECT * FROM %1('%2')").arg(QString::fromLatin1(procedure), date));
}

// Commitments whose liquidations and payments are spread over their
// annulment entries: an annulment liquidated and paid back as a whole, one
// with its own parcels, a commitment and an annulment that name themselves,
// a positive entry naming another commitment, an annulment of an annulment,
// an annulment dated after the commitment's payments, a commitment without
// allocation, one without date and one paid beyond its amount.
TEST(RemainsToPayProcedureTest, GroupedSumsGiveThePerCommitmentRowsAtEveryDate)
{
    test::TestDatabase fixture;
    // Traced through the reference: commitment 1 (1000) gets -300 from entry 2 as its annulment,
    // while entry 8 names 2, not 1, and adds nothing to it; entries 6 and 8 are negative and never
    // rows of their own; entry 7 names 5 but, being positive, is its own row and adds only its
    // liquidations and payments to 5; commitment 12 has no DATAE, so no date selects it;
    // commitment 11's FICHA 99 has no DESDIS row, so its CATEC is null.
    for (const char* statement : {
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC) VALUES (10, 1, 'N', '3.3.90.39.00')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC) VALUES (11, 1, 'N', '3.1.90.11.00')",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (1, 1, 10, 7, '05.01.2012', 1000, 0, '10.01.2012', '20.02.2012', 400)",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (2, 1, 2, 10, 7, '10.02.2012', -300, 0, '10.02.2012', '15.03.2012', -100)",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTPAG, VAPAG) "
             "VALUES (8, 2, 8, 10, 7, '01.07.2012', -10, 0, '01.07.2012', 5)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM) "
             "VALUES (3, 3, 11, 8, '01.02.2012', 500, 2)",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) "
             "VALUES (3, 1, '05.02.2012', 200, '10.03.2012', 200)",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 2, '05.04.2012', 300)",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM) "
             "VALUES (4, 3, 4, 11, 8, '01.05.2012', -100, 1)",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) "
             "VALUES (4, 1, '01.05.2012', -100, '02.05.2012', -50)",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG, "
             "CATEC_ANT) VALUES (5, 5, 5, 10, 9, '01.03.2012', 800, 0, '02.03.2012', '03.04.2012', 300, "
             "'3.3.90.30.00')",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ) "
             "VALUES (6, 6, 6, 10, 9, '01.03.2012', -50, 0, '01.03.2012')",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (7, 5, 7, 10, 9, '01.06.2012', 100, 0, '01.06.2012', '02.06.2012', 100)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (9, 9, 10, 7, '01.08.2012', 600, 0, '02.08.2012', '03.08.2012', 250)",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (10, 9, 10, 10, 7, '01.10.2012', -350, 0, '01.10.2012', '01.10.2012', -20)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM) "
             "VALUES (11, 11, 99, 7, '01.09.2012', 70, 0)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, VADEM, SUBEM) VALUES (12, 12, 10, 7, 90, 0)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (13, 13, 10, 7, '01.02.2012', 50, 0, '01.02.2012', '01.02.2012', 80)",
         })
        fixture.sql(QString::fromUtf8(statement));
    // Created after the inserts in the same database, beside the installed CALCULA_APAGAR, so both
    // procedures read the same rows.
    fixture.sql(QString::fromUtf8(test::kRemainsToPayByCommitment));

    int compared = 0;
    // The first date is before every DATAE, so there both procedures must give no row at all.
    for (const char* date : {"31.12.2011", "31.01.2012", "29.02.2012", "31.03.2012", "30.04.2012", "31.05.2012",
                             "30.06.2012", "31.07.2012", "31.08.2012", "30.09.2012", "31.10.2012", "31.12.2012"}) {
        const QString at = QString::fromLatin1(date);
        const QStringList expected = procedureRows(fixture, "CALCULA_APAGAR_POR_EMPENHO", at);
        EXPECT_EQ(procedureRows(fixture, "CALCULA_APAGAR", at), expected) << date;
        // The total of reference rows over all dates; the floor below keeps two empty or
        // near-empty results from passing as agreement.
        compared += expected.size();
    }
    EXPECT_GT(compared, 30);
}

} // namespace
