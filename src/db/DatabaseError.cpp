#include "db/DatabaseError.h"
#include "db/DatabaseDiagnosis.h"

#include <QStringList>

namespace kvbzu {

namespace {

// Texts of the engine and its client library for an attachment that is gone:
// the server or the database shut down, the attachment ended by an
// administrator, the network failed, the handle of a connection already
// closed. The engine's refusal to reopen a cursor (-502) is its follow-up to a
// cut: every statement closes its cursor before it runs again, and only a
// connection that is gone leaves one open.
const QStringList kConnectionLostMarkers = {
    QStringLiteral("shutdown"),
    QStringLiteral("connection lost"),
    QStringLiteral("Error reading data from the connection"),
    QStringLiteral("Error writing data to the connection"),
    QStringLiteral("Unable to complete network request"),
    QStringLiteral("Failed to establish a connection"),
    QStringLiteral("invalid database handle"),
    QStringLiteral("reopen an open cursor"),
};

bool saysConnectionLost(const QString& text)
{
    for (const QString& marker : kConnectionLostMarkers) {
        if (text.contains(marker, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString causeText(DatabaseError::Cause cause)
{
    switch (cause) {
    case DatabaseError::Cause::ConnectionLost:
        return QStringLiteral("A conexão com o banco de dados foi perdida (servidor parado, rede interrompida ou conexão "
                              "encerrada). Verifique o servidor e a rede e tente novamente.");
    case DatabaseError::Cause::StatementRefused:
        return QStringLiteral("O banco de dados recusou a consulta: a estrutura do banco de dados desta instalação "
                              "(tabelas, colunas ou procedimentos) não é a que o programa espera. Verifique se o banco "
                              "de dados foi atualizado para esta versão do programa.");
    case DatabaseError::Cause::ReadFailed: break;
    }
    return QStringLiteral("O banco de dados recusou a leitura dos dados.");
}

} // namespace

DatabaseError::DatabaseError(const QString& engineText)
    : DatabaseError(engineText, saysConnectionLost(engineText) ? Cause::ConnectionLost : Cause::ReadFailed)
{
}

DatabaseError::DatabaseError(const QString& engineText, Cause cause) : Error(engineText), cause_(cause)
{
}

DatabaseError DatabaseError::during(const QString& whatFailed) const
{
    DatabaseError error = *this;
    error.whatFailed_ = whatFailed;
    return error;
}

QString DatabaseError::explained() const
{
    // A database held by another program or damaged is told as such.
    QString cause = causeText(cause_);
    if (cause_ != Cause::ConnectionLost) {
        if (const QString diagnosed = engineCauseExplained(message()); !diagnosed.isEmpty())
            cause = diagnosed;
    }
    QString text;
    if (!whatFailed_.isEmpty())
        text = whatFailed_ + QStringLiteral("\n\n");
    return text + cause + QStringLiteral("\n\nDetalhe do banco de dados: ") + message().trimmed();
}

QString userMessage(const Error& error)
{
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
        return database->explained();
    return error.message();
}

} // namespace kvbzu
