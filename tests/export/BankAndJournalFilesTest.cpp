/*
 * Tests the builders of the bank reconciliation, opening and month-end balance, and journal entry
 * header and item files against a 2011 test database. The fixture helpers insert accounts,
 * movements, chart accounts and journal lines as SQL. build() runs one builder through the harness
 * and returns its bytes, record count and findings. Each test sets up rows for March and compares
 * the whole fixed-width file byte for byte, first consolidated and then for one entity. The last
 * test runs a full export of a month without movement and reads the files and statuses the run
 * wrote.
 */
#include "export/files/BankAndJournalFiles.h"
#include "export/BuilderHarness.h"
#include "export/ExportRun.h"
#include "export/RunPrerequisites.h"
#include "support/Printers.h"

#include "util/funcoes_kvb.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The result is always exactly width bytes: shorter text is padded with spaces and longer text is
// cut.
QByteArray pad(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

ExportSettings entitySettings(int month, const char* entity)
{
    // Entity settings turn off consolidation, so only the rows of the named entity go into the
    // file.
    ExportSettings settings = test::monthSettings(month);
    settings.consolidated = false;
    settings.entity = QString::fromLatin1(entity);
    return settings;
}

ExportSettings withInitialFiles(ExportSettings settings)
{
    // The initial files are skipped by default; turning that off is what lets the opening balance
    // file be written.
    settings.skipInitialFiles = false;
    return settings;
}

// A value for a statement: NULL for a null pointer, else the text quoted.
QString literal(const char* value)
{
    // A null pointer gives SQL NULL, so a column can be left unset, as a missing cheque or
    // clearing date.
    return value ? u'\'' + QString::fromUtf8(value) + u'\'' : QStringLiteral("NULL");
}

class BankAndJournalFilesTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};

    // The opening balance is put into the statement as written, so it must be a SQL number such as
    // "-300" or "1234.56".
    void account(const char* conta, int entity, const char* balco, const char* classzu, const char* opening = "0")
    {
        db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, CLASSZU, SALDOINICIAL) VALUES ('%1', %2, "
                              "%3, %4, %5)")
                   .arg(QString::fromLatin1(conta))
                   .arg(entity)
                   .arg(literal(balco), literal(classzu), QString::fromLatin1(opening)));
    }

    // A movement of an account; `cleared` is the day the bank showed it.
    void movement(const char* conta, const char* date, const char* credit, const char* debit, const char* nome = "",
                  const char* cheque = nullptr, const char* cleared = nullptr)
    {
        db.sql(QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT, NOME, CHEQN, DTCONCILIA) VALUES ('%1', "
                              "'%2', %3, %4, %5, %6, %7)")
                   .arg(QString::fromLatin1(conta), QString::fromLatin1(date), QString::fromLatin1(credit),
                        QString::fromLatin1(debit), literal(nome), literal(cheque), literal(cleared)));
    }

    void chartAccount(int entity, const char* balco)
    {
        db.sql(QStringLiteral("INSERT INTO CONPLA_VORA (EMPRESA, BALCO, TITCO, D_C) VALUES (%1, '%2', 'Conta', 'D')")
                   .arg(entity)
                   .arg(QString::fromLatin1(balco)));
    }

    // One line of a journal entry (IE, IMP) of an entity.
    void line(int entity, const char* date, int ie, int imp, const char* balco, const char* debit, const char* credit)
    {
        // Each line takes the next sequence number, starting at 101.
        db.sql(QStringLiteral("INSERT INTO CONDIA (SEQUENCIA, EMPRESA, DATAE, IE, IMP, BALCO, DEBIT, CREDI) VALUES "
                              "(%1, %2, '%3', %4, %5, '%6', %7, %8)")
                   .arg(++sequence_)
                   .arg(entity)
                   .arg(QString::fromLatin1(date))
                   .arg(ie)
                   .arg(imp)
                   .arg(QString::fromLatin1(balco), QString::fromLatin1(debit), QString::fromLatin1(credit)));
    }

    // The number is the file's position in the run, from 26 for the reconciliation to 30 for the
    // entry items.
    test::BuiltFile build(int number, std::unique_ptr<ExportFileBuilder> builder, const ExportSettings& settings)
    {
        return test::buildFile(db, number, *builder, settings);
    }

private:
    int sequence_ = 100; // after the rows of the run prerequisites
};

TEST_F(BankAndJournalFilesTest, ReconciliationItemsOfTheMonthNumberedInFileOrder)
{
    account("12345-6", 1, "311301", nullptr);
    account("222", 2, "311201", "3");
    account("333", 1, "311201", nullptr); // no open item
    account("900", 1, "311101", nullptr); // cash
    movement("12345-6", "2011-02-20", "100", "0", "Anterior ao mês");
    movement("12345-6", "2011-03-05", "1500.5", "0", "Depósito em dinheiro");
    movement("12345-6", "2011-03-10", "0", "250", "", "000123", "2011-04-02");
    movement("12345-6", "2011-03-15", "0", "80", "Compensado no mês", "000124", "2011-03-20");
    movement("12345-6", "2011-04-01", "999", "0", "Depois do mês");
    movement("222", "2011-03-07", "300", "0", "Receita própria");
    movement("333", "2011-03-08", "40", "0", "Compensado", nullptr, "2011-03-08");
    movement("900", "2011-03-09", "70", "0", "Caixa");

    // Only March items the bank had not cleared within March are written: the February and April
    // movements are left out, along with the item cleared on 20 March, the item of account 333
    // cleared on its own day, and the cash account 900.
    const auto consolidated = build(26, makeConciliacaoBancariaFile(), test::monthSettings(3));
    // The account number loses its dash and is zero-padded to 12 digits, descriptions lose their
    // accents and go to upper case, and an empty name becomes SEM DESCRICAO. Credits carry 2 and
    // debits 5, a missing cheque is 000000, and amounts are 16 characters with a comma. The field
    // after the amount comes from BALCO 311301 (5) or CLASSZU 3 (3).
    EXPECT_EQ(consolidated.bytes,
              QByteArray("000000" "000000123456" "00000001" "2" + pad("DEPOSITO EM DINHEIRO", 150) + "05032011" "000000"
                  "00000000000" "0000000001500,50" "5" "000000\r\n"
              "000000" "000000123456" "00000002" "5" + pad("SEM DESCRICAO", 150) + "10032011" "000123"
                  "00000000000" "0000000000250,00" "5" "000000\r\n"
              "000000" "000000000222" "00000003" "2" + pad("RECEITA PROPRIA", 150) + "07032011" "000000"
                  "00000000000" "0000000000300,00" "3" "000000\r\n"));
    EXPECT_TRUE(consolidated.findings.isEmpty());
    // 6 + 12 + 8 + 1 + 150 + 8 + 6 + 11 + 16 + 1 + 6 gives the 225 checked here.
    EXPECT_EQ(conciliacaoBancariaLayout().width(), 225);
    EXPECT_TRUE(conciliacaoBancariaLayout().isContiguous());

    const auto entity1 = build(26, makeConciliacaoBancariaFile(), entitySettings(3, "1"));
    EXPECT_EQ(entity1.records, 2);
    // Account 222 belongs to entity 2, so entity 1 keeps only its two items.
    EXPECT_FALSE(entity1.bytes.contains("000000000222"));

    // The sequence goes on over the file: the tenth record is 00000010.
    for (int day = 11; day <= 18; ++day)
        movement("222", QStringLiteral("2011-03-%1").arg(day).toLatin1().constData(), "1", "0", "Item");
    const auto ten = build(26, makeConciliacaoBancariaFile(), test::monthSettings(3));
    // Three items plus the eight new ones give 11 records. Index 9 is the tenth record, and offset
    // 18 skips the 6- and 12-character fields to reach its sequence number.
    ASSERT_EQ(ten.records, 11);
    EXPECT_EQ(ten.lines().at(9).mid(18, 8), "00000010");
}

TEST_F(BankAndJournalFilesTest, OpeningBalancesPerBankAccountAndPerCashAccount)
{
    account("1001", 1, "311201", nullptr, "1234.56");
    account("1002", 1, "311401", nullptr, "-300");
    account("1003", 2, "311301", nullptr, "0");
    account("1004", 1, nullptr, "4", "10");
    account("9001", 1, "311101", nullptr, "100");
    account("9002", 2, "311101", nullptr, "50");
    account("9003", 1, "311102", nullptr, "20");

    const auto consolidated = build(27, makeSaldoInicialFile(), withInitialFiles(test::monthSettings(3)));
    // A negative opening balance is written as its absolute value: -300 becomes 300,00. The kind
    // digit follows BALCO 311201, 311401 and 311301 as 1, 2 and 5, or CLASSZU 4 when BALCO is
    // null. Cash accounts go under account zero, one record per cash BALCO: 311101 sums 100 + 50 =
    // 150 over both entities, and 311102 gives 20.
    EXPECT_EQ(consolidated.bytes, QByteArray("000000" "000000001001" "0000000001234,56" "1" "000000\r\n"
                                  "000000" "000000001002" "0000000000300,00" "2" "000000\r\n"
                                  "000000" "000000001003" "0000000000000,00" "5" "000000\r\n"
                                  "000000" "000000001004" "0000000000010,00" "4" "000000\r\n"
                                  "000000" "000000000000" "0000000000150,00" "1" "000000\r\n"
                                  "000000" "000000000000" "0000000000020,00" "1" "000000\r\n"));
    // 6 + 12 + 16 + 1 + 6 gives 41.
    EXPECT_EQ(saldoContaLayout().width(), 41);
    EXPECT_TRUE(saldoContaLayout().isContiguous());

    const auto entity2 = build(27, makeSaldoInicialFile(), withInitialFiles(entitySettings(3, "2")));
    // Entity 2 keeps its own bank account and its own cash, 50.
    EXPECT_EQ(entity2.bytes, QByteArray("000000" "000000001003" "0000000000000,00" "5" "000000\r\n"
                             "000000" "000000000000" "0000000000050,00" "1" "000000\r\n"));

    // Left out with the initial files.
    const auto skipped = build(27, makeSaldoInicialFile(), test::monthSettings(3));
    EXPECT_TRUE(skipped.bytes.isEmpty());
}

TEST_F(BankAndJournalFilesTest, MonthEndBalancesWithOneCashRecordLast)
{
    account("1001", 1, "311201", nullptr);
    account("1002", 1, "311401", "2");
    account("1003", 2, "311201", nullptr); // no movement
    account("9001", 1, "311101", nullptr);
    account("9002", 1, "311101", nullptr);
    account("9003", 2, "311102", nullptr);
    movement("1001", "2011-01-01", "500", "0");
    movement("1001", "2011-03-31", "0", "120.25");
    movement("1001", "2011-04-01", "1000", "0"); // after the month
    movement("1002", "2011-02-10", "10", "0");
    movement("1002", "2011-03-10", "0", "60");
    movement("9001", "2011-03-01", "100", "0");
    movement("9002", "2011-03-02", "60", "10");
    movement("9003", "2011-03-03", "0", "20");

    const auto consolidated = build(28, makeSaldoMensalFile(), test::monthSettings(3));
    // Balances run from the start of the year to the end of March: 500 - 120.25 = 379.75, and 10 -
    // 60 = -50 is written as 50,00. All cash accounts make one record: 100 + (60 - 10) - 20 = 130,
    // including entity 2's 311102.
    EXPECT_EQ(consolidated.bytes, QByteArray("000000" "000000001001" "0000000000379,75" "1" "000000\r\n"
                                  "000000" "000000001002" "0000000000050,00" "2" "000000\r\n"
                                  "000000" "000000001003" "0000000000000,00" "1" "000000\r\n"
                                  "000000" "000000000000" "0000000000130,00" "1" "000000\r\n"));

    // One entity: its own bank accounts, and its own cash accounts in the
    // last record.
    const auto entity1 = build(28, makeSaldoMensalFile(), entitySettings(3, "1"));
    EXPECT_EQ(entity1.bytes, QByteArray("000000" "000000001001" "0000000000379,75" "1" "000000\r\n"
                             "000000" "000000001002" "0000000000050,00" "2" "000000\r\n"
                             "000000" "000000000000" "0000000000150,00" "1" "000000\r\n"));

    // Cash accounts without any movement still give the cash record.
    db.sql(QStringLiteral("DELETE FROM ORDCAI WHERE CONTA STARTING WITH '900'"));
    const auto noCashMovement = build(28, makeSaldoMensalFile(), entitySettings(3, "2"));
    EXPECT_EQ(noCashMovement.bytes, QByteArray("000000" "000000001003" "0000000000000,00" "1" "000000\r\n"
                                    "000000" "000000000000" "0000000000000,00" "1" "000000\r\n"));

    // Without a bank account nothing is written, cash accounts included.
    db.sql(QStringLiteral("DELETE FROM DESCON WHERE NOT BALCO STARTING WITH '3111'"));
    const auto cashOnly = build(28, makeSaldoMensalFile(), test::monthSettings(3));
    EXPECT_TRUE(cashOnly.bytes.isEmpty());
}

// Balances near the width of the amount field and many accounts of single
// cents: every cent reaches the file (a total kept in floating point loses
// them).
TEST_F(BankAndJournalFilesTest, LargeBalancesAndManyCentsKeepEveryCent)
{
    account("1001", 1, "311201", nullptr);
    movement("1001", "2011-01-03", "9999999999998.01", "0");
    movement("1001", "2011-03-02", "1.99", "0.03");
    account("9000", 1, "311101", nullptr);
    movement("9000", "2011-03-01", "9999999999997.99", "0");
    for (int i = 1; i < 200; ++i) {
        const QByteArray conta = QByteArray::number(9000 + i);
        account(conta.constData(), 1, "311101", nullptr);
        movement(conta.constData(), "2011-03-01", "0.01", "0");
    }

    const auto balances = build(28, makeSaldoMensalFile(), test::monthSettings(3));
    // The bank account ends at 9999999999998.01 + 1.99 - 0.03 = 9999999999999.97. The cash record
    // is 9999999999997.99 plus 199 single cents, 9999999999999.98, which fills all 13 integer
    // digits.
    EXPECT_EQ(balances.bytes, QByteArray("000000" "000000001001" "9999999999999,97" "1" "000000\r\n"
                                "000000" "000000000000" "9999999999999,98" "1" "000000\r\n"));
}

TEST_F(BankAndJournalFilesTest, EntryHeadersAndItemsOfTheMonth)
{
    for (const char* balco : {"211100", "111101", "311101", "311102", "611100"})
        chartAccount(1, balco);
    chartAccount(2, "211100");
    chartAccount(2, "311101");
    // Entry (20, 7): debits 211100 of entity 1, credits cash.
    line(1, "2011-03-04", 20, 7, "211100", "10", "0");
    line(1, "2011-03-04", 20, 7, "311101", "0", "10");
    // Entry (1, 2): only cash lines, net credit 50.
    line(1, "2011-03-05", 1, 2, "311101", "0", "80");
    line(1, "2011-03-05", 1, 2, "311102", "30", "0");
    // Entry (35, 3) of entity 2; entry (24, 7) shares IMP 7 with (20, 7).
    line(2, "2011-03-31", 35, 3, "211100", "0", "5.5");
    line(2, "2011-03-31", 35, 3, "311101", "5.5", "0");
    line(1, "2011-03-20", 24, 7, "611100", "3", "0");
    line(1, "2011-03-20", 24, 7, "111101", "0", "3");
    // Entry (40, 9): lines that cancel out, so it has no item and no header.
    line(1, "2011-03-21", 40, 9, "611100", "4", "0");
    line(1, "2011-03-21", 40, 9, "611100", "0", "4");
    // Outside the month, or on an account missing from the entity's chart.
    line(1, "2011-04-01", 20, 8, "211100", "1", "0");
    line(3, "2011-03-10", 20, 10, "211100", "1", "0");

    const auto items = build(30, makeLancamentoContabilItemFile(), test::monthSettings(3));
    // The key is the month, IE in two digits and IMP in four, so entry (20, 7) in March is
    // 03200007. Cash lines of an entry merge into one 31110199 item holding their net, such as 80
    // credit - 30 debit = 50 credit. Other accounts are BALCO followed by the entity in two
    // digits. Debits carry 1 and credits 2. Entry (40, 9), the April line and the line of entity 3
    // leave no item.
    EXPECT_EQ(items.bytes, QByteArray("000000" "03010002" "00000031110199" "2" "0000000000050,00" "000000\r\n"
                           "000000" "03200007" "00000031110199" "2" "0000000000010,00" "000000\r\n"
                           "000000" "03200007" "00000021110001" "1" "0000000000010,00" "000000\r\n"
                           "000000" "03240007" "00000011110101" "2" "0000000000003,00" "000000\r\n"
                           "000000" "03240007" "00000061110001" "1" "0000000000003,00" "000000\r\n"
                           "000000" "03350003" "00000031110199" "1" "0000000000005,50" "000000\r\n"
                           "000000" "03350003" "00000021110002" "2" "0000000000005,50" "000000\r\n"));
    // 6 + 8 + 14 + 1 + 16 + 6 gives 51.
    EXPECT_EQ(lancamentoContabilItemLayout().width(), 51);
    EXPECT_TRUE(lancamentoContabilItemLayout().isContiguous());

    // The account list of a header holds every item of its entry number,
    // whatever the event.
    const QByteArray imp7 = pad("CONTAS: 31110199, 21110001, 11110101, 61110001, ", 150);
    const auto headers = build(29, makeLancamentoContabilFile(), test::monthSettings(3));
    // Each header is dated on the last day of the month, not on the day of its lines.
    EXPECT_EQ(headers.bytes, "000000" "03010002" "31032011" "1" "1" + pad("CONTAS: 31110199, ", 150) + "000000\r\n"
                             "000000" "03200007" "31032011" "1" "2" + imp7 + "000000\r\n"
                             "000000" "03240007" "31032011" "1" "2" + imp7 + "000000\r\n"
                             "000000" "03350003" "31032011" "1" "3" + pad("CONTAS: 31110199, 21110002, ", 150)
                                 + "000000\r\n");
    // 6 + 8 + 8 + 1 + 1 + 150 + 6 gives 180.
    EXPECT_EQ(lancamentoContabilLayout().width(), 180);
    EXPECT_TRUE(lancamentoContabilLayout().isContiguous());

    // One entity's export keeps its own entries.
    const auto entity2Items = build(30, makeLancamentoContabilItemFile(), entitySettings(3, "2"));
    // Only entry (35, 3) belongs to entity 2, which gives its two items and one header.
    EXPECT_EQ(entity2Items.records, 2);
    const auto entity2Headers = build(29, makeLancamentoContabilFile(), entitySettings(3, "2"));
    EXPECT_EQ(entity2Headers.bytes,
              "000000" "03350003" "31032011" "1" "3" + pad("CONTAS: 31110199, 21110002, ", 150) + "000000\r\n");
}

TEST_F(BankAndJournalFilesTest, EntryWithManyAccountsListsWhatFitsTheDescription)
{
    // Twenty accounts of entity 1 against cash: 8 + 21 x 10 characters of
    // list, cut at 150. The items come in the statement's order, the cash
    // item (account "000000") first.
    QByteArray list = "CONTAS: 31110199, ";
    for (int n = 0; n < 20; ++n) {
        const QByteArray balco = QByteArray::number(211100 + n);
        chartAccount(1, balco.constData());
        line(1, "2011-03-04", 20, 1, balco.constData(), "1", "0");
        list += balco + "01, ";
    }
    chartAccount(1, "311101");
    line(1, "2011-03-04", 20, 1, "311101", "0", "20");

    const auto headers = build(29, makeLancamentoContabilFile(), test::monthSettings(3));
    ASSERT_EQ(headers.records, 1);
    // The description starts at offset 24 (6 + 8 + 8 + 1 + 1). Twenty accounts and the cash item
    // need 8 + 21 × 10 = 218 characters, so the text is cut at 150.
    EXPECT_EQ(headers.lines().at(0).mid(24, 150), list.left(150));
    EXPECT_EQ(headers.lines().at(0).size(), 181);
}

// A month without movement: the registers and accounts exist, the diary and
// the bank have nothing in the month. The whole run goes through these files
// without error: the balances come from the opening movements, the others
// are empty and found nothing.
TEST_F(BankAndJournalFilesTest, MonthWithoutMovement)
{
    // The prerequisites supply the registers a full run needs; 2011-01-03 is their start date.
    test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
    account("1001", 1, "311201", nullptr, "200");
    account("9001", 1, "311101", nullptr, "15");
    chartAccount(1, "211100");
    chartAccount(1, "311101");
    // Both accounts get their opening movement on 1 January, already cleared, so March has no
    // uncleared item.
    movement("1001", "2011-01-01", "200", "0", "Saldo anterior", nullptr, "2011-01-01");
    movement("9001", "2011-01-01", "15", "0", "Saldo anterior", nullptr, "2011-01-01");
    // The only journal entry is dated January, so the March entry files stay empty.
    line(1, "2011-01-01", 1, 1, "211100", "15", "0");
    line(1, "2011-01-01", 1, 1, "311101", "0", "15");

    const QString out = db.folder() + QStringLiteral("saida/");
    QDir().mkpath(out);
    ExportSettings march = withInitialFiles(test::monthSettings(3));
    march.unit = QStringLiteral("201001");
    march.outputFolder = out;
    test::RecordingMessageService messages;
    Tdm dm(db.installation(), messages, [] {});
    ExportObserver observer;
    ExportRun run(dm, messages, observer);
    const ExportRun::Outcome outcome = run.run(march, QStringLiteral("2011"));
    // Findings are allowed, but a stop or a failure is not.
    EXPECT_TRUE(outcome == ExportRun::Outcome::Written || outcome == ExportRun::Outcome::WrittenWithFindings);

    const auto contents = [&](const char* ending) {
        // Files are named by unit, then month and year as 032011, then the file's ending.
        QFile file(out + QStringLiteral("201001032011") + QString::fromLatin1(ending));
        // A missing file reads as "(missing)", so it can never pass the checks that expect an
        // empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    const auto status = [&](const char* ending) {
        for (const StatusRow& row : run.statusList().rows())
            if (row.listName.endsWith(QString::fromLatin1(ending)))
                return row.code;
        return QString();
    };
    // The three movement files must exist, be empty and carry the status for nothing found.
    for (const char* empty : {"ConciliacaoBancaria.txt", "LancamentoContabil.txt", "LancamentoContabilItem.txt"}) {
        EXPECT_EQ(contents(empty), QByteArray()) << empty;
        EXPECT_EQ(status(empty), FileStatus::kNothing) << empty;
    }
    EXPECT_EQ(contents("SaldoInicial.txt"), QByteArray("000000" "000000001001" "0000000000200,00" "1" "000000\r\n"
                                                    "000000" "000000000000" "0000000000015,00" "1" "000000\r\n"));
    // With no movement after January 1, the month-end balances equal the opening ones.
    EXPECT_EQ(contents("SaldoMensal.txt"), contents("SaldoInicial.txt"));
    EXPECT_EQ(status("SaldoInicial.txt"), FileStatus::kWritten);
    EXPECT_EQ(status("SaldoMensal.txt"), FileStatus::kWritten);
}

} // namespace
