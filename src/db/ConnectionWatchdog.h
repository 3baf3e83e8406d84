#pragma once

#include "db/DatabaseCredentials.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <memory>

namespace kvbzu {

// Keeps a server-mode connection from waiting forever on a server that ended
// its attachment but left the connection's socket open and unanswered (the
// server's own fault, seen when an administrator deletes the attachment
// while the client is between two calls). The client library would wait for
// the answer without end.
//
// Every call the program makes into the engine on the watched connection is
// marked with a Call. When one call has waited `patience`, the watchdog asks
// the server, on an attachment of its own, whether the watched attachment is
// still there; when the server no longer lists it (or cannot be reached at
// all), nothing will answer the call, and the watchdog closes the client's
// side of the connection: the waiting call ends with the client library's
// network error, which is told as the lost connection. The socket is shut
// down when it is known (the client library then meets the closed connection
// on the waiting call's own thread); otherwise the engine's abort of the
// attachment closes it. While the attachment is listed the call is only slow,
// and the watchdog asks again after another `patience`.
class ConnectionWatchdog {
public:
    struct Watched {
        QString connectionName; // the Qt connection whose calls are marked
        QString location;       // host:path, for the watchdog's own attachment
        DatabaseCredentials credentials;
        unsigned attachment = 0; // the engine's handle of the watched attachment
        qint64 attachmentId = 0; // the server's number of the watched attachment
        int socket = -1;         // the client's socket of the attachment, when known
    };
    ConnectionWatchdog(Watched watched, std::chrono::milliseconds patience);
    // Stops watching; a check under way ends on its own.
    ~ConnectionWatchdog();
    ConnectionWatchdog(const ConnectionWatchdog&) = delete;
    ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

    struct State;
    // The watch of one connection; empty for a connection nobody watches.
    using Watch = std::shared_ptr<State>;
    // The watch of `database`'s connection, looked up once by a reader that
    // marks many calls.
    static Watch watchOf(const QSqlDatabase& database);

    // Marks a call into the engine on a watched connection for as long as it
    // lives; marks nothing on a connection nobody watches.
    class Call {
    public:
        explicit Call(const QSqlDatabase& database) : Call(watchOf(database)) {}
        explicit Call(Watch watch);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        std::shared_ptr<State> state_;
    };

private:
    std::shared_ptr<State> state_;
};

// The sockets the process has open now (none where the system does not list
// them).
QList<int> openSockets();
// The one socket in `now` that is not in `before`; -1 when there is none or
// more than one.
int newSocket(const QList<int>& before, const QList<int>& now);

// The server's number of an open attachment (as CURRENT_CONNECTION gives it),
// read from the engine without a statement; 0 when the engine does not say.
qint64 attachmentId(unsigned attachment);

} // namespace kvbzu
