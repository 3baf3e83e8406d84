#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kvbzu {

// Splits a script written for the engine's interactive tool into single
// statements: ";" ends a statement, "SET TERM x ;" changes the terminator
// (for procedure and trigger bodies), comments and blank text are dropped.
QStringList splitSqlScript(const QString& script);

// Creates the accounting database's tables, views, procedures and the
// program's own tables in an empty database, and grants the program's
// database user what it needs when that user is not the owner.
// Raises kvbzu::Error naming the statement that failed.
void installSchema(QSqlDatabase& db, const QString& programUser);

} // namespace kvbzu
