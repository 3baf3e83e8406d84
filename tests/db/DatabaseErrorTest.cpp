#include "db/DatabaseError.h"
#include "db/TrataErros.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

const QString kLost = QStringLiteral("A conexão com o banco de dados foi perdida");
const QString kDetail = QStringLiteral("\n\nDetalhe do banco de dados: ");

// Texts as the driver reports them (the client library's text, then the
// driver's step), for every way a cut connection shows up, and for errors
// that are no cut.
TEST(DatabaseErrorTest, EveryWayACutShowsUpIsToldAsTheLostConnection)
{
    const struct {
        const char* text;
        bool lost;
    } cases[] = {
        // The attachment ended by an administrator (335544856), at each step.
        {"connection shutdown Could not start transaction", true},
        {"connection shutdown Unable to commit transaction", true},
        {"connection shutdown Could not prepare statement", true},
        {"connection shutdown Unable to fetch row", true},
        // The network (335544721, 335544726, 335544727) and the server gone (335544741).
        {"Unable to complete network request to host \"10.0.0.5\". - Error writing data to the connection. "
         "Unable to execute query", true},
        {"Error reading data from the connection. Unable to fetch row", true},
        {"Error writing data to the connection. Unable to close statement", true},
        {"connection lost to database Unable to fetch row", true},
        {"Failed to establish a connection. Could not start transaction", true},
        // The database or the server shut down (335544528, 335544971).
        {"database /srv/firebird/VORA2012.FDB shutdown Unable to execute query", true},
        {"server is shutdown Unable to fetch row", true},
        // A connection already closed on the client's side.
        {"invalid database handle (no active connection) Unable to execute query", true},
        // The engine's follow-up to a cut: the cursor the cut left open.
        {"Dynamic SQL Error - SQL error code = -502 - Attempt to reopen an open cursor Unable to execute query", true},
        // Faults of their own.
        {"Dynamic SQL Error - SQL error code = -206 - Column unknown - COLUNA_AUSENTE Could not prepare statement",
         false},
        {"arithmetic exception, numeric overflow, or string truncation Unable to fetch row", false},
        {"lock conflict on no wait transaction Unable to execute query", false},
        {"violation of FOREIGN KEY constraint \"FK_ORDENADOR_AGENTE\" Unable to execute query", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const DatabaseError error(text);
        EXPECT_EQ(error.connectionLost(), c.lost);
        const QString explained = error.during(QStringLiteral("O Anexo I não foi emitido.")).explained();
        EXPECT_EQ(explained.startsWith(QStringLiteral("O Anexo I não foi emitido.\n\n") + kLost), c.lost)
            << explained.toStdString();
        EXPECT_TRUE(explained.endsWith(kDetail + text)) << explained.toStdString();

        // The save pattern's messages tell a cut the same way; other texts
        // keep their own rows.
        const LockLookup noLock = []() -> DatabaseLock { throw Error(QStringLiteral("sem trava")); };
        const ErrorTranslation translation = translateDatabaseError(text, noLock);
        ASSERT_EQ(translation.messages.size(), 1u);
        EXPECT_EQ(translation.messages[0].text.startsWith(kLost), c.lost) << translation.messages[0].text.toStdString();
        if (c.lost)
            EXPECT_TRUE(translation.messages[0].text.endsWith(kDetail + text));
    }
}

} // namespace
