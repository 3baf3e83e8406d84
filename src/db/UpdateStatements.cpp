/*
 * Builds parameterised INSERT, UPDATE and DELETE statements for one table, each with its SQL text
 * and the values to bind in placeholder order. UPDATE and DELETE share appendKeyCondition, which
 * adds the WHERE clause after any SET values.
 */
#include "db/UpdateStatements.h"

namespace kvbzu {

namespace {

// Appends the key condition and its bound values to `statement`.
void appendKeyCondition(BoundStatement& statement, const QStringList& keyFields, const QList<QVariant>& keyValues)
{
    // keyValues must hold at least one entry per key field; the two are paired by position.
    // Example: key fields ID and SUB with values 7 and null give " WHERE ID = ? AND SUB IS NULL"
    // and bind only 7.
    QStringList terms;
    for (qsizetype i = 0; i < keyFields.size(); ++i) {
        if (keyValues.at(i).isNull()) {
            terms << keyFields.at(i) + QStringLiteral(" IS NULL");
        } else {
            terms << keyFields.at(i) + QStringLiteral(" = ?");
            // Key values are appended after the SET values, which matches the order of the
            // placeholders in the text.
            statement.values << keyValues.at(i);
        }
    }
    statement.sql += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

} // namespace

BoundStatement insertStatement(const QString& table, const QStringList& fields, const QList<QVariant>& values,
                               const QStringList& returning)
{
    // One placeholder is made per field, and `values` is bound as given, so it must match `fields`
    // in count and order.
    QStringList placeholders;
    for (qsizetype i = 0; i < fields.size(); ++i)
        placeholders << QStringLiteral("?");
    BoundStatement statement{
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, fields.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        values};
    if (!returning.isEmpty())
        statement.sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
    return statement;
}

BoundStatement updateStatement(const QString& table, const QStringList& fields, const QList<QVariant>& values,
                               const QStringList& keyFields, const QList<QVariant>& keyValues)
{
    QStringList assignments;
    for (const QString& field : fields)
        assignments << field + QStringLiteral(" = ?");
    BoundStatement statement{QStringLiteral("UPDATE %1 SET %2").arg(table, assignments.join(QStringLiteral(", "))),
                             values};
    appendKeyCondition(statement, keyFields, keyValues);
    return statement;
}

BoundStatement deleteStatement(const QString& table, const QStringList& keyFields, const QList<QVariant>& keyValues)
{
    // A delete binds no values of its own; only the key values are appended.
    BoundStatement statement{QStringLiteral("DELETE FROM %1").arg(table), {}};
    appendKeyCondition(statement, keyFields, keyValues);
    return statement;
}

} // namespace kvbzu
