#include "db/Rows.h"

#include "db/QueryError.h"
#include "db/StatementTrace.h"

#include <QSqlError>

namespace kvbzu {

namespace {

// The text of the error a trivial statement gets on `database`: empty when
// the connection still answers.
QString connectionProblem(const QSqlDatabase& database)
{
    const ConnectionWatchdog::Call call(database);
    QSqlQuery probe(database);
    if (probe.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && probe.next())
        return QString();
    const QString text = probe.lastError().text().trimmed();
    return text.isEmpty() ? QStringLiteral("o banco de dados não responde") : text;
}

} // namespace

Rows::Rows(const QSqlDatabase& database, const QString& sql, StatementTrace* trace)
    : database_(database), watch_(ConnectionWatchdog::watchOf(database)), query_(database), sql_(sql),
      trace_(trace)
{
    query_.setNumericalPrecisionPolicy(QSql::HighPrecision);
    query_.setForwardOnly(true);
    const ConnectionWatchdog::Call call(watch_);
    if (!query_.prepare(sql))
        throw failure(QueryStage::Prepare);
}

Rows::~Rows()
{
    const ConnectionWatchdog::Call call(watch_);
    const QSqlQuery ending = std::move(query_);
}

Rows& Rows::run(const QVariantList& values)
{
    const ConnectionWatchdog::Call call(watch_);
    // Closes the cursor of an earlier run before the statement runs again.
    query_.finish();
    for (int i = 0; i < values.size(); ++i)
        query_.bindValue(i, values.at(i));
    if (!query_.exec())
        throw failure(QueryStage::Run);
    if (trace_)
        trace_->executed(sql_, values);
    return *this;
}

bool Rows::next()
{
    const ConnectionWatchdog::Call call(watch_);
    if (query_.next())
        return true;
    if (query_.lastError().isValid())
        throw failure(QueryStage::Read);
    return false;
}

std::optional<QVariant> Rows::firstValue(const QVariantList& values)
{
    run(values);
    std::optional<QVariant> value;
    if (next())
        value = query_.value(0);
    const ConnectionWatchdog::Call call(watch_);
    query_.finish();
    return value;
}

DatabaseError Rows::failure(QueryStage stage) const
{
    const DatabaseError error = queryError(query_, stage);
    if (error.connectionLost())
        return error;
    // A cut shows up in the statement it cut as the engine's follow-ups (a
    // cursor left open, a request still counted as running): when a trivial
    // statement fails as well, the connection is gone, and the user reads
    // that it was lost, with the cut's own text as the detail.
    if (const QString problem = connectionProblem(database_); !problem.isEmpty())
        return DatabaseError(problem, DatabaseError::Cause::ConnectionLost);
    return error;
}

} // namespace kvbzu
