// The program's attachment ended from a second attachment, as an
// administrator or a failing server would, at every moment of a statement or
// a transaction the program can be in: whatever fails next is told as the
// lost connection, never as a fault of its own.

#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kvbzu;

namespace {

const QString kManyRows = QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT I + 1 "
                                         "FROM N WHERE I < 50000) SELECT I FROM N");

struct Moment {
    const char* name;
    // What the program had done before the cut.
    std::function<void(Tdm&, std::optional<Rows>&)> before;
    // What it does after the cut, which must fail.
    std::function<void(Tdm&, std::optional<Rows>&)> after;
};

void expectCutsToldAsTheLostConnection(test::TestDatabase::Mode mode)
{
    const auto readAll = [](Rows& rows) {
        while (rows.next()) {
        }
    };
    // A server ends an attachment between two calls lazily: the cut may show
    // only in a later call of the same work, which reads on to its end.
    const Moment moments[] = {
        {"prepare", [](Tdm&, std::optional<Rows>&) {},
         [&](Tdm& dm, std::optional<Rows>&) {
             Rows rows = dm.prepare(kManyRows);
             readAll(rows.run());
         }},
        {"run", [](Tdm& dm, std::optional<Rows>& rows) { rows.emplace(dm.prepare(kManyRows)); },
         [&](Tdm&, std::optional<Rows>& rows) { readAll(rows->run()); }},
        {"fetch",
         [](Tdm& dm, std::optional<Rows>& rows) {
             rows.emplace(dm.read(kManyRows));
             ASSERT_TRUE(rows->next());
         },
         [&](Tdm&, std::optional<Rows>& rows) { readAll(*rows); }},
        {"transaction start", [](Tdm&, std::optional<Rows>&) {},
         [&](Tdm& dm, std::optional<Rows>&) {
             dm.Conexao().beginTransaction();
             Rows rows = dm.read(kManyRows);
             readAll(rows);
         }},
        {"commit",
         [](Tdm& dm, std::optional<Rows>&) {
             dm.Conexao().beginTransaction();
             dm.read(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'OUTRA'"));
         },
         [](Tdm& dm, std::optional<Rows>&) { dm.Conexao().commit(); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        test::TestDatabase fixture(QStringLiteral("2012"), mode);
        test::RecordingMessageService messages;
        Tdm dm(fixture.installation(), messages, [] {});
        const qint64 attachment =
            dm.prepare(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).firstValue()->toLongLong();
        std::optional<Rows> rows;
        moment.before(dm, rows);
        fixture.sql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(attachment));
        try {
            moment.after(dm, rows);
            ADD_FAILURE() << "nothing failed after the cut";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.connectionLost()) << e.message().toStdString();
            EXPECT_TRUE(e.explained().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
                << e.explained().toStdString();
        }
    }
}

TEST(ConnectionCutTest, EmbeddedCutsAreToldAsTheLostConnection)
{
    expectCutsToldAsTheLostConnection(test::TestDatabase::Mode::Embedded);
}

TEST(ConnectionCutTest, ServerCutsAreToldAsTheLostConnection)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    expectCutsToldAsTheLostConnection(test::TestDatabase::Mode::Server);
}

} // namespace
