#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kvbzu {

// A statement with "?" placeholders and the values bound to them, in order.
struct BoundStatement {
    QString sql;
    QList<QVariant> values;
};

// "INSERT INTO table (f1, f2) VALUES (?, ?)", followed by
// " RETURNING k1, k2" when `returning` names fields, so the row's key as the
// database gave it comes back.
BoundStatement insertStatement(const QString& table, const QStringList& fields, const QList<QVariant>& values,
                               const QStringList& returning);

// "UPDATE table SET f1 = ? WHERE k1 = ? AND k2 IS NULL": a null key value is
// matched with IS NULL, as "= NULL" matches nothing.
BoundStatement updateStatement(const QString& table, const QStringList& fields, const QList<QVariant>& values,
                               const QStringList& keyFields, const QList<QVariant>& keyValues);

// "DELETE FROM table WHERE k1 = ?".
BoundStatement deleteStatement(const QString& table, const QStringList& keyFields, const QList<QVariant>& keyValues);

} // namespace kvbzu
