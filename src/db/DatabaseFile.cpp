/*
 * Creates, reconfigures and drops Firebird database files through the engine's C API.
 * createDatabaseFile runs CREATE DATABASE, detaches, then calls setForcedWrites to turn forced
 * writes off. setForcedWrites and dropDatabaseFile attach with a parameter block from
 * attachParameters. Any failure throws Error carrying the engine's text from statusText.
 */
#include "db/DatabaseFile.h"

#include "util/Error.h"
#include "util/funcoes.h"

#include <ibase.h>

#include <QByteArray>

#include <optional>

namespace kvbzu {

namespace {

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* vector = status;
    // Each fb_interpret call advances the vector to the next message; the messages are joined with
    // single spaces, and an empty status gives empty text.
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

// Builds the block as one version byte followed by entries of tag, one length byte and the value;
// for user "ab" that entry is tag, 2, 'a', 'b'. With no forcedWrites the tag is left out, so the
// attach keeps the database's current mode.
QByteArray attachParameters(const DatabaseCredentials& user, std::optional<bool> forcedWrites = std::nullopt)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), user.user.toUtf8());
    add(char(isc_dpb_password), user.password.toUtf8());
    if (forcedWrites)
        add(char(isc_dpb_force_write), QByteArray(1, *forcedWrites ? 1 : 0));
    return dpb;
}

} // namespace

void createDatabaseFile(const QString& location, const DatabaseCredentials& owner)
{
    const QByteArray sql = (QStringLiteral("CREATE DATABASE ") + QuotedSql(location) + QStringLiteral(" USER ")
                            + QuotedSql(owner.user) + QStringLiteral(" PASSWORD ") + QuotedSql(owner.password)
                            + QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252"))
                               .toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // With both handles zero, CREATE DATABASE through execute_immediate creates the file and
    // leaves db attached to it.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr))
        throw Error(QStringLiteral("Não foi possível criar a base de dados %1: %2").arg(location, statusText(status)));
    // Detaching first is required because setForcedWrites opens its own attachment to change the
    // mode.
    isc_detach_database(status, &db);
    setForcedWrites(location, owner, false);
}

void setForcedWrites(const QString& location, const DatabaseCredentials& owner, bool forced)
{
    const QByteArray path = location.toUtf8();
    // The mode change happens as a side effect of attaching with the force-write tag, so the
    // attachment is closed straight away.
    const QByteArray dpb = attachParameters(owner, forced);
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, path.constData(), &db, static_cast<short>(dpb.size()), dpb.constData()))
        throw Error(QStringLiteral("Não foi possível ajustar a gravação da base de dados %1: %2")
                        .arg(location, statusText(status)));
    isc_detach_database(status, &db);
}

void dropDatabaseFile(const QString& location, const DatabaseCredentials& owner)
{
    const QByteArray path = location.toUtf8();
    const QByteArray dpb = attachParameters(owner);
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    // Short-circuits: the drop runs only after a successful attach, and whichever step fails
    // leaves its text in status.
    if (isc_attach_database(status, 0, path.constData(), &db, static_cast<short>(dpb.size()), dpb.constData())
        || isc_drop_database(status, &db)) {
        throw Error(QStringLiteral("Não foi possível remover a base de dados %1: %2").arg(location, statusText(status)));
    }
}

} // namespace kvbzu
