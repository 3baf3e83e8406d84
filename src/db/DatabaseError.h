#pragma once

#include "util/Error.h"

#include <QSqlQuery>
#include <QString>

namespace kvbzu {

// An error the database engine reported for a statement or a read. The
// message is the engine's own text (it names the table or column at
// fault); explained() is what the user reads.
class DatabaseError : public Error {
public:
    enum class Cause {
        ConnectionLost,   // the server stopped, the network failed, the attachment was ended
        StatementRefused, // the database refused the statement itself (a table or column it lacks)
        ReadFailed,       // the statement ran but its rows could not be read or computed
    };

    // The cause is taken from the engine's text: a text that says the
    // connection is gone is a lost connection, any other a failed read.
    explicit DatabaseError(const QString& engineText);
    DatabaseError(const QString& engineText, Cause cause);

    Cause cause() const { return cause_; }
    bool connectionLost() const { return cause_ == Cause::ConnectionLost; }

    // The same error with what the program was doing when it happened, as
    // the sentence the user reads first (e.g. "O Anexo I não foi emitido.").
    DatabaseError during(const QString& whatFailed) const;
    const QString& whatFailed() const { return whatFailed_; }

    // In Portuguese: what failed, why, and the engine's text as the detail.
    QString explained() const;

private:
    Cause cause_;
    QString whatFailed_;
};

// What the user reads about an error: a database error explained, any other
// in its own words.
QString userMessage(const Error& error);

} // namespace kvbzu
