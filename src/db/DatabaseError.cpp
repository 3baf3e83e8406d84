#include "db/DatabaseError.h"
#include "db/DatabaseDiagnosis.h"
#include "db/QueryError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

namespace kvbzu {

namespace {

// Texts of the engine and its client library for an attachment that is gone.
const QStringList kConnectionLostMarkers = {
    QStringLiteral("connection shutdown"),
    QStringLiteral("connection lost"),
    QStringLiteral("Error reading data from the connection"),
    QStringLiteral("Error writing data to the connection"),
    QStringLiteral("Unable to complete network request"),
    QStringLiteral("database shutdown"),
};

const QString kConnectionClosed = QStringLiteral("connection lost: the connection to the database is no longer open");

} // namespace

DatabaseError queryError(const QSqlQuery& query)
{
    const QString text = query.lastError().text().trimmed();
    if (!text.isEmpty())
        return DatabaseError(text);
    const QSqlDriver* driver = query.driver();
    if (!driver || !driver->isOpen() || driver->isOpenError())
        return DatabaseError(kConnectionClosed);
    return DatabaseError(QStringLiteral("statement refused without a message"));
}

bool DatabaseError::connectionLost() const
{
    for (const QString& marker : kConnectionLostMarkers) {
        if (message().contains(marker, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString DatabaseError::explained() const
{
    const QString cause = engineCauseExplained(message());
    const QString what = connectionLost()
        ? QStringLiteral("A conexão com o banco de dados foi perdida (servidor parado, rede interrompida ou conexão "
                         "encerrada). Verifique o servidor e a rede e tente novamente.")
        : !cause.isEmpty() ? cause : QStringLiteral("O banco de dados recusou a leitura dos dados.");
    return what + QStringLiteral("\n\nDetalhe do banco de dados: ") + message().trimmed();
}

bool fetchRow(QSqlQuery& query)
{
    if (query.next())
        return true;
    if (query.lastError().isValid())
        throw queryError(query);
    return false;
}

} // namespace kvbzu
