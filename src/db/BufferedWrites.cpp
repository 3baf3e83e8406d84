#include "db/BufferedWrites.h"

#include <ibase.h>

#include <QByteArray>
#include <QSqlQuery>
#include <QVariant>

namespace kvbzu {

namespace {

// Where the client library attaches for the connection: the file, or
// host[/port]:file for a server.
QByteArray attachLocation(const QSqlDatabase& db)
{
    QString location = db.databaseName();
    if (!db.hostName().isEmpty())
        location = db.hostName() + (db.port() > 0 ? u'/' + QString::number(db.port()) : QString()) + u':' + location;
    return location.toUtf8();
}

// Sets the database's write mode through an attachment of its own; the mode
// is kept in the database header, so every attachment follows it at once.
bool setForcedWrites(const QSqlDatabase& db, bool forced)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), db.userName().toUtf8());
    add(char(isc_dpb_password), db.password().toUtf8());
    add(char(isc_dpb_force_write), QByteArray(1, forced ? 1 : 0));
    const QByteArray location = attachLocation(db);
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    if (isc_attach_database(status, 0, location.constData(), &handle, static_cast<short>(dpb.size()), dpb.constData()))
        return false;
    isc_detach_database(status, &handle);
    return true;
}

} // namespace

BufferedWrites::BufferedWrites(const QSqlDatabase& db) : db_(db)
{
    QSqlQuery query(db_);
    restore_ = query.exec(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")) && query.next()
        && query.value(0).toInt() == 1 && setForcedWrites(db_, false);
}

BufferedWrites::~BufferedWrites()
{
    if (restore_)
        setForcedWrites(db_, true);
}

} // namespace kvbzu
