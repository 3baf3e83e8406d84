/*
 * Records each statement the data module executes, with its bound values and in order, and replays
 * them against a Tdm, reading every row. Replay can also sum the elapsed nanoseconds per statement
 * text. executed is the trace callback. replay keeps one prepared query per distinct text that has
 * bound values and rebinds it on each use.
 */
#include "RecordedStatements.h"

#include "db/Tdm.h"
#include "util/Error.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kvbzu {

namespace {

qint64 readAllRows(QSqlQuery& query)
{
    qint64 rows = 0;
    const int columns = query.record().count();
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            (void)query.value(i);
        ++rows;
    }
    return rows;
}

} // namespace

void RecordedStatements::executed(const QString& sql, const QVariantList& boundValues)
{
    statements_.push_back({sql, boundValues});
}

qint64 RecordedStatements::replay(Tdm& dm, QHash<QString, qint64>* nanosecondsByText) const
{
    // Read as the export reads: the data module's queries, forward only.
    const auto forwardQuery = [&dm] {
        QSqlQuery query = dm.query();
        query.setForwardOnly(true);
        return query;
    };
    QHash<QString, QSqlQuery> prepared;
    qint64 rows = 0;
    QElapsedTimer timer;
    // Adds the time since this statement started, row reading included. Repeated uses of a text
    // accumulate in one entry.
    const auto account = [&](const QString& sql) {
        if (nanosecondsByText)
            (*nanosecondsByText)[sql] += timer.nsecsElapsed();
    };
    for (const Statement& statement : statements_) {
        timer.start();
        // Statements without bound values are executed directly each time and not kept.
        if (statement.boundValues.isEmpty()) {
            QSqlQuery query = forwardQuery();
            if (!query.exec(statement.sql))
                throw Error(query.lastError().text());
            rows += readAllRows(query);
            account(statement.sql);
            continue;
        }
        auto it = prepared.find(statement.sql);
        if (it == prepared.end()) {
            QSqlQuery query = forwardQuery();
            if (!query.prepare(statement.sql))
                throw Error(query.lastError().text());
            // The prepared query is stored under its text and reused with new bindings on later
            // uses.
            it = prepared.insert(statement.sql, query);
        }
        for (qsizetype i = 0; i < statement.boundValues.size(); ++i)
            it->bindValue(static_cast<int>(i), statement.boundValues.at(i));
        if (!it->exec())
            throw Error(it->lastError().text());
        rows += readAllRows(*it);
        account(statement.sql);
    }
    return rows;
}

} // namespace kvbzu
