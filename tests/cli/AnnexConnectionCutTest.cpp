#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace kvbzu;

namespace {

// Bank account BC1 whose reconciliation yields many rows, so that
// `kvbzu-cli annex --annex I` is still reading them when its attachment is
// ended.
void fillManyReconciliationRows(test::TestDatabase& db)
{
    db.sql(QStringLiteral("INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO UM')"));
    db.sql(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, VINGRUPO) VALUES ('BC1', 1, '001', '001')"));
    db.sql(QStringLiteral(
        "CREATE OR ALTER PROCEDURE CONCILIACAO (DATA_POSICAO DATE) RETURNS (CONTA VARCHAR(12), GRUPO INTEGER, "
        "DATA DATE, CHEQUE VARCHAR(20), CREDIT NUMERIC(15,2), DEBIT NUMERIC(15,2), SALDO NUMERIC(15,2)) AS "
        "DECLARE I INTEGER = 0; BEGIN WHILE (I < 60000) DO BEGIN CONTA = 'BC1'; GRUPO = 2; DATA = :DATA_POSICAO; "
        "CHEQUE = I; CREDIT = 1; DEBIT = 0; SALDO = I; I = I + 1; SUSPEND; END END"));
}

// The attachment of another process running the reconciliation, once its
// statement has started; nothing when none is seen within the time limit.
std::optional<qint64> readingAttachment(test::TestDatabase& db, int timeLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeLimitMs) {
        // Each look in a transaction of its own: the monitoring tables show
        // the moment their transaction started.
        QSqlDatabase connection = db.connection();
        connection.transaction();
        QSqlQuery q(connection);
        q.exec(QStringLiteral("SELECT S.MON$ATTACHMENT_ID FROM MON$STATEMENTS S "
                              "WHERE S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND S.MON$STATE <> 0 "
                              "AND S.MON$SQL_TEXT CONTAINING 'CONCILIACAO'"));
        const std::optional<qint64> found = q.next() ? std::optional<qint64>(q.value(0).toLongLong()) : std::nullopt;
        q.finish();
        connection.commit();
        if (found)
            return found;
        QThread::msleep(5);
    }
    return std::nullopt;
}

// The server's attachment of kvbzu-cli is ended while Annex I reads its
// rows, right as the statement starts and after some rows: the annex ends
// with the lost connection explained and exit 2, and neither its JSON nor
// its PDF is written. Every cut has a time limit: a client the server leaves
// waiting is killed and the case fails, the suite goes on.
TEST(AnnexConnectionCutTest, LostConnectionDuringAnAnnexWritesNothing)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    test::TestDatabase db(QStringLiteral("2012"), test::TestDatabase::Mode::Server);
    fillManyReconciliationRows(db);
    const QString json = db.folder() + QStringLiteral("anexo.json");
    const QString pdf = db.folder() + QStringLiteral("anexo.pdf");

    for (const int afterMs : {0, 150}) {
        SCOPED_TRACE(afterMs);
        QProcess cli;
        cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu-cli"),
                  {QStringLiteral("annex"), QStringLiteral("--install"), db.folder(), QStringLiteral("--month"),
                   QStringLiteral("03"), QStringLiteral("--annex"), QStringLiteral("I"), QStringLiteral("--json"), json,
                   QStringLiteral("--pdf"), pdf});
        ASSERT_TRUE(cli.waitForStarted(10000));
        const std::optional<qint64> attachment = readingAttachment(db, 30000);
        if (!attachment) {
            cli.kill();
            cli.waitForFinished(10000);
            FAIL() << "the annex's statement was never seen running: " << cli.readAllStandardError().toStdString();
        }
        QThread::msleep(afterMs);
        db.sql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(*attachment));

        if (!cli.waitForFinished(60000)) {
            cli.kill();
            cli.waitForFinished(10000);
            FAIL() << "kvbzu-cli was still waiting 60 s after its connection was cut";
        }
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("O ANEXO I (Conciliação Bancária) não foi emitido."))) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("A conexão com o banco de dados foi perdida"))) << err.toStdString();
        EXPECT_FALSE(QFile::exists(json));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
