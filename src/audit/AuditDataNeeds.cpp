/*
 * Reports which declared tables and columns a database lacks by asking its Firebird system tables,
 * and caches each table's answer for the life of the object. missing walks the needs in order and
 * collects one reason per absent table or column, joined with "; ", so a complete set gives an
 * empty string. columns performs the lookup and remembers negative answers too, so a missing table
 * is queried only once.
 */
#include "audit/AuditDataNeeds.h"

#include "audit/AuditScope.h"

#include <QVariant>

namespace kvbzu {

QString AuditDataNeeds::missing(AuditScope& scope, const QList<AuditDataNeed>& needs)
{
    QStringList reasons;
    for (const AuditDataNeed& need : needs) {
        const std::optional<QSet<QString>>& present = columns(scope, need.table);
        if (!present) {
            reasons << QStringLiteral("a tabela %1 não existe").arg(need.table);
            continue;
        }
        for (const QString& column : need.columns)
            if (!present->contains(column))
                reasons << QStringLiteral("a coluna %1.%2 não existe").arg(need.table, column);
    }
    return reasons.join(QStringLiteral("; "));
}

const std::optional<QSet<QString>>& AuditDataNeeds::columns(AuditScope& scope, const QString& table)
{
    if (const auto found = known_.constFind(table); found != known_.cend())
        return *found;
    std::optional<QSet<QString>> present;
    // One query covers both relation fields (tables and views) and procedure output parameters
    // (type 1), with the same name bound to both halves.
    Rows q = scope.select(QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                                              "WHERE RDB$RELATION_NAME = ? "
                                              "UNION ALL "
                                              "SELECT RDB$PARAMETER_NAME FROM RDB$PROCEDURE_PARAMETERS "
                                              "WHERE RDB$PROCEDURE_NAME = ? AND RDB$PARAMETER_TYPE = 1"),
                               {table, table});
    while (scope.next(q)) {
        // The optional stays empty until a row arrives, so a name with no fields and no outputs
        // counts as not existing.
        if (!present)
            present.emplace();
        // Firebird pads system names with blanks to the column width, so they are trimmed before
        // comparison with the declared names.
        present->insert(q.value(0).toString().trimmed());
    }
    return *known_.insert(table, present);
}

} // namespace kvbzu
