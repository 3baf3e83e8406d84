#pragma once

#include "db/DatabaseError.h"

#include <QSqlQuery>

namespace kvbzu {

// The error of a statement that failed. A statement refused because the
// connection is no longer open carries no text of the engine's; it is told
// as a lost connection.
DatabaseError queryError(const QSqlQuery& query);

} // namespace kvbzu
