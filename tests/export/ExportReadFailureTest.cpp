#include "db/StatementTrace.h"
#include "db/Tdm.h"
#include "export/ExportRun.h"
#include "export/RunPrerequisites.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

const QString kManyRows = QStringLiteral(
    "WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 50000) SELECT I FROM N");

// Ends the program's attachment from the fixture's own one, as an
// administrator or a failing server would, right after the statement whose
// text holds `fragment` has started.
class ConnectionCut : public StatementTrace {
public:
    ConnectionCut(test::TestDatabase& db, qint64 attachment, QString fragment)
        : db_(db), attachment_(attachment), fragment_(std::move(fragment))
    {
    }
    void executed(const QString& sql, const QVariantList&) override
    {
        if (done_ || !sql.contains(fragment_))
            return;
        done_ = true;
        db_.sql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(attachment_));
    }

private:
    test::TestDatabase& db_;
    qint64 attachment_;
    QString fragment_;
    bool done_ = false;
};

// Writes a record per row of a long query.
class ManyRowsFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(kManyRows);
        while (file.nextRow(q))
            file.writeRecord(q.value(0).toString());
    }
};

ExportSettings march(const QString& out)
{
    ExportSettings s;
    s.applyMonthDefaults(3);
    s.entity = QStringLiteral("1");
    s.unit = QStringLiteral("201001");
    s.outputFolder = out;
    return s;
}

// A connection lost while the checks or a file read their rows ends the run
// with the error explained: never the message of a check that found
// nothing, never a file under its final name, and the file's row failed.
void expectLostConnectionsEndTheRun(test::TestDatabase::Mode mode)
{
    const struct {
        const char* fragment;
        const char* wrongMessage; // what a read taken for "no rows" would say
        bool duringFile;
    } cuts[] = {
        {"FROM KVBZU_AGENTEPOLITICO", "Não foi Encontrado Nenhum Agente Político", false},
        {"FROM KVBZU_ORDENADOR", "Não foi Encontrado Nenhum Ordenador de Despesa", false},
        {"FROM KVBZU_ESTATISTICA", "Algumas informações devem ser preenchidas", false},
        {"FROM CONDIA", "A data final informada para calculo", false},
        {"WITH RECURSIVE N", "Arquivos Gerados", true},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.fragment);
        test::TestDatabase db(QStringLiteral("2011"), mode);
        test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
        const QString out = db.folder() + QStringLiteral("saida/");
        QDir().mkpath(out);
        const QString stale = out + QStringLiteral("201001032011Orcamento.txt");
        {
            QFile file(stale);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("registro de outra geração\r\n");
        }

        test::RecordingMessageService messages;
        Tdm dm(db.installation(), messages, [] {});
        Rows self = dm.read(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        ASSERT_TRUE(self.next());
        ConnectionCut trace(db, self.value(0).toLongLong(), QString::fromUtf8(cut.fragment));
        dm.setStatementTrace(&trace);
        ExportObserver observer;
        ExportRun run(dm, messages, observer);
        run.setBuilder(1, [] { return std::make_unique<ManyRowsFile>(); });

        EXPECT_EQ(run.run(march(out), QStringLiteral("2011")), ExportRun::Outcome::Failed);
        ASSERT_FALSE(messages.shown().empty());
        const UserMessage& last = messages.shown().back();
        EXPECT_EQ(last.caption, QStringLiteral("Erro"));
        EXPECT_TRUE(last.text.contains(QStringLiteral("A conexão com o banco de dados foi perdida"))) << last.text.toStdString();
        for (const UserMessage& m : messages.shown())
            EXPECT_FALSE(m.text.contains(QString::fromUtf8(cut.wrongMessage))) << m.text.toStdString();
        // No file of this run under its final name, no temporary file left;
        // a check that failed leaves the earlier run's file alone.
        const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
        if (cut.duringFile) {
            EXPECT_EQ(left, QStringList());
            ASSERT_EQ(run.statusList().rows().size(), 1);
            EXPECT_EQ(run.statusList().rows()[0].code, FileStatus::kFailed);
            EXPECT_TRUE(last.text.contains(QStringLiteral("201001032011Orcamento.txt")));
        } else {
            EXPECT_EQ(left, QStringList{QStringLiteral("201001032011Orcamento.txt")});
            QFile earlier(stale);
            ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
            EXPECT_EQ(earlier.readAll(), QByteArray("registro de outra geração\r\n"));
            EXPECT_TRUE(run.statusList().isEmpty());
        }
        dm.setStatementTrace(nullptr);
    }
}

TEST(ExportReadFailureTest, LostConnectionEndsTheRunEmbedded)
{
    expectLostConnectionsEndTheRun(test::TestDatabase::Mode::Embedded);
}

// In server mode a server that leaves the client of a deleted attachment
// waiting on its next commit is bounded by the connection's watchdog.
TEST(ExportReadFailureTest, LostConnectionEndsTheRunOnTheServer)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    expectLostConnectionsEndTheRun(test::TestDatabase::Mode::Server);
}

// An error raised while a row is computed ends the file as a lost
// connection does: the rows before it are not put in place as the file.
TEST(ExportReadFailureTest, ErrorInALaterRowLeavesNoPartialFile)
{
    test::TestDatabase db(QStringLiteral("2011"));
    test::addMarchRunPrerequisites(db, QStringLiteral("123.456.789-09"), QStringLiteral("2011-01-03"));
    const QString out = db.folder() + QStringLiteral("saida/");
    QDir().mkpath(out);
    test::RecordingMessageService messages;
    Tdm dm(db.installation(), messages, [] {});
    ExportObserver observer;
    ExportRun run(dm, messages, observer);
    run.setBuilder(1, [] {
        struct DividesByZero : ExportFileBuilder {
            void build(ExportFileContext& file) override
            {
                Rows q = file.select(QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                                                         "SELECT I + 1 FROM N WHERE I < 3) SELECT 10 / (2 - I) FROM N"));
                while (file.nextRow(q))
                    file.writeRecord(q.value(0).toString());
            }
        };
        return std::make_unique<DividesByZero>();
    });

    EXPECT_EQ(run.run(march(out), QStringLiteral("2011")), ExportRun::Outcome::Failed);
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
    ASSERT_EQ(run.statusList().rows().size(), 1);
    EXPECT_EQ(run.statusList().rows()[0].code, FileStatus::kFailed);
    EXPECT_TRUE(run.failure().startsWith(QStringLiteral("O arquivo \"201001032011Orcamento.txt\" não foi gerado")))
        << run.failure().toStdString();
    EXPECT_TRUE(run.failure().contains(QStringLiteral("Detalhe do banco de dados: "))) << run.failure().toStdString();
}

} // namespace
