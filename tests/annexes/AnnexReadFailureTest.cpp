/*
 * Checks how an annex reports a failed database read. failureOf computes an annex of March 2012
 * for link group 001 and returns the message of the Error it throws, or an empty text when a
 * report comes out. One test drops a column an annex reads and expects the message to name the
 * report and the column. The other replaces a procedure with one that fails on its third row and
 * expects an error, not the rows read before it. Each case builds its own database, so one annex's
 * change does not reach the next.
 */
#include "annexes/FinancialStatementFixture.h"
#include "util/Error.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Computes an annex of March 2012 with the link group 001 and returns the
// text of the error it ended with; empty when it gave a report.
QString failureOf(test::TestDatabase& db, const QString& roman)
{
    test::AnnexRun run(db);
    AnnexSelection selection = AnnexSelection::forMonth(3, QStringLiteral("2012"));
    selection.VGRUPO = QStringLiteral("001");
    // Only Error is caught here. Any other exception type propagates out of failureOf.
    try {
        run.compute(roman, selection);
    } catch (const Error& e) {
        return e.message();
    }
    // An empty text means no Error was thrown, and the callers' checks for message parts then
    // fail.
    return {};
}

// A statement the installation's database refuses (a column it does not
// have) ends the annex with the report's name, what happened and the
// engine's text naming the column.
TEST(AnnexReadFailureTest, StatementRefusedNamesTheReportAndTheColumn)
{
    const struct {
        const char* annex;
        const char* change;
        const char* column;
        const char* report;
    } cases[] = {
        {"I", "ALTER TABLE BANCOS DROP NOME", "NOME", "O ANEXO I (Conciliação Bancária) não foi emitido."},
        {"II", "ALTER TABLE CADEST DROP UNID1", "UNID1",
         "O ANEXO II (Demonstrativo do Fluxo de Almoxarifado) não foi emitido."},
        {"V", "ALTER TABLE RECDIS DROP VINGRUPO", "VINGRUPO",
         "O ANEXO V (Demonstrativo da Execução da Receita Orçamentária) não foi emitido."},
        {"VI", "ALTER TABLE DESDIS DROP CFPRO", "CFPRO",
         "O ANEXO VI (Demonstrativo da Execução da Despesa Orçamentária) não foi emitido."},
        {"VII", "ALTER TABLE ORDCAI DROP NTRANSF", "NTRANSF",
         "O ANEXO VII (Demonstrativo da Conta Caixa) não foi emitido."},
        {"VIII", "ALTER TABLE DESPES DROP TPEM", "TPEM",
         "O ANEXO VIII (Relação de Empenhos Emitidos) não foi emitido."},
        {"IX", "ALTER TABLE DESPES DROP PROC", "PROC",
         "O ANEXO IX (Relação de Pagamentos Realizados) não foi emitido."},
        {"X", "ALTER TABLE CADDECRETO DROP DTLEI", "DTLEI",
         "O ANEXO X (Demonstrativos dos Créditos Adicionais) não foi emitido."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.annex);
        test::TestDatabase db;
        // The ALTER runs before the annex, so the annex reads a column the table no longer has.
        db.sql(QString::fromLatin1(c.change));
        const QString text = failureOf(db, QString::fromLatin1(c.annex));
        // The message opens with the report line, then a blank line, then the database's refusal.
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.report) + QStringLiteral("\n\nO banco de dados recusou")))
            << text.toStdString();
        // section with start 1 and no end returns everything after the first separator. It returns
        // an empty text when the separator is missing, which makes the next check fail.
        const QString detail = text.section(QStringLiteral("Detalhe do banco de dados: "), 1);
        EXPECT_TRUE(detail.contains(QString::fromLatin1(c.column))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("without a message"))) << text.toStdString();
    }
}

// A read that fails after some rows (an error raised while a row is
// computed) gives no report at all, never the rows read before it.
TEST(AnnexReadFailureTest, ErrorInALaterRowGivesNoReport)
{
    const struct {
        const char* annex;
        const char* procedure;
    } cases[] = {
        {"I", "CREATE OR ALTER PROCEDURE CONCILIACAO (DATA_POSICAO DATE) RETURNS (CONTA VARCHAR(12), GRUPO INTEGER, "
              "DATA DATE, CHEQUE VARCHAR(20), CREDIT NUMERIC(15,2), DEBIT NUMERIC(15,2), SALDO NUMERIC(15,2)) AS "
              "DECLARE I INTEGER = 0; BEGIN WHILE (I < 3) DO BEGIN CONTA = 'BC1'; GRUPO = 2; DATA = :DATA_POSICAO; "
              "CREDIT = 10; DEBIT = 0; SALDO = 10 / (2 - I); I = I + 1; SUSPEND; END END"},
        {"V", "CREATE OR ALTER PROCEDURE RECEITA_NIVEL (DTINI DATE, DTFIM DATE) RETURNS (FICHA INTEGER, "
              "N1 VARCHAR(13), N2 VARCHAR(13), N3 VARCHAR(13), N4 VARCHAR(13), N5 VARCHAR(13), N6 VARCHAR(13), "
              "N7 VARCHAR(13), NOME1 VARCHAR(60), NOME2 VARCHAR(60), NOME3 VARCHAR(60), NOME4 VARCHAR(60), "
              "NOME5 VARCHAR(60), NOME6 VARCHAR(60), NOME7 VARCHAR(60), ORCADA_INICIAL NUMERIC(15,2), "
              "ORCADA_ATUAL NUMERIC(15,2), MES NUMERIC(15,2), ATUAL NUMERIC(15,2), DIF_MAIS NUMERIC(15,2), "
              "DIF_MENOS NUMERIC(15,2)) AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3) DO BEGIN FICHA = 10; "
              "N1 = '1000.00.00.00'; N7 = '1112.02.00.00'; ORCADA_ATUAL = 100; MES = 10 / (2 - I); ATUAL = 0; "
              "DIF_MAIS = 0; DIF_MENOS = 0; I = I + 1; SUSPEND; END END"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.annex);
        test::TestDatabase db;
        // These rows give the bank account BC1 and the revenue ficha 10 that the procedures
        // return, both under group 001, which failureOf selects.
        db.sql(QStringLiteral("INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO UM')"));
        db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, VINGRUPO) VALUES ('BC1', 1, '001', '001')"));
        db.sql(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, VINGRUPO) "
                              "VALUES (10, 1, 'N', '1112.02.00.00', '001')"));
        db.sql(QString::fromLatin1(c.procedure));
        const QString text = failureOf(db, QString::fromLatin1(c.annex));
        // The text must still be an emission failure carrying the database detail, not a report
        // built from the two rows read.
        EXPECT_TRUE(text.contains(QStringLiteral(" não foi emitido.\n\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Detalhe do banco de dados: "))) << text.toStdString();
    }
}

} // namespace
