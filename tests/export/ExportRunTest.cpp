/*
 * Drives ExportRun end to end on a test database that holds the March prerequisites. Chosen files
 * get scripted builders to bring about each outcome: checks that refuse the run before any file, a
 * cancel between files or inside a statement, data that stops the run, database errors, and runs
 * that write or export nothing. Within a test, the fixture shares one database, message recorder,
 * Tdm and observer across all runs. Each run takes the settings from march() and a year string.
 * Assertions check the outcome, the messages shown, the files left in the output folder, the
 * status list, the validation log and the run history.
 */
#include "db/Tdm.h"
#include "config/ProgramParameters.h"
#include "export/ExportRun.h"
#include "export/RunComparison.h"
#include "export/RunHistory.h"
#include "export/RunPrerequisites.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace kvbzu;

namespace {

// Writes one record naming its file.
class OneRecordFile : public ExportFileBuilder {
public:
    // Putting the file's number in its single record makes every written file hold one distinct
    // line.
    void build(ExportFileContext& file) override { file.writeRecord(QStringLiteral("REGISTRO %1").arg(file.file().number)); }
};

// Writes a record, logs a finding, or stops the run, as told per file.
class ScriptedFile : public ExportFileBuilder {
public:
    // The script runs in place of the file's real build, so a test can write, log a finding, query
    // or throw for one file number only.
    explicit ScriptedFile(std::function<void(ExportFileContext&)> script) : script_(std::move(script)) {}
    void build(ExportFileContext& file) override { script_(file); }

private:
    std::function<void(ExportFileContext&)> script_;
};

// Each call of the factory registered here builds a new ScriptedFile that holds its own copy of
// the script.
void setScriptedBuilder(ExportRun& run, int number, std::function<void(ExportFileContext&)> script)
{
    run.setBuilder(number, [script] { return std::make_unique<ScriptedFile>(script); });
}

// Records what the run reports and can ask it to cancel. cancelRequested turns true once
// runProgress has reported at least cancelAfter files done, and never while cancelAfter is zero.
// For example, with cancelAfter 5 it returns false after 4 files and true after 5.
class CancellingObserver : public ExportObserver {
public:
    int cancelAfter = 0;
    int filesDone = 0;
    QList<ExportInput> refused;
    QList<MultipleChequeOrder> orders;
    std::function<void()> onStatusCleared;
    std::function<void()> onOrdersShown;
    void runProgress(int done, int) override { filesDone = done; }
    bool cancelRequested() override { return cancelAfter > 0 && filesDone >= cancelAfter; }
    void inputRefused(ExportInput input) override { refused.append(input); }
    // The list is stored before the hook runs, so the hook can note how many messages came before
    // the list.
    void showMultipleChequeOrders(const QList<MultipleChequeOrder>& shown) override
    {
        orders = shown;
        if (onOrdersShown)
            onOrdersShown();
    }
    // Lets a test check what had been shown at the moment the run cleared its status list.
    void statusCleared() override
    {
        if (onStatusCleared)
            onStatusCleared();
    }
};

class ExportRunTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};
    test::RecordingMessageService messages;
    // The members are initialised in declaration order, so db and messages exist before Tdm takes
    // the installation and the message service from them.
    Tdm dm{db.installation(), messages, [] {}};
    CancellingObserver observer;
    // Ends with a separator; ChecksStopTheRunBeforeAnyFile removes it to make the folder be
    // refused.
    QString out = db.folder() + QStringLiteral("saida/");

    void SetUp() override
    {
        QDir().mkpath(out);
        // Adds the rows that the March run's checks need, with the CPF and the date given here.
        test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
    }

    // applyMonthDefaults(3) runs first, so the entity, unit and folder set after it override
    // anything it set for those fields.
    ExportSettings march()
    {
        ExportSettings s;
        s.applyMonthDefaults(3);
        s.entity = QStringLiteral("1");
        s.unit = QStringLiteral("201001");
        s.outputFolder = out;
        return s;
    }

    // Lists only files, sorted by name, so expected lists are given in alphabetical order.
    QStringList written() const { return QDir(out).entryList(QDir::Files, QDir::Name); }
    // Collects only the texts of the recorded messages, so a test can compare them as plain
    // strings.
    QStringList texts() const
    {
        QStringList t;
        for (const UserMessage& m : messages.shown())
            t.append(m.text);
        return t;
    }
};

TEST_F(ExportRunTest, ChecksStopTheRunBeforeAnyFile)
{
    ExportRun run(dm, messages, observer);

    // Without its trailing separator the folder is refused.
    ExportSettings noSeparator = march();
    noSeparator.outputFolder.chop(1);
    EXPECT_EQ(run.run(noSeparator, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(texts().last(), QStringLiteral("Caminho Onde Serão Salvos o Arquivos Não Existe ou Está Inacessível!"));

    ExportSettings noMonth = march();
    noMonth.month = 0;
    EXPECT_EQ(run.run(noMonth, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(messages.shown().back(),
              (UserMessage{QStringLiteral("Atenção"), MessageIcon::Information, QStringLiteral("Escolha o Mês de Referência !")}));

    // A two-digit year is refused, but this refusal adds no focus entry to observer.refused.
    EXPECT_EQ(run.run(march(), QStringLiteral("11")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(texts().last(), QStringLiteral("O Exercício (11) não é Válido!"));

    ExportSettings noEntity = march();
    noEntity.entity.clear();
    EXPECT_EQ(run.run(noEntity, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(texts().last(), QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!"));

    // Text that is not a plain code is refused as an entity, just as an empty entity is.
    ExportSettings injected = march();
    injected.entity = QStringLiteral("1 OR 1=1");
    EXPECT_EQ(run.run(injected, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    // The window puts the focus where the refused choice is made.
    EXPECT_EQ(observer.refused, (QList<ExportInput>{ExportInput::OutputFolder, ExportInput::Month, ExportInput::Entity,
                                                    ExportInput::Entity}));

    // The year enters every statement: four digits only.
    EXPECT_EQ(run.run(march(), QStringLiteral("20'1")), ExportRun::Outcome::StoppedByCheck);
    // The year goes into the statements, so any character other than a digit stops the run here.
    EXPECT_EQ(texts().last(), QStringLiteral("O Exercício (20'1) não é Válido!"));
}

TEST_F(ExportRunTest, UnitAndEntityAreCheckedAndARefusedUnitIsNotSaved)
{
    ExportRun run(dm, messages, observer);
    const struct {
        const char* entity;
        const char* unit;
        const char* message;
        ExportInput focus;
    } refused[] = {
        {"99", "201001", "A Entidade Contábil 99 não está cadastrada! Escolha uma entidade existente.", ExportInput::Entity},
        {"1", "../ESCAPE",
         "Unidade Gestora Inválida (../ESCAPE)! Informe os 6 dígitos do código da Unidade Gestora do MORVEX.",
         ExportInput::Unit},
        {"1", "0", "Unidade Gestora Inválida (0)! Informe os 6 dígitos do código da Unidade Gestora do MORVEX.",
         ExportInput::Unit},
        {"1", "20'1", "Unidade Gestora Inválida (20'1)! Informe os 6 dígitos do código da Unidade Gestora do MORVEX.",
         ExportInput::Unit},
        {"2", "", "Unidade Gestora não informada!", ExportInput::Unit},
    };
    // Each case clears the recorded focus first, so exactly one refused input must be reported per
    // run.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.unit);
        ExportSettings settings = march();
        settings.entity = QString::fromLatin1(r.entity);
        settings.unit = QString::fromLatin1(r.unit);
        observer.refused.clear();
        EXPECT_EQ(run.run(settings, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
        EXPECT_TRUE(texts().last().startsWith(QString::fromUtf8(r.message))) << texts().last().toStdString();
        EXPECT_EQ(observer.refused, QList<ExportInput>{r.focus});
        // After every refusal the stored unit code is still empty: a refused unit never reaches
        // the program parameters.
        EXPECT_EQ(ProgramParameters::of(db.installation()).unitCode(), QString());
    }
    EXPECT_TRUE(texts().last().contains(QStringLiteral("Relacionamento das Entidades Contábeis (VORA - MORVEX)")));
    EXPECT_TRUE(written().isEmpty());
    // The unit text must never have been used as a path: nothing named after "../ESCAPE" appears
    // in the database folder.
    EXPECT_TRUE(QDir(db.folder()).entryList({QStringLiteral("*ESCAPE*")}).isEmpty());

    ExportSettings april = march();
    april.applyMonthDefaults(4);
    // A statistics row for April lets the April run get past that check, and the report end-date
    // check stops it instead.
    db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('04/2011', 5)"));
    EXPECT_EQ(run.run(april, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("A data final informada para calculo do relatório")));

    ExportSettings may = march();
    may.applyMonthDefaults(5);
    // No statistics row is added here for May, so the run stops and asks for the missing
    // information.
    EXPECT_EQ(run.run(may, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(messages.shown().back().caption, QStringLiteral("Lançamento interrompido!!!"));
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("Algumas informações devem ser preenchidas")));

    // Deleting every KVBZU_GESTOR row makes the manager check stop even the March run that passed
    // before.
    db.sql(QStringLiteral("DELETE FROM KVBZU_GESTOR"));
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("Não foi Encontrado Nenhum Gestor Cadastro")));

    EXPECT_TRUE(written().isEmpty());
    // After these refusals the error log exists in the database folder, and still no export file
    // was written.
    EXPECT_TRUE(QFile::exists(db.folder() + QStringLiteral("LOG_ERROS.XML")));
}

TEST_F(ExportRunTest, CancelAfterFileFiveLeavesExactlyFilesOneToFive)
{
    ExportRun run(dm, messages, observer);
    // All 41 files get a one-record builder, so each file that is reached leaves a file on disk.
    for (int n = 1; n <= 41; ++n)
        run.setBuilder(n, [] { return std::make_unique<OneRecordFile>(); });
    // The cancel is granted once five files are reported done, so the sixth file is never started.
    observer.cancelAfter = 5;
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::Cancelled);
    EXPECT_EQ(written(), (QStringList{QStringLiteral("201001032011Acao.txt"), QStringLiteral("201001032011Dotacao.txt"),
                                      QStringLiteral("201001032011Orcamento.txt"),
                                      QStringLiteral("201001032011Programas.txt"),
                                      QStringLiteral("201001032011UnidadeOrcamentaria.txt")}));
    EXPECT_EQ(texts().last(), QStringLiteral("Operação Cancelada!!"));
    // Exactly one status row for each of the five written files; nothing for the files after the
    // cancel.
    EXPECT_EQ(run.statusList().rows().size(), 5);
}

// A cancel from another thread stops the statement running in file 3
// through the engine: the run ends as cancelled between two files does, not
// as a failure, with file 3 left out and the history keeping the run.
TEST_F(ExportRunTest, CancelStoppingAStatementEndsTheRunCancelled)
{
    ExportRun run(dm, messages, observer);
    for (int n = 1; n <= 41; ++n)
        run.setBuilder(n, [] { return std::make_unique<OneRecordFile>(); });
    // File 3 starts a thread that cancels the connection after 300 ms while this thread runs a
    // four-way cross join of RDB$FIELDS, which is still running when the cancel arrives.
    setScriptedBuilder(run, 3, [this](ExportFileContext& file) {
        std::thread canceller([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            dm.Conexao().cancel();
        });
        // The guard joins the thread when the lambda ends, including through the exception the
        // cancelled statement raises, so the std::thread is never destroyed while joinable, which
        // would call std::terminate.
        const struct Joined {
            std::thread& thread;
            ~Joined() { thread.join(); }
        } joined{canceller};
        Rows endless = file.select(QStringLiteral("SELECT COUNT(*) FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, "
                                                  "RDB$FIELDS D"));
        endless.next();
    });
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::Cancelled);
    EXPECT_EQ(texts().last(), QStringLiteral("Operação Cancelada!!"));
    // Only files 1 and 2 are on disk; file 3 shows up only as a failed third status row.
    EXPECT_EQ(written(), (QStringList{QStringLiteral("201001032011Orcamento.txt"),
                                      QStringLiteral("201001032011UnidadeOrcamentaria.txt")}));
    ASSERT_EQ(run.statusList().rows().size(), 3);
    EXPECT_EQ(run.statusList().rows().last().code, FileStatus::kFailed);
    EXPECT_EQ(RunHistory::of(db.installation()).read().runs.value(0).outcome, QStringLiteral("cancelled"));
}

TEST_F(ExportRunTest, RegistersAloneExportNothingAndEarlierFilesAreReplaced)
{
    {
        QFile stale(out + QStringLiteral("201001032011AgentePolitico.txt"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("registro de outra geração\r\n");
    }
    ExportRun run(dm, messages, observer);
    // No builder is replaced, so the real builders run on the prerequisite data, and no file has
    // records to export.
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::NothingExported);
    EXPECT_EQ(texts().last(), QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));

    QFile agents(out + QStringLiteral("201001032011AgentePolitico.txt"));
    ASSERT_TRUE(agents.open(QIODevice::ReadOnly));
    EXPECT_EQ(agents.readAll(), QByteArray()); // nobody registered in March: the stale records are gone
    const QList<StatusRow>& rows = run.statusList().rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().listName, QStringLiteral("201001032011DadosEstatisticos.txt"));
    EXPECT_EQ(rows.last().code, FileStatus::kWritten);
    // The statistics file is the last status row and has one line, even though the run as a whole
    // counts as nothing exported.
    EXPECT_EQ(rows.last().lines, QStringLiteral("1"));
}

TEST_F(ExportRunTest, AFileWhoseQueryFoundRowsCountsAsExportedEvenWhenEveryRowWasSkipped)
{
    ExportRun run(dm, messages, observer);
    // File 8's query returns one row but no record is written, and the run still ends as Written.
    setScriptedBuilder(run, 8, [](ExportFileContext& file) {
        Rows q = file.select(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        while (file.nextRow(q)) {
            // not marked for export: skipped
        }
    });
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::Written);
    EXPECT_EQ(texts().last(), QStringLiteral("Arquivos Gerados Com Sucesso!"));
}

TEST_F(ExportRunTest, PaymentChecksStopOrAskBeforeAnyFile)
{
    ExportRun run(dm, messages, observer);
    db.sql(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (70, 'S', '2011-03-10')"));
    // Order 70 is paid through a split row whose ID is NULL, which the payment check reports as a
    // warning that stops the run.
    db.sql(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, CONTA, CHEQN, DTLAN) "
                          "VALUES (NULL, 70, 10, 5, 1, 1, '1001', '111', '2011-03-10')"));
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(messages.shown().back().caption, QStringLiteral("Lançamento interrompido!!!"));
    EXPECT_EQ(messages.shown().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\n")));

    // Order 70 paid with two cheques.
    db.sql(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET ID = 1"));
    // Giving the split row an ID and adding a second cheque turns the problem into an order paid
    // with several cheques, which the run asks about instead.
    test::addSecondChequeOfOrder70(db);
    std::size_t messagesBeforeList = 0;
    // Stores how many messages existed when the list appeared; 1 shows the notice came before the
    // list.
    observer.onOrdersShown = [&] { messagesBeforeList = messages.shown().size(); };

    messages.clear();
    // Answering Yes to the question stops the run before any file is written.
    messages.answerNext(MessageAnswer::Yes);
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    ASSERT_EQ(observer.orders.size(), 1);
    EXPECT_EQ(observer.orders[0].order, QStringLiteral("70"));
    EXPECT_EQ(observer.orders[0].year, QStringLiteral("2011"));
    EXPECT_EQ(observer.orders[0].chequeCount, QStringLiteral("2"));
    // The notice, then the list, then the question.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messagesBeforeList, 1);
    EXPECT_TRUE(texts().first().startsWith(QStringLiteral("Reveja os pagamentos efetuado com vários cheque ou várias \n")));
    EXPECT_EQ(messages.shown().back(),
              (UserMessage{QStringLiteral("Atenção"), MessageIcon::Question,
                           QStringLiteral("Deseja interromper a exportação dos Arquivos ?"), MessageButtons::YesNo}));
    EXPECT_TRUE(written().isEmpty());

    // "No" goes on with the files.
    messages.answerNext(MessageAnswer::No);
    // Answering No lets the run go on to the files, which here export nothing.
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::NothingExported);

    // Another entity's data alone: no order of its own.
    observer.orders.clear();
    ExportSettings otherEntity = march();
    // Without consolidation and with entity 2 selected, the cheque check sees only that entity's
    // data, which has no order 70.
    otherEntity.consolidated = false;
    otherEntity.entity = QStringLiteral("2");
    EXPECT_EQ(run.run(otherEntity, QStringLiteral("2011")), ExportRun::Outcome::NothingExported);
    EXPECT_TRUE(observer.orders.isEmpty());
}

TEST_F(ExportRunTest, MissingRelationshipStopsTheRunWithItsMessageAndAnEmptyList)
{
    ExportRun run(dm, messages, observer);
    // Files 1 to 7 write one record each, so they stay on disk when file 8 stops the run.
    for (int n = 1; n <= 7; ++n)
        run.setBuilder(n, [] { return std::make_unique<OneRecordFile>(); });
    // File 2 writes nothing and logs one finding, which must reach the saved log even though the
    // run stops later.
    setScriptedBuilder(run, 2, [](ExportFileContext& file) {
        file.finding(QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("02001"), QStringLiteral("X"), QString());
    });
    // File 8 throws ExportRunStopped, the way a builder ends the run when it meets records without
    // a relationship.
    setScriptedBuilder(run, 8, [](ExportFileContext&) {
        throw ExportRunStopped{QStringLiteral("ATENÇÃO"), QStringLiteral("Existem Registro Sem Relacionamento")};
    });
    {
        QFile stale(out + QStringLiteral("201001032011RelacionamentoReceitaOrcamentaria.txt"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("registro de outra geração\r\n");
    }
    QStringList lastMessageWhenCleared;
    // Stores the last message shown each time the list is cleared, to prove that the stop message
    // came before the clearing.
    observer.onStatusCleared = [&] {
        lastMessageWhenCleared.append(messages.shown().empty() ? QString() : messages.shown().back().text);
    };
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::StoppedByData);

    // The message comes while the list still shows the file; no end message follows.
    EXPECT_EQ(messages.shown().back(), (UserMessage{QStringLiteral("ATENÇÃO"), MessageIcon::Information,
                                                    QStringLiteral("Existem Registro Sem Relacionamento")}));
    EXPECT_EQ(lastMessageWhenCleared.last(), QStringLiteral("Existem Registro Sem Relacionamento"));
    EXPECT_TRUE(run.statusList().isEmpty());
    // Files 1 to 7 stay; file 8 is there, empty; nothing after it.
    EXPECT_EQ(written().size(), 8);
    EXPECT_EQ(QFileInfo(out + QStringLiteral("201001032011RelacionamentoReceitaOrcamentaria.txt")).size(), 0);
    // The finding of file 2 is in the saved log.
    const ValidationLog saved = ValidationLog::load(run.validationLogPath());
    ASSERT_EQ(saved.findings().size(), 1);
    EXPECT_EQ(saved.findings()[0].id, QStringLiteral("02001"));
}

TEST_F(ExportRunTest, ErrorEndsTheRunKeepingFilesRowsAndLog)
{
    ExportRun run(dm, messages, observer);
    // A line break inside a record is written as a space: the record stays one line.
    setScriptedBuilder(run, 1, [](ExportFileContext& file) { file.writeRecord(QStringLiteral("PRIMEIRA\r\nSEGUNDA\t")); });
    setScriptedBuilder(run, 2, [](ExportFileContext& file) {
        file.writeRecord(QStringLiteral("UNIDADE"));
        file.finding(QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("02001"), QStringLiteral("X"), QString());
    });
    // File 3 queries a table that doesn't exist, so the database refuses the statement.
    setScriptedBuilder(run, 3, [](ExportFileContext& file) { file.select(QStringLiteral("SELECT X FROM NAO_EXISTE")); });

    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::Failed);
    EXPECT_EQ(messages.shown().back().caption, QStringLiteral("Erro"));
    // The refused statement: which file, why in Portuguese, the engine's text naming the table.
    const QString shown = messages.shown().back().text;
    // The error text is three paragraphs separated by blank lines: the file, the reason, and the
    // engine's detail.
    const QStringList parts = shown.split(QStringLiteral("\n\n"));
    ASSERT_EQ(parts.size(), 3) << shown.toStdString();
    EXPECT_TRUE(parts[0].startsWith(QStringLiteral("O arquivo \"201001032011"))) << shown.toStdString();
    EXPECT_TRUE(parts[1].startsWith(QStringLiteral("O banco de dados recusou a consulta"))) << shown.toStdString();
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("Detalhe do banco de dados: ")) && parts[2].contains(u"NAO_EXISTE"))
        << shown.toStdString();
    const QList<StatusRow>& rows = run.statusList().rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].lines, QStringLiteral("1"));
    QFile first(out + QStringLiteral("201001032011Orcamento.txt"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // CR LF became two spaces and the tab one space: "PRIMEIRA", two spaces, "SEGUNDA", one space,
    // then the record's CR LF.
    EXPECT_EQ(first.readAll(), QByteArray("PRIMEIRA  SEGUNDA \r\n"));
    // File 2 has a finding, so it is marked incorrect but kept on disk.
    EXPECT_EQ(rows[1].code, FileStatus::kIncorrect);
    EXPECT_EQ(rows[2].code, FileStatus::kFailed);
    // Only files 1 and 2 are on disk; the failed file 3 leaves nothing under its name.
    EXPECT_EQ(written().size(), 2);
    EXPECT_EQ(ValidationLog::load(run.validationLogPath()).findings().size(), 1);
}

} // namespace

TEST_F(ExportRunTest, EveryRunGoesToTheHistoryAndTwoMarchRunsDifferInTheFixedRecords)
{
    ExportRun first(dm, messages, observer);
    // The user set here is saved with the run in the history.
    first.setUser(QStringLiteral("ana"));
    const ExportRun::Outcome before = first.run(march(), QStringLiteral("2011"));
    ASSERT_EQ(before, ExportRun::Outcome::NothingExported);

    // The fix: an agent registered in March and March's statistics corrected.
    db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (2, '98765432100', "
                          "'BIA', '1', '2011-03-10')"));
    db.sql(QStringLiteral("UPDATE KVBZU_ESTATISTICA SET CAMPO_01 = 7 WHERE REFERENCIA = '03/2011'"));
    ExportRun second(dm, messages, observer);
    second.run(march(), QStringLiteral("2011"));

    const RunHistory history = RunHistory::of(db.installation());
    const QList<RunRecord> runs = history.read().runs;
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs.at(0).user, QStringLiteral("ana"));
    EXPECT_EQ(runs.at(0).outcome, QStringLiteral("nothing_exported"));
    // A run that exports nothing still records all kExportFileCount files; index 40 is file 41,
    // the statistics file.
    EXPECT_EQ(runs.at(0).files.size(), kExportFileCount);
    EXPECT_EQ(runs.at(0).files.at(40).name, QStringLiteral("201001032011DadosEstatisticos.txt"));
    // The second entry in the history is the run that lastRun of the second ExportRun returns.
    EXPECT_EQ(runs.at(1).id, second.lastRun()->id);

    const RunComparison comparison = compareRuns(history, runs.at(0), runs.at(1));
    QStringList changed;
    for (const FileComparison& file : comparison.files)
        if (file.state != FileComparison::State::Same)
            changed.append(QStringLiteral("%1 +%2 -%3 ~%4").arg(file.number).arg(file.added).arg(file.removed).arg(file.changed));
    // Each entry reads "number +added -removed ~changed". Only file 38 gains one line, from the
    // agent inserted above, and file 41 changes one line, from the statistics update.
    EXPECT_EQ(changed, (QStringList{QStringLiteral("38 +1 -0 ~0"), QStringLiteral("41 +0 -0 ~1")}));
}

TEST_F(ExportRunTest, AHistoryThatCannotBeWrittenLeavesTheRunAndItsFiles)
{
    // A file where the history's folder should be.
    const QString historyFolder = RunHistory::of(db.installation()).folder();
    // The history folder's path ends with a separator. Dropping it gives the folder's own name,
    // where an empty file now blocks the folder from being created.
    QFile blocker(historyFolder.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ExportRun run(dm, messages, observer);
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::NothingExported);
    // The history failure comes after the files are written, so all of them stay.
    EXPECT_EQ(written().size(), kExportFileCount);
    EXPECT_EQ(messages.shown().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("O histórico de gerações não pôde ser gravado")));
    ASSERT_TRUE(run.lastRun().has_value()); // a package can still be made
    EXPECT_EQ(run.lastRun()->files.size(), kExportFileCount);
}

TEST_F(ExportRunTest, AFileReplacedByAnotherWorkstationLeavesTheRunInTheHistoryAsItWroteIt)
{
    ExportRun run(dm, messages, observer);
    // The final name of file 1 is the month prefix followed by that file's name.
    const QString fileOne = out + QStringLiteral("201001032011") + exportFile(1).name();
    QByteArray writtenByThisRun;
    // While file 41 is built, another workstation exporting the same month
    // into the same folder replaces file 1 with its own.
    setScriptedBuilder(run, 41, [&](ExportFileContext& file) {
        // Keeps what this run wrote to file 1, then puts other content in its place under the same
        // name.
        QFile one(fileOne);
        ASSERT_TRUE(one.open(QIODevice::ReadOnly));
        writtenByThisRun = one.readAll();
        one.close();
        ASSERT_TRUE(QFile::remove(fileOne));
        ASSERT_TRUE(one.open(QIODevice::WriteOnly));
        one.write("OUTRA GERACAO\r\n");
        one.close();
        file.writeRecord(QStringLiteral("REGISTRO 41"));
    });
    run.run(march(), QStringLiteral("2011"));

    const RunHistory history = RunHistory::of(db.installation());
    const QList<RunRecord> runs = history.read().runs;
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.at(0).files.size(), kExportFileCount);
    // The history holds the hash and size of the bytes this run wrote, not of the file that now
    // stands in the folder.
    EXPECT_EQ(runs.at(0).files.at(0).sha256, sha256Hex(writtenByThisRun));
    EXPECT_EQ(runs.at(0).files.at(0).bytes, writtenByThisRun.size());
    // The copy is made from the bytes as they were written, never from the
    // folder: it holds this run's file.
    ASSERT_FALSE(runs.at(0).filesCopy.isEmpty());
    EXPECT_EQ(history.fileContent(runs.at(0), runs.at(0).files.at(0)), writtenByThisRun);
}
