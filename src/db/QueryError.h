#pragma once

#include "db/DatabaseError.h"

#include <QSqlQuery>

namespace kvbzu {

// The step of a statement that failed.
enum class QueryStage {
    Prepare, // the database checked the statement against its tables
    Run,     // the statement ran with its values
    Read,    // a row was fetched
};

// The error of a statement that failed at `stage`, with the engine's text. A
// statement refused because the connection is no longer open carries no text
// of the engine's; it is told as a lost connection.
DatabaseError queryError(const QSqlQuery& query, QueryStage stage);

} // namespace kvbzu
