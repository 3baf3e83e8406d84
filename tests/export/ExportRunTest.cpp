#include "db/Tdm.h"
#include "export/ExportRun.h"
#include "export/files/ExportFileBuilders.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Writes one record naming its file.
class OneRecordFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override { file.writeRecord(QStringLiteral("REGISTRO %1").arg(file.file().number)); }
};

class CancellingObserver : public ExportObserver {
public:
    int cancelAfter = 0;
    int filesDone = 0;
    QStringList notBuilt;
    void runProgress(int done, int) override { filesDone = done; }
    bool cancelRequested() override { return cancelAfter > 0 && filesDone >= cancelAfter; }
    void fileNotBuilt(const ExportFileInfo& file) override { notBuilt.append(file.name()); }
};

class ExportRunTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};
    test::RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};
    CancellingObserver observer;
    QString out = db.folder() + QStringLiteral("saida/");

    void SetUp() override
    {
        QDir().mkpath(out);
        db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (1, "
                              "'123.456.789-09', 'ANA', '1', '2011-01-03')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '02001', '2011-03-01')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '02001', '2011-01-01')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('03/2011', 5)"));
        db.sql(QStringLiteral("INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE) VALUES (1, '111100', 1, '2011-03-31')"));
    }

    ExportSettings march()
    {
        ExportSettings s;
        s.applyMonthDefaults(3);
        s.entity = QStringLiteral("1");
        s.unit = QStringLiteral("201001");
        s.outputFolder = out;
        return s;
    }

    QStringList written() const { return QDir(out).entryList(QDir::Files, QDir::Name); }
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
    registerExportFileBuilders(run);

    ExportSettings noSeparator = march();
    noSeparator.outputFolder.chop(1);
    EXPECT_EQ(run.run(noSeparator, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(texts().last(), QStringLiteral("Caminho Onde Serão Salvos o Arquivos Não Existe ou Está Inacessível!"));

    ExportSettings noMonth = march();
    noMonth.month = 0;
    EXPECT_EQ(run.run(noMonth, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(texts().last(), QStringLiteral("Escolha o Mês de Referência !"));

    EXPECT_EQ(run.run(march(), QStringLiteral("11")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(texts().last(), QStringLiteral("O Exercício (11) não é Válido!"));

    ExportSettings injected = march();
    injected.entity = QStringLiteral("1 OR 1=1");
    EXPECT_EQ(run.run(injected, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);

    ExportSettings april = march();
    april.applyMonthDefaults(4);
    db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('04/2011', 5)"));
    EXPECT_EQ(run.run(april, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("A data final informada para calculo do relatório")));

    ExportSettings may = march();
    may.applyMonthDefaults(5);
    EXPECT_EQ(run.run(may, QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_EQ(messages.shown().back().caption, QStringLiteral("Lançamento interrompido!!!"));
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("Algumas informações devem ser preenchidas")));

    db.sql(QStringLiteral("DELETE FROM KVBZU_GESTOR"));
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::StoppedByCheck);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("Não foi Encontrado Nenhum Gestor Cadastro")));

    EXPECT_TRUE(written().isEmpty());
    EXPECT_TRUE(QFile::exists(db.folder() + QStringLiteral("LOG_ERROS.XML")));
}

TEST_F(ExportRunTest, CancelAfterFileFiveLeavesExactlyFilesOneToFive)
{
    ExportRun run(dm, messages, observer);
    for (int n = 1; n <= 41; ++n)
        run.setBuilder(n, [] { return std::make_unique<OneRecordFile>(); });
    observer.cancelAfter = 5;
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::Cancelled);
    EXPECT_EQ(written(), (QStringList{QStringLiteral("201001032011Acao.txt"), QStringLiteral("201001032011Dotacao.txt"),
                                      QStringLiteral("201001032011Orcamento.txt"),
                                      QStringLiteral("201001032011Programas.txt"),
                                      QStringLiteral("201001032011UnidadeOrcamentaria.txt")}));
    EXPECT_EQ(texts().last(), QStringLiteral("Operação Cancelada!!"));
    EXPECT_EQ(run.statusList().rows().size(), 5);
}

TEST_F(ExportRunTest, RegistersAloneExportNothingAndEarlierFilesAreReplaced)
{
    {
        QFile stale(out + QStringLiteral("201001032011AgentePolitico.txt"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("registro de outra geração\r\n");
    }
    ExportRun run(dm, messages, observer);
    registerExportFileBuilders(run);
    EXPECT_EQ(run.run(march(), QStringLiteral("2011")), ExportRun::Outcome::NothingExported);
    EXPECT_EQ(texts().last(), QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
    int built = 0;
    for (int n = 1; n <= kExportFileCount; ++n)
        built += run.hasBuilder(n) ? 1 : 0;
    EXPECT_EQ(observer.notBuilt.size(), kExportFileCount - built);

    QFile agents(out + QStringLiteral("201001032011AgentePolitico.txt"));
    ASSERT_TRUE(agents.open(QIODevice::ReadOnly));
    EXPECT_EQ(agents.readAll(), QByteArray()); // nobody registered in March: the stale records are gone
    const QList<StatusRow>& rows = run.statusList().rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().listName, QStringLiteral("201001032011DadosEstatisticos.txt"));
    EXPECT_EQ(rows.last().code, FileStatus::kWritten);
    EXPECT_EQ(rows.last().lines, QStringLiteral("1"));
}

} // namespace
