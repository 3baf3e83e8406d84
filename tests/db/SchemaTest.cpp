/*
 * Tests the schema's report procedures and views (RECEITA_NIVEL, CALCULA_APAGAR, CONCILIA,
 * CONCILIACAO and VIEWVAPAG_ORDPG) against a fresh TestDatabase. Each test inserts its own rows
 * through fixture.sql and then compares the output of rows. The expected lists hold one string per
 * result row, with columns joined by '|' and an empty field where the column has no value. The
 * dates in the inserts and procedure arguments are written day.month.year, and dates read back
 * come out as year-month-day.
 */
#include "QueryRows.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

using test::rows;

// Ficha 2 is an extra-budget entry ('S') and yields no row, so its receipt of 70 is never counted.
// Ficha 3 has no receipts but is still listed.
TEST(SchemaTest, RevenueByLevelSplitsTheCodeAndSumsTheReceiptsOfThePeriodAndOfTheYear)
{
    test::TestDatabase fixture;
    for (const char* statement : {
             "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1000.00.00.00', 'RECEITAS CORRENTES')",
             "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1100.00.00.00', 'RECEITA TRIBUTARIA')",
             "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.02.00.00', 'IPTU')",
             "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.02.00.01', 'IPTU - PRINCIPAL')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (1, 1, 'N', '1112.02.00.01', 1000)",
             "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (2, 1, 'S', '1112.02.00.01', 50)",
             "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE) VALUES (3, 1, 'N', '1900.00')",
             "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '15.02.2012', 100)",
             "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '01.03.2012', 250)",
             "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '31.03.2012', -50)",
             "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (1, '01.04.2012', 999)",
             "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (2, '10.03.2012', 70)",
         })
        fixture.sql(QString::fromUtf8(statement));

    // The code is cut into seven levels: 1112.02.00.01 gives 1000, 1100, 1110, 1112, 1112.02
    // (twice) and itself. The short code 1900.00 is padded to 1900.00.00.00 and leaves levels
    // three to five empty.
    EXPECT_EQ(rows(fixture, QStringLiteral("SELECT FICHA, N1, N2, N3, N4, N5, N6, N7 "
                                           "FROM RECEITA_NIVEL('01.03.2012', '31.03.2012') ORDER BY FICHA")),
              (QStringList{QStringLiteral("1|1000.00.00.00|1100.00.00.00|1110.00.00.00|1112.00.00.00|1112.02.00.00|"
                                          "1112.02.00.00|1112.02.00.01"),
                           QStringLiteral("3|1000.00.00.00|1900.00.00.00||||1900.00.00.00|1900.00.00.00")}));
    // NOME3 is empty because 1110.00.00.00 has no RECTAB row. MES 200 = 250 - 50, with both ends
    // of March included. ATUAL 300 adds the 100 from February, counting from the start of the year
    // to the end date. DIF_MENOS 700 = 1000 budgeted - 300.
    EXPECT_EQ(rows(fixture, QStringLiteral("SELECT NOME1, NOME2, NOME3, NOME6, NOME7, ORCADA_INICIAL, ORCADA_ATUAL, "
                                           "MES, ATUAL, DIF_MAIS, DIF_MENOS "
                                           "FROM RECEITA_NIVEL('01.03.2012', '31.03.2012') WHERE FICHA = 1")),
              QStringList{QStringLiteral("RECEITAS CORRENTES|RECEITA TRIBUTARIA||IPTU|IPTU - PRINCIPAL|1000|1000|"
                                         "200|300|0|700")});
    // Widening the period to April takes in the 999: 100 + 250 - 50 + 999 = 1299. It now exceeds
    // the 1000 budgeted, so DIF_MAIS is 299 and DIF_MENOS is 0.
    EXPECT_EQ(rows(fixture, QStringLiteral("SELECT MES, ATUAL, DIF_MAIS, DIF_MENOS "
                                           "FROM RECEITA_NIVEL('01.01.2012', '30.04.2012') WHERE FICHA = 1")),
              QStringList{QStringLiteral("1299|1299|299|0")});
}

// The annulment row (PKEMP 2) points to PKEMP 1 through PKEMPA and yields no row of its own.
// Commitment 7 is fully paid before either date and is absent.
TEST(SchemaTest, CommitmentsToPayAtADateNetAnnulmentsAndPaymentsAndSplitWhatWasLiquidated)
{
    test::TestDatabase fixture;
    for (const char* statement : {
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC) VALUES (10, 1, 'N', '3.3.90.39.00')",
             // Commitment 5, liquidated as a whole, partly annulled in February, partly paid on 20 March.
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (1, 5, 10, 7, '10.02.2012', 1000, 0, '15.02.2012', '20.03.2012', 300)",
             "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ) "
             "VALUES (2, 1, 9, 10, 7, '25.02.2012', -100, 0, '25.02.2012')",
             // Commitment 6, carried over from an earlier year, in two parcels: one liquidated and paid, one
             // liquidated only.
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, CATEC_ANT) "
             "VALUES (3, 6, 10, 8, '01.03.2012', 500, 2, '3.1.90.11.00')",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) "
             "VALUES (3, 1, '05.03.2012', 200, '10.03.2012', 200)",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 2, '20.03.2012', 100)",
             // Commitment 7, paid in full.
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEM, DTLIQ, DTPAG, VAPAG) "
             "VALUES (4, 7, 10, 7, '01.02.2012', 50, 0, '01.02.2012', '01.02.2012', 50)",
         })
        fixture.sql(QString::fromUtf8(statement));

    // %1 takes the date as a quoted SQL literal.
    const QString columns = QStringLiteral("SELECT PKEMP, NEMPG, FICHA, CODIF, CATEC, VADEM, APAGAR, PROCESSADO, "
                                           "NPROCESSADO FROM CALCULA_APAGAR(%1) ORDER BY PKEMP");
    // At 31 March, commitment 5 owes 1000 - 100 - 300 = 600, all of it liquidated. Commitment 6
    // reports its CATEC_ANT instead of the DESDIS code. It owes 500 - 200 paid = 300: the unpaid
    // 100 parcel dated 20 March counts as processed, and the remaining 200 as not processed.
    EXPECT_EQ(rows(fixture, columns.arg(QStringLiteral("'31.03.2012'"))),
              (QStringList{QStringLiteral("1|5|10|7|3.3.90.39.00|1000|600|600|0"),
                           QStringLiteral("3|6|10|8|3.1.90.11.00|500|300|100|200")}));
    // On 1 March the payment of 20 March is not yet counted, so commitment 5 owes 1000 - 100 =
    // 900. Neither parcel of commitment 6 is dated by then, so all 500 is not processed.
    EXPECT_EQ(rows(fixture, columns.arg(QStringLiteral("'01.03.2012'"))),
              (QStringList{QStringLiteral("1|5|10|7|3.3.90.39.00|1000|900|900|0"),
                           QStringLiteral("3|6|10|8|3.1.90.11.00|500|500|0|500")}));
}

// The account with bank '000' never appears in the output.
TEST(SchemaTest, BankReconciliationListsWhatTheBankHadNotClearedAndRunsToTheBanksBalance)
{
    test::TestDatabase fixture;
    for (const char* statement : {
             "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO) VALUES ('000000012345', 1, '001', '311201')",
             "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, BALCO) VALUES ('000000000001', 1, '000', '311101')",
             "INSERT INTO ORDCAI (CONTA, DTLAN, NOME, CREDI, DEBIT, DTCONCILIA) "
             "VALUES ('000000012345', '01.01.2012', 'SALDO DE ABERTURA', 1000, 0, '01.01.2012')",
             "INSERT INTO ORDCAI (CONTA, DTLAN, NOME, CREDI, DEBIT) VALUES ('000000012345', '10.03.2012', 'DEPOSITO', "
             "200, 0)",
             "INSERT INTO ORDCAI (CONTA, DTLAN, NOME, CHEQN, CREDI, DEBIT, DTCONCILIA) "
             "VALUES ('000000012345', '15.03.2012', 'CHEQUE', '000123', 0, 300, '05.04.2012')",
             "INSERT INTO ORDCAI (CONTA, DTLAN, NOME, CREDI, DEBIT, DTCONCILIA) "
             "VALUES ('000000012345', '20.03.2012', 'TARIFA', 0, 50, '25.03.2012')",
             "INSERT INTO ORDCAI (CONTA, DTLAN, NOME, CREDI, DEBIT) VALUES ('000000000001', '05.03.2012', 'CAIXA', 10, 0)",
         })
        fixture.sql(QString::fromUtf8(statement));

    // The book balance is 1000 + 200 - 300 - 50 = 850. The fee was cleared on 25 March and is not
    // listed. Starting from 850, the running balance subtracts the uncleared deposit (650) and
    // adds back the cheque cleared only in April (950), which matches the bank's 1000 - 50.
    EXPECT_EQ(rows(fixture, QStringLiteral("SELECT CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT, SALDO "
                                           "FROM CONCILIA('31.03.2012')")),
              (QStringList{QStringLiteral("000000012345|0|SALDO CONTABIL|2012-03-31||0|0|850"),
                           QStringLiteral("000000012345|1|DEPOSITO|2012-03-10||200|0|650"),
                           QStringLiteral("000000012345|2|CHEQUE|2012-03-15|000123|0|300|950"),
                           QStringLiteral("000000012345|5|SALDO BANCARIO|2012-03-31||0|0|950")}));
    // CONCILIACAO takes its date as month/day/year and numbers its groups differently. By 30 April
    // the cheque is cleared, so only the deposit remains: 850 - 200 = 650.
    EXPECT_EQ(rows(fixture, QStringLiteral("SELECT CONTA, GRUPO, DATA, CHEQUE, CREDIT, DEBIT, SALDO "
                                           "FROM CONCILIACAO('04/30/2012')")),
              (QStringList{QStringLiteral("000000012345|1|2012-04-30||0|0|850"),
                           QStringLiteral("000000012345|2|2012-03-10||200|0|650"),
                           QStringLiteral("000000012345|6|2012-04-30||0|0|650")}));
}

// Order 78 has no commitment and yields no row.
TEST(SchemaTest, PaymentsThroughOrdersSumTheSplitAndLeaveTheWithheldPartOutOfTheDiscounts)
{
    test::TestDatabase fixture;
    for (const char* statement : {
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (1, 5, 10, '10.02.2012', 1000)",
             "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
             "VALUES (1, 77, 1, 5, 0, '000000012345', '000123', '20.03.2012', 200, 5)",
             "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, CONTA, CHEQN, DTLAN, VALOR, DESCO) "
             "VALUES (2, 77, 1, 5, 0, '000000012345', 'DESCONTO', '20.03.2012', 20, 20)",
             "INSERT INTO RATEIO_PAGAMENTO (ORDPG, CONTA, CHEQN, DTLAN, VALOR) "
             "VALUES (78, '000000012345', '000124', '21.03.2012', 90)",
         })
        fixture.sql(QString::fromUtf8(statement));

    // Both split rows of order 77 add up to VAPAG 220 = 200 + 20. Only the first row's 5 reaches
    // DESCO, because the row whose CHEQN is 'DESCONTO' is left out of the discounts.
    EXPECT_EQ(rows(fixture, QStringLiteral("SELECT ORDPG, PKEMP, NUMSUB, FICHA, DTPAG, VAPAG, DESCO FROM VIEWVAPAG_ORDPG")),
              QStringList{QStringLiteral("77|1|0|10|2012-03-20|220|5")});
}

} // namespace
