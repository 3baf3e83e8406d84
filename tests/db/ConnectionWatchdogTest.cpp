// A server that ends the program's attachment and leaves its connection open
// without ever answering again: the call waiting on it must end with the lost
// connection, not wait forever. The server's silence is played by a relay
// between the program and the server that stops passing the connections it
// holds when told to freeze.

#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

using namespace kvbzu;

namespace {

// Relays connections from a loopback port of its own to the database server,
// in a process of its own (the program's sockets stay its own).
// freeze() stops relaying the connections open at that moment (their data is
// left unread, as a silent server leaves it); later connections are relayed.
// A frozen connection is closed after `frozenAtMost`, so that a test whose
// program would wait forever ends, late.
class FreezingRelay {
public:
    explicit FreezingRelay(std::chrono::seconds frozenAtMost) : frozenAtMost_(frozenAtMost)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        int freezeOrder[2];
        if (::pipe(freezeOrder) != 0)
            return;
        relay_ = ::fork();
        if (relay_ == 0) {
            ::close(freezeOrder[1]);
            freezeOrder_ = freezeOrder[0];
            relay();
            ::_exit(0);
        }
        ::close(freezeOrder[0]);
        ::close(listener_);
        freezeOrder_ = freezeOrder[1];
    }
    ~FreezingRelay()
    {
        ::kill(relay_, SIGKILL);
        ::waitpid(relay_, nullptr, 0);
        ::close(freezeOrder_);
    }

    int port() const { return port_; }
    void freeze() { (void)::write(freezeOrder_, "f", 1); }

private:
    struct Pair {
        int client;
        int server;
        std::optional<std::chrono::steady_clock::time_point> frozenSince;
    };

    static int connectToServer()
    {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(3050);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return server;
    }

    // Passes what one side sent to the other; false when the side closed.
    static bool pass(int from, int to)
    {
        char buffer[16384];
        const ssize_t received = ::recv(from, buffer, sizeof buffer, 0);
        if (received <= 0)
            return false;
        for (ssize_t sent = 0; sent < received;) {
            const ssize_t n = ::send(to, buffer + sent, size_t(received - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    void relay()
    {
        for (;;) {
            std::vector<pollfd> watched{{listener_, POLLIN, 0}, {freezeOrder_, POLLIN, 0}};
            for (Pair& pair : pairs_) {
                if (pair.frozenSince && std::chrono::steady_clock::now() - *pair.frozenSince > frozenAtMost_)
                    ::shutdown(pair.client, SHUT_RDWR);
                if (!pair.frozenSince) {
                    watched.push_back({pair.client, POLLIN, 0});
                    watched.push_back({pair.server, POLLIN, 0});
                }
            }
            if (::poll(watched.data(), watched.size(), 100) <= 0)
                continue;
            if (watched[0].revents & POLLIN)
                pairs_.push_back({::accept(listener_, nullptr, nullptr), connectToServer(), std::nullopt});
            if (watched[1].revents & POLLIN) {
                char order;
                if (::read(freezeOrder_, &order, 1) <= 0)
                    return;
                for (Pair& pair : pairs_)
                    pair.frozenSince = std::chrono::steady_clock::now();
            }
            for (std::size_t i = 2; i < watched.size(); ++i) {
                if (!(watched[i].revents & (POLLIN | POLLHUP)))
                    continue;
                for (Pair& pair : pairs_) {
                    if (pair.frozenSince)
                        continue;
                    const bool fromClient = watched[i].fd == pair.client;
                    if (!fromClient && watched[i].fd != pair.server)
                        continue;
                    if (!pass(watched[i].fd, fromClient ? pair.server : pair.client)) {
                        ::shutdown(pair.client, SHUT_RDWR);
                        ::shutdown(pair.server, SHUT_RDWR);
                    }
                }
            }
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::chrono::seconds frozenAtMost_;
    pid_t relay_ = -1;
    int freezeOrder_ = -1; // the pipe on which the relay is told to freeze
    std::vector<Pair> pairs_;
};

// A server-mode installation that reaches the server through `relay`, with
// two seconds of patience for a call.
class RelayedInstallation {
public:
    RelayedInstallation() : fixture(QStringLiteral("2012"), test::TestDatabase::Mode::Server)
    {
        IniFile ini = fixture.installation().voraIni();
        ini.writeString(QStringLiteral("VORA"), QStringLiteral("Servidor"),
                        QStringLiteral("127.0.0.1/%1").arg(relay.port()));
        ini.writeString(QStringLiteral("KVBZU"), QStringLiteral("ESPERA_CONEXAO"), QStringLiteral("2"));
    }
    // Freezes the relay and ends the attachment of `dm` on the server.
    void cutSilently(Tdm& dm)
    {
        const qint64 attachment =
            dm.prepare(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).firstValue()->toLongLong();
        relay.freeze();
        fixture.sql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(attachment));
    }

    test::TestDatabase fixture;
    FreezingRelay relay{std::chrono::seconds(40)};
};

TEST(ConnectionWatchdogTest, ACallTheServerLeftUnansweredEndsAsTheLostConnection)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    RelayedInstallation installation;
    test::RecordingMessageService messages;
    Tdm dm(installation.fixture.installation(), messages, [] {});
    Rows rows = dm.read(QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT I + 1 "
                                       "FROM N WHERE I < 200000) SELECT I FROM N"));
    ASSERT_TRUE(rows.next());
    installation.cutSilently(dm);

    const auto start = std::chrono::steady_clock::now();
    try {
        while (rows.next()) {
        }
        ADD_FAILURE() << "the rows were read to their end on a frozen connection";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.message().toStdString();
    }
    // Two seconds of patience, then one check on an attachment of the
    // watchdog's own; the relay would have let go after forty.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // The connection closed on the client's side refuses what comes next as
    // the lost connection too, and ends with the program.
    try {
        dm.read(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        ADD_FAILURE() << "a statement ran on the closed connection";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.message().toStdString();
    }
}

TEST(ConnectionWatchdogTest, ADetachTheServerLeftUnansweredEnds)
{
    if (!test::TestDatabase::serverTestsEnabled())
        GTEST_SKIP() << "server-mode tests run from scripts/test.sh, which starts the server";
    RelayedInstallation installation;
    test::RecordingMessageService messages;
    auto dm = std::make_unique<Tdm>(installation.fixture.installation(), messages, [] {});
    installation.cutSilently(*dm);

    const auto start = std::chrono::steady_clock::now();
    dm.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

} // namespace
