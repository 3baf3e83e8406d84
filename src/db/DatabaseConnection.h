#pragma once

#include "util/MessageService.h"
#include "config/Installation.h"
#include "db/ConnectionWatchdog.h"
#include "db/DatabaseCredentials.h"
#include "db/TrataErros.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace kvbzu {

// The one connection of the program to the accounting database of the
// fiscal year named in Vora.ini. It connects on first use; before every
// connect it reads the year from Vora.ini and checks with a trial connection
// that the year's database is there, and when it is not, tells the user why
// (which file, what is wrong with it) and asks the program to end. The trial
// is given up when the engine does not answer within ESPERA_CONEXAO seconds
// (section "KVBZU" of Vora.ini, 30 by default). A local installation opens the file with the
// embedded engine; server mode opens host:path on the database server.
// Texts are exchanged in UTF-8 and stored by the server in the database's
// WIN1252 character set; transactions are read committed and wait on locks.
// In server mode a call that waits ESPERA_CONEXAO seconds makes the
// connection's watchdog ask the server whether the attachment is still
// there: one the server ended without answering is closed on the client's
// side, so that the call ends with the lost connection instead of waiting
// forever.
// True once an attach was given up because the engine did not answer: its
// thread may still be waiting inside the engine, so the process should end
// at once (std::_Exit) rather than through the engine's own shutdown.
bool attachAbandoned();

class DatabaseConnection {
public:
    DatabaseConnection(Installation installation, MessageService& messages,
                       std::function<void()> requestTermination,
                       DatabaseCredentials credentials = DatabaseCredentials::fromEnvironment());
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // The open connection; connects first when closed. Raises kvbzu::Error
    // with the driver's text when the connect fails.
    QSqlDatabase database();
    bool isOpen() const;
    void close();

    // Called at the start of every connect, after the year was read
    // (the data module sets its fiscal year from it).
    void setBeforeConnect(std::function<void(const QString& year)> handler) { beforeConnect_ = std::move(handler); }

    // "Ano" of Vora.ini, as read by the last connect.
    const QString& ANO() const { return ano_; }
    // Where the connection goes: RetornaCaminho("B") + "VORA" + year + ".FDB",
    // with the year Vora.ini holds now.
    QString location() const;

    // True when a trial connection to RetornaCaminho(key with its first "D"
    // turned into "B") + fileName opens.
    bool TestaConexao(const QString& fileName, const QString& folderKey) const;

    // Who locked the database for maintenance, read on a connection of its own.
    LockLookup lockLookup() const;

    // Explicit transaction (the save pattern); outside one every statement
    // commits on its own.
    bool inTransaction() const { return inTransaction_; }
    void beginTransaction();
    void commit();
    void rollback();

    const Installation& installation() const { return installation_; }
    MessageService& messages() const { return messages_; }
    void requestTermination() const;

    // Stops the work on this connection, from any thread: the statement
    // running now ends with the engine's "operation was cancelled" (the
    // engine's own cancel of the attachment), and every later use of the
    // connection raises OperationCancelled. For good: a connection cancelled
    // once is the connection of work that is over.
    void cancel();
    bool cancelled() const { return cancelled_.load(); }
    // Called on the connection's thread each time a statement is about to be
    // given the connection (progress of long work); none by default.
    void setStatementStarted(std::function<void()> handler) { statementStarted_ = std::move(handler); }

private:
    struct TrialOutcome {
        enum Kind { Opened, Refused, NoAnswer } kind;
        QString error; // the engine's text when refused
    };
    // A trial attach to the location, given up when the engine does not
    // answer within the installation's attach timeout.
    TrialOutcome tryAttach(const QString& location) const;
    QSqlDatabase openTrial(const QString& location, const QString& connectionName) const;

    Installation installation_;
    MessageService& messages_;
    std::function<void()> requestTermination_;
    std::function<void(const QString&)> beforeConnect_;
    DatabaseCredentials credentials_;
    QString connectionName_;
    QString ano_;
    bool inTransaction_ = false;
    std::function<void()> statementStarted_;
    std::atomic<bool> cancelled_{false};
    // The engine's handle of the open attachment (0 while closed), kept for
    // the cancel, which may come from another thread.
    std::atomic<unsigned> attachment_{0};
    // Watches the calls of a server-mode attachment while it is open.
    std::unique_ptr<ConnectionWatchdog> watchdog_;
};

} // namespace kvbzu
