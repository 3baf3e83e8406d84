#include "db/DatabaseConnection.h"

#include "util/Error.h"

#include <QAtomicInt>
#include <QSqlError>

namespace kvbzu {

namespace {

const QString kDriver = QStringLiteral("QIBASE");
const QString kConnectOptions = QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");

QString uniqueConnectionName(const QString& base)
{
    static QAtomicInt counter;
    return base + QString::number(counter.fetchAndAddRelaxed(1) + 1);
}

// Closes and unregisters a Qt connection once no handle to it is left.
void dropConnection(const QString& name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// "Ano" of Vora.ini as the file holds it now.
QString currentYear(const Installation& installation)
{
    return installation.voraIni().readString(QStringLiteral("VORA"), QStringLiteral("Ano"));
}

// The fiscal year's database file in the year's folder.
QString databaseFileName(const QString& year)
{
    return QStringLiteral("VORA") + year + QStringLiteral(".FDB");
}

} // namespace

DatabaseConnection::DatabaseConnection(Installation installation, MessageService& messages,
                                       std::function<void()> requestTermination, DatabaseCredentials credentials)
    : installation_(std::move(installation)), messages_(messages),
      requestTermination_(std::move(requestTermination)), credentials_(std::move(credentials)),
      connectionName_(uniqueConnectionName(QStringLiteral("FBConnection")))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connectionName_);
    db.setConnectOptions(kConnectOptions);
}

DatabaseConnection::~DatabaseConnection()
{
    dropConnection(connectionName_);
}

QString DatabaseConnection::location() const
{
    return installation_.RetornaCaminho(QStringLiteral("B")) + databaseFileName(currentYear(installation_));
}

QSqlDatabase DatabaseConnection::database()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isOpen())
        return db;

    ano_ = currentYear(installation_);
    if (beforeConnect_)
        beforeConnect_(ano_);
    const QString fileName = databaseFileName(ano_);
    if (!TestaConexao(fileName, QStringLiteral("D"))) {
        messages_.show({QStringLiteral("Erro na Base de Dados"), MessageIcon::Error,
                        QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.")});
        requestTermination();
    }
    db.setDatabaseName(installation_.RetornaCaminho(QStringLiteral("B")) + fileName);
    db.setUserName(credentials_.user);
    db.setPassword(credentials_.password);
    if (!db.open())
        throw Error(db.lastError().text());
    inTransaction_ = false;
    return db;
}

bool DatabaseConnection::isOpen() const
{
    return QSqlDatabase::database(connectionName_, false).isOpen();
}

void DatabaseConnection::close()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (inTransaction_)
        db.rollback();
    inTransaction_ = false;
    db.close();
}

QSqlDatabase DatabaseConnection::openTrial(const QString& location, const QString& connectionName) const
{
    QSqlDatabase trial = QSqlDatabase::addDatabase(kDriver, connectionName);
    trial.setConnectOptions(kConnectOptions);
    trial.setDatabaseName(location);
    trial.setUserName(credentials_.user);
    trial.setPassword(credentials_.password);
    trial.open();
    return trial;
}

bool DatabaseConnection::TestaConexao(const QString& fileName, const QString& folderKey) const
{
    QString key = folderKey;
    if (const qsizetype d = key.indexOf(u'D'); d >= 0)
        key[d] = u'B';
    const QString name = uniqueConnectionName(QStringLiteral("FBTrial"));
    bool opened = false;
    try {
        opened = openTrial(installation_.RetornaCaminho(key) + fileName, name).isOpen();
    } catch (const Error&) {
        opened = false;
    }
    dropConnection(name);
    return opened;
}

LockLookup DatabaseConnection::lockLookup() const
{
    return [this]() {
        const QString name = uniqueConnectionName(QStringLiteral("FBLock"));
        struct Drop {
            QString name;
            ~Drop() { dropConnection(name); }
        } drop{name};
        QSqlDatabase trial = openTrial(location(), name);
        if (!trial.isOpen())
            throw Error(trial.lastError().text());
        return readDatabaseLock(trial);
    };
}

void DatabaseConnection::beginTransaction()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        throw Error(db.lastError().text());
    inTransaction_ = true;
}

void DatabaseConnection::commit()
{
    QSqlDatabase db = database();
    inTransaction_ = false;
    if (!db.commit())
        throw Error(db.lastError().text());
}

void DatabaseConnection::rollback()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    inTransaction_ = false;
    db.rollback();
}

void DatabaseConnection::requestTermination() const
{
    if (requestTermination_)
        requestTermination_();
}

} // namespace kvbzu
