#include "db/Rows.h"

#include "db/QueryError.h"
#include "db/StatementTrace.h"

#include <QSqlError>

namespace kvbzu {

namespace {

// True when the engine refused to open a cursor it still holds open
// (SQLCODE -502). After a cut connection the cursor of the statement that
// was cut can no longer be closed, and this is the next error the engine
// gives for it.
bool cursorLeftOpen(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    return error.nativeErrorCode() == QStringLiteral("-502")
        || error.text().contains(QStringLiteral("reopen an open cursor"), Qt::CaseInsensitive); // engine's own text
}

// The text of the error a trivial statement gets on `database`: empty when
// the connection still answers.
QString connectionProblem(const QSqlDatabase& database)
{
    QSqlQuery probe(database);
    if (probe.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && probe.next())
        return QString();
    const QString text = probe.lastError().text().trimmed();
    return text.isEmpty() ? QStringLiteral("o banco de dados não responde") : text;
}

} // namespace

Rows::Rows(const QSqlDatabase& database, const QString& sql, StatementTrace* trace)
    : database_(database), query_(database), sql_(sql), trace_(trace)
{
    query_.setNumericalPrecisionPolicy(QSql::HighPrecision);
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        throw failure(QueryStage::Prepare);
}

Rows& Rows::run(const QVariantList& values)
{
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
    query_.finish();
    return value;
}

DatabaseError Rows::failure(QueryStage stage) const
{
    // The engine's complaint about a cursor left open is its follow-up to a
    // lost connection when the connection no longer answers: the user reads
    // that the connection was lost, with the cut's own text as the detail.
    if (cursorLeftOpen(query_)) {
        const QString problem = connectionProblem(database_);
        if (!problem.isEmpty())
            return DatabaseError(problem, DatabaseError::Cause::ConnectionLost);
    }
    return queryError(query_, stage);
}

} // namespace kvbzu
