/*
 * Collects the rows of one table as one value list per column, then writes them through one
 * prepared INSERT whose placeholders are bound to those lists and run by execBatch inside a
 * transaction of its own. addRow checks each row's width and flushes every kBatchRows rows; flush
 * must be called once more at the end for the remainder.
 */
#include "demo/DemoTableWriter.h"

#include "util/Error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kvbzu {

namespace {
constexpr int kBatchRows = 4000;
} // namespace

DemoTableWriter::DemoTableWriter(QSqlDatabase db, QString table, QStringList columns)
    : db_(std::move(db)), table_(std::move(table)), columns_(std::move(columns)), values_(columns_.size())
{
}

void DemoTableWriter::addRow(const QVariantList& row)
{
    if (row.size() != columns_.size())
        throw Error(QStringLiteral("Linha com %1 valores para as %2 colunas da tabela %3.")
                        .arg(row.size())
                        .arg(columns_.size())
                        .arg(table_));
    for (qsizetype i = 0; i < row.size(); ++i)
        values_[i].append(row.at(i));
    // The 4000th kept row triggers the write, so at most 4000 rows are held at once.
    if (++pending_ >= kBatchRows)
        flush();
}

void DemoTableWriter::flush()
{
    if (pending_ == 0)
        return;
    QStringList marks;
    for (qsizetype i = 0; i < columns_.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table_, columns_.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!db_.transaction())
        throw Error(QStringLiteral("Falha ao gravar a tabela %1: %2").arg(table_, db_.lastError().text()));
    QSqlQuery insert(db_);
    bool ok = insert.prepare(sql);
    if (ok) {
        for (QVariantList& column : values_)
            insert.addBindValue(column);
        ok = insert.execBatch();
    }
    // Both the query's and the connection's errors go into the message; the kept rows and pending_
    // stay as they are, since clearing only follows a successful commit.
    if (!ok || !db_.commit()) {
        const QString text = insert.lastError().text() + u' ' + db_.lastError().text();
        db_.rollback();
        throw Error(QStringLiteral("Falha ao gravar a tabela %1: %2").arg(table_, text.trimmed()));
    }
    for (QVariantList& column : values_)
        column.clear();
    written_ += pending_;
    pending_ = 0;
}

} // namespace kvbzu
