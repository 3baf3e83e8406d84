#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <type_traits>
#include <vector>

namespace kvbzu {

// Inserts the rows of one table through a prepared statement with bound
// values. Rows are kept column by column and written in batches, each batch
// in a transaction of its own, so a table of any size costs little memory and
// few commits. Raises kvbzu::Error naming the table when a batch is refused.
class DemoTableWriter {
public:
    DemoTableWriter(QSqlDatabase db, QString table, QStringList columns);

    // One row, its values in the order of the columns.
    template <typename... Values>
    void add(const Values&... values)
    {
        static_assert(sizeof...(Values) > 0);
        static_assert((!std::is_pointer_v<std::decay_t<Values>> && ...), "texts are given as QString");
        addRow({QVariant::fromValue(values)...});
    }
    void addRow(const QVariantList& row);

    // Writes the rows kept so far.
    void flush();

    const QString& table() const { return table_; }
    qint64 rowCount() const { return written_ + pending_; }

private:
    QSqlDatabase db_;
    QString table_;
    QStringList columns_;
    std::vector<QVariantList> values_;
    int pending_ = 0;
    qint64 written_ = 0;
};

} // namespace kvbzu
