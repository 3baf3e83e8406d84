#pragma once

#include "db/ConnectionWatchdog.h"
#include "db/DatabaseError.h"
#include "db/QueryError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace kvbzu {

class StatementTrace;

// The one way the program reads rows from the database: a statement
// prepared once on a connection, run with values bound to its "?" marks in
// order, and read forward row by row.
//
// Every step is checked. A statement the database refuses, a run that fails
// and a row that cannot be read raise DatabaseError, so that a failure is
// never taken for "no rows". Every call into the engine is marked for the
// connection's watchdog (see ConnectionWatchdog). Numeric values come as the
// driver gives them exactly (QSql::HighPrecision: amounts as decimal text),
// never through double. Every run is told to the statement trace, when there
// is one.
//
// A look-up made once per row of another statement keeps its Rows and runs
// it again with the new values; the rows of the earlier run are dropped.
//
//     Rows q = dm.read(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entity});
//     while (q.next())
//         names << q.value(0).toString();
class Rows {
public:
    // Prepares `sql`; raises DatabaseError when the database refuses it (a
    // table or column this database lacks, a syntax error). Nothing runs yet.
    Rows(const QSqlDatabase& database, const QString& sql, StatementTrace* trace = nullptr);
    // Ends the statement (and the transaction of its own it ran in).
    ~Rows();
    Rows(Rows&&) noexcept = default;
    Rows& operator=(Rows&&) noexcept = default;

    // Runs the statement with `values` bound in order; raises DatabaseError
    // when the run fails. Returns this object, before its first row.
    Rows& run(const QVariantList& values = {});
    // Moves to the next row: true on a row, false after the last one.
    // Raises DatabaseError when the row cannot be read.
    bool next();
    // Runs with `values` and gives the first column of the first row, or
    // nothing when the statement finds no row.
    std::optional<QVariant> firstValue(const QVariantList& values = {});

    // A value of the current row, by position or by column name.
    QVariant value(int column) const { return query_.value(column); }
    QVariant value(const QString& column) const { return query_.value(column); }
    // The columns of the statement's rows (names and types).
    QSqlRecord record() const { return query_.record(); }
    // The rows a changing statement (INSERT, UPDATE, DELETE) touched.
    int rowsAffected() const { return query_.numRowsAffected(); }
    const QString& statement() const { return sql_; }

private:
    DatabaseError failure(QueryStage stage) const;

    QSqlDatabase database_;
    ConnectionWatchdog::Watch watch_;
    QSqlQuery query_;
    QString sql_;
    StatementTrace* trace_;
};

} // namespace kvbzu
