/*
 * Builds the register files from rows inserted into a test database for fiscal year 2011:
 * political agents (38), authorizers (39), managers (40) and monthly statistics (41). Each test
 * inserts rows, builds a file for a month, and compares the fixed-width records, record counts,
 * findings and the incorrect flag. The tests cover which rows belong to a month, how texts are
 * upper-cased and stripped of accents, and that control characters never split or widen a record.
 * The last test checks the widths of the four layouts.
 */
#include "export/files/RegisterFiles.h"
#include "support/Printers.h"
#include "export/BuilderHarness.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kvbzu;

namespace {

class RegisterFilesTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};

    // Values are spliced into the SQL text, so they must hold no quote. A null date becomes SQL
    // NULL, and any other date is quoted.
    void agent(int code, const char* cpf, const char* date, const char* tipo = "1", const char* email = "a@b.br")
    {
        db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, "
                              "TIPO, DATA) VALUES (%1, '%2', '12.345.678', 'SSP', 'José da Conceição', 'São Paulo', 'sp', "
                              "'%3', '%4', %5)")
                   .arg(code)
                   .arg(QString::fromUtf8(cpf), QString::fromUtf8(email), QString::fromUtf8(tipo),
                        date ? u'\'' + QString::fromLatin1(date) + u'\'' : QStringLiteral("NULL")));
    }
};

TEST_F(RegisterFilesTest, AgentsOfTheMonthWithTheirFindings)
{
    // Agent 1 is registered in January and agent 2 in February with tipo "6". Agent 3 is
    // registered in February with an empty CPF.
    agent(1, "123.456.789-09", "2011-01-10");
    agent(2, "529.982.247-25", "2011-02-15", "6");
    agent(3, "", "2011-02-20");

    auto builder = makeAgentePoliticoFile();
    // Only the two February agents go out. Agent 1 belongs to January's file.
    const auto february = test::buildFile(db, 38, *builder, test::monthSettings(2));
    ASSERT_EQ(february.records, 2);
    // lines() keeps each line's trailing '\r', and chopped(1) removes it before the width is
    // compared.
    const QByteArray first = february.lines().at(0).chopped(1);
    EXPECT_EQ(first.size(), agentePoliticoLayout().width());
    // Agent 2's line shows the layout. After six zeros come the CPF and the RG as digits only,
    // with the RG zero-filled to 11. The name, city, state and e-mail are upper-cased, without
    // accents and space-padded. Then the tipo "6" and six closing zeros: 6+11+11+10+60+60+2+50+1+6
    // = 217.
    EXPECT_EQ(first, QByteArray("0000005299822472500012345678SSP       JOSE DA CONCEICAO") + QByteArray(43, ' ')
                         + QByteArray("SAO PAULO") + QByteArray(51, ' ') + QByteArray("SPA@B.BR") + QByteArray(44, ' ')
                         + QByteArray("6000000"));
    EXPECT_TRUE(february.bytes.endsWith("000000\r\n"));
    // Agent 3's empty CPF becomes zeros, so the line opens with 6 + 11 = 17 zeros.
    EXPECT_TRUE(february.lines().at(1).startsWith("00000000000000000"));
    EXPECT_TRUE(february.incorrect);
    // Agent 2's tipo "6" is reported under its CPF, and agent 3's empty CPF is reported as
    // invalid. Both findings mark the file incorrect.
    ASSERT_EQ(february.findings.size(), 2);
    EXPECT_EQ(february.findings[0].erro, QStringLiteral("TIPO INVÁLIDO OU NÃO INFORMADO"));
    EXPECT_EQ(february.findings[0].id, QStringLiteral("529.982.247-25"));
    EXPECT_EQ(february.findings[1].erro, QStringLiteral("CPF AGENTE POLITICO INVALIDO"));

    // January sends everything registered up to its end; March nothing.
    const auto january = test::buildFile(db, 38, *builder, test::monthSettings(1));
    // January sends agent 1 alone, and with no findings the file is not incorrect.
    EXPECT_EQ(january.records, 1);
    EXPECT_FALSE(january.incorrect);
    const auto march = test::buildFile(db, 38, *builder, test::monthSettings(3));
    EXPECT_EQ(march.records, 0);
    EXPECT_TRUE(march.findings.isEmpty());
}

TEST_F(RegisterFilesTest, NoAgentInJanuaryIsLogged)
{
    agent(1, "123.456.789-09", "2011-02-10");
    auto builder = makeAgentePoliticoFile();
    const auto january = test::buildFile(db, 38, *builder, test::monthSettings(1));
    EXPECT_EQ(january.bytes, QByteArray());
    ASSERT_EQ(january.findings.size(), 1);
    // The January file is empty, and the absence of agents is reported as a finding.
    EXPECT_EQ(january.findings[0].erro, QStringLiteral("NENHUM AGENTE POLITICO CADASTRADO OU DATA NÃO INFORMADA!"));
    // The finding about no agents does not mark the file incorrect.
    EXPECT_FALSE(january.incorrect);
}

// Terms go out in the month they start or end. The 02001 term starts in January and ends in June.
// The 02002 term, open-ended, is expected in March, the month of its 05/03/2009 start. April
// matches neither term.
TEST_F(RegisterFilesTest, TermsStartingOrEndingInTheMonth)
{
    agent(1, "123.456.789-09", "2011-01-10");
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES "
                          "(0, 1, '02001', '2011-01-01', '2011-06-30')"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES "
                          "(0, 1, '02002', '2009-03-05', NULL)"));
    db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES "
                          "(0, 1, '02001', '2011-01-01', NULL)"));

    auto ordenador = makeOrdenadorFile();
    // An authorizer record is six zeros, the CPF, the unit, the start date as DDMMYYYY, "1" and
    // six zeros: 6+11+5+8+7 = 37.
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, test::monthSettings(1)).bytes,
              QByteArray("000000123456789090200101012011" "1000000\r\n"));
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, test::monthSettings(6)).records, 1);
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, test::monthSettings(3)).bytes,
              QByteArray("000000123456789090200205032009" "1000000\r\n"));
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, test::monthSettings(4)).records, 0);

    auto gestor = makeGestorFile();
    const auto managers = test::buildFile(db, 40, *gestor, test::monthSettings(1));
    // A manager record has no unit field: 6+11+8+7 = 32 characters.
    EXPECT_EQ(managers.bytes, QByteArray("00000012345678909010120111000000\r\n"));
    EXPECT_EQ(managers.lines().at(0).chopped(1).size(), gestorLayout().width());
}

TEST_F(RegisterFilesTest, AnEntitysAuthorizersAreThoseOfItsUnitsWithAManager)
{
    agent(1, "123.456.789-09", "2011-01-10");
    for (const QString& unit : {QStringLiteral("02001"), QStringLiteral("02002")}) {
        // TABUNIDADE and DESORC use the unit wrapped as "1" + unit + "0", for example 1020010.
        const QString codlo = u'1' + unit + u'0';
        db.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('%1', 'SECRETARIA')").arg(codlo));
        db.sql(QStringLiteral("INSERT INTO DESORC (EMPRESA, CODLO, PROJATIV) VALUES (1, '%1', '2001')").arg(codlo));
        db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES "
                              "(0, 1, '%1', '2011-03-01')")
                   .arg(unit));
    }
    // Only unit 02001 has a manager.
    db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES "
                          "(0, 1, '02001', '2011-01-01')"));

    auto ordenador = makeOrdenadorFile();
    // Consolidated, both units' authorizers are sent, even though only 02001 has a manager.
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, test::monthSettings(3)).records, 2) << "consolidated";
    ExportSettings entity = test::monthSettings(3);
    entity.consolidated = false;
    // For entity 1 alone, only unit 02001, the one with a manager, is sent.
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, entity).bytes,
              QByteArray("000000123456789090200101032011" "1000000\r\n"));
    entity.entity = QStringLiteral("2");
    // DESORC ties the units only to entity 1, so entity 2 has no authorizers.
    EXPECT_EQ(test::buildFile(db, 39, *ordenador, entity).records, 0);
}

TEST_F(RegisterFilesTest, StatisticsOfTheMonth)
{
    // The reference '03/2011' ties the row to March only, so April below finds nothing.
    db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01, CAMPO_02, CAMPO_21) VALUES "
                          "('03/2011', 1234567, 42, 7)"));
    auto builder = makeDadosEstatisticosFile();
    const auto march = test::buildFile(db, 41, *builder, test::monthSettings(3));
    ASSERT_EQ(march.records, 1);
    const QByteArray line = march.lines().at(0).chopped(1);
    EXPECT_EQ(line.size(), 138);
    // CAMPO_02 (42) sits at offset 12. CAMPO_03, left unset, is zeros at offset 18, and CAMPO_21
    // (7) is at offset 126, followed by six zeros up to 138.
    EXPECT_EQ(line.mid(0, 18), QByteArray("000000123456000042"));
    EXPECT_EQ(line.mid(18, 6), QByteArray("000000"));
    EXPECT_EQ(line.mid(126), QByteArray("000007000000"));
    EXPECT_EQ(test::buildFile(db, 41, *builder, test::monthSettings(4)).records, 0);
}

TEST_F(RegisterFilesTest, ControlCharactersInRegisterTextsNeverBreakARecord)
{
    // Every text column of the registers holds a line break, a tab or another
    // control character.
    QSqlQuery agent(db.connection());
    // Bound values rather than spliced text let line breaks and control characters reach the
    // columns unchanged.
    agent.prepare(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, "
                                 "TIPO, DATA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '2011-01-10')"));
    const QStringList hostile[] = {
        {QStringLiteral("1"), QStringLiteral("123.456.789-09\n"), QStringLiteral("12\t345"), QStringLiteral("S\rSP"),
         QStringLiteral("ANA\nMARIA"), QStringLiteral("SÃO\r\nPAULO"), QStringLiteral("S\x0b"),
         QStringLiteral("a@b.br\n\n"), QStringLiteral("\n")},
        {QStringLiteral("2"), QStringLiteral("\t529.982.247-25"), QStringLiteral("\x1f"), QStringLiteral("\x7f"),
         QStringLiteral("JOSÉ\tSILVA\x0c"), QStringLiteral("\n"), QStringLiteral("\r"),
         QStringLiteral("x@y.br\x1b"), QStringLiteral("\t")},
    };
    for (const QStringList& row : hostile) {
        agent.addBindValue(row.at(0).toInt());
        // Values are bound in column order, from CPF through TIPO.
        for (qsizetype c = 1; c < row.size(); ++c)
            agent.addBindValue(row.at(c));
        ASSERT_TRUE(agent.exec()) << agent.lastError().text().toStdString();
    }
    for (const char* table : {"KVBZU_ORDENADOR", "KVBZU_GESTOR"}) {
        QSqlQuery term(db.connection());
        term.prepare(QStringLiteral("INSERT INTO %1 (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, ?, ?, '2011-01-01')")
                         .arg(QString::fromLatin1(table)));
        // Each agent gets a term in a unit whose text holds a line break or a tab.
        for (const auto& [code, unit] : {std::pair{1, "02\n01"}, std::pair{2, "\t0201"}}) {
            term.addBindValue(code);
            term.addBindValue(QString::fromLatin1(unit));
            ASSERT_TRUE(term.exec()) << term.lastError().text().toStdString();
        }
    }

    const struct {
        int number;
        std::unique_ptr<ExportFileBuilder> builder;
        // The builder and the layout of the same file travel together, so each record is checked
        // against its own width.
        const RecordLayout& layout;
    } files[] = {{38, makeAgentePoliticoFile(), agentePoliticoLayout()},
                 {39, makeOrdenadorFile(), ordenadorLayout()},
                 {40, makeGestorFile(), gestorLayout()}};
    for (const auto& f : files) {
        // Labels any failure below with the file number.
        SCOPED_TRACE(f.number);
        const auto january = test::buildFile(db, f.number, *f.builder, test::monthSettings(1));
        ASSERT_EQ(january.records, 2);
        ASSERT_TRUE(january.bytes.endsWith("\r\n"));
        // Removing the final '\n' and splitting on '\n' must give exactly the two records. An
        // embedded line break would give more.
        const QList<QByteArray> records = january.bytes.chopped(1).split('\n');
        ASSERT_EQ(records.size(), 2) << january.bytes.toStdString();
        for (QByteArray record : records) {
            ASSERT_TRUE(record.endsWith('\r'));
            record.chop(1);
            // After the '\r' is removed, each record must keep the exact layout width, so a
            // control character must not shift the fields.
            EXPECT_EQ(record.size(), f.layout.width()) << record.toStdString();
            // No byte below 0x20 and no DEL may remain inside a record.
            EXPECT_TRUE(std::none_of(record.begin(), record.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
                << record.toStdString();
        }
    }
}

TEST(RegisterLayoutsTest, LayoutsAreContiguousAndOfTheirWidth)
{
    const struct {
        const RecordLayout& layout;
        int width;
    } layouts[] = {{agentePoliticoLayout(), 217}, {ordenadorLayout(), 37}, {gestorLayout(), 32},
                   {dadosEstatisticosLayout(), 138}};
    for (const auto& l : layouts) {
        EXPECT_TRUE(l.layout.isContiguous());
        EXPECT_EQ(l.layout.width(), l.width);
    }
}

} // namespace
