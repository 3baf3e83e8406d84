#pragma once

#include "audit/AuditCheck.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace kvbzu {

class AuditScope;

// Which tables, views, procedures and columns the database has, asked of
// its system tables once per table.
class AuditDataNeeds {
public:
    // Why a check cannot run on this database ("a tabela CONDIA não
    // existe", "a coluna ORDCAI.DTCONCILIA não existe"); empty when all it
    // reads is there. Raises DatabaseError.
    QString missing(AuditScope& scope, const QList<AuditDataNeed>& needs);

private:
    // The columns of a table or view, or of a procedure's outputs; nothing
    // when it does not exist.
    const std::optional<QSet<QString>>& columns(AuditScope& scope, const QString& table);

    QHash<QString, std::optional<QSet<QString>>> known_;
};

} // namespace kvbzu
