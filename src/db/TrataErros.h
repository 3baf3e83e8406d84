#pragma once

#include "util/MessageService.h"

#include <QString>

#include <functional>
#include <vector>

class QSqlDatabase;

namespace kvbzu {

// The maintenance-lock columns of the client record.
struct DatabaseLock {
    QString flag;     // BLOQBANCO: "S" when the database is locked for maintenance
    QString userName; // BLOQNOME
    QString message;  // BLOQMSG
};

// Reads the maintenance lock; raises an exception when it cannot.
using LockLookup = std::function<DatabaseLock()>;

// The lock as the client record of an open connection holds it; raises
// kvbzu::Error when the statement fails.
DatabaseLock readDatabaseLock(QSqlDatabase& connection);

// What a database error text means for the user: the message boxes, in order,
// and whether the program must end (a deadlock) once the first box is shown.
struct ErrorTranslation {
    std::vector<UserMessage> messages;
    bool terminate = false;
};

// Recognises the markers of a driver or server error text and gives the
// Portuguese messages for it; asks `lookUpLock` who locked the database when
// the text reports a maintenance lock.
ErrorTranslation translateDatabaseError(const QString& errorText, const LockLookup& lookUpLock);

// Shows the messages for a database error text through `messages`, and calls
// `requestTermination` right after the deadlock message. Never raises.
// True when a message was shown, which is always the case.
bool TrataErro(const QString& errorText, MessageService& messages, const LockLookup& lookUpLock,
               const std::function<void()>& requestTermination);

} // namespace kvbzu
