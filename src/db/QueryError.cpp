#include "db/QueryError.h"

#include <QSqlDriver>
#include <QSqlError>

namespace kvbzu {

namespace {

// The detail of a statement refused on a connection that is no longer open,
// which gets no text of the engine's.
const QString kConnectionClosed = QStringLiteral("a conexão com o banco de dados não está mais aberta");

} // namespace

DatabaseError queryError(const QSqlQuery& query, QueryStage stage)
{
    const QString text = query.lastError().text().trimmed();
    const QSqlDriver* driver = query.driver();
    if (text.isEmpty() && (!driver || !driver->isOpen() || driver->isOpenError()))
        return DatabaseError(kConnectionClosed, DatabaseError::Cause::ConnectionLost);
    const QString detail = text.isEmpty() ? QStringLiteral("(o banco de dados não informou o motivo)") : text;
    if (DatabaseError byText(detail); byText.connectionLost())
        return byText;
    if (stage == QueryStage::Prepare)
        return DatabaseError(detail, DatabaseError::Cause::StatementRefused);
    return DatabaseError(detail, DatabaseError::Cause::ReadFailed);
}

} // namespace kvbzu
