#include "db/DatabaseConnection.h"

#include "db/DatabaseDiagnosis.h"
#include "db/DatabaseError.h"
#include "db/OperationCancelled.h"
#include "util/Error.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

// Seconds an attach may take before it is given up: section "KVBZU", key
// "ESPERA_CONEXAO" of Vora.ini; 30 when missing or not a positive number.
int attachTimeoutSeconds(const Installation& installation)
{
    bool ok = false;
    const int seconds =
        installation.voraIni().readString(QStringLiteral("KVBZU"), QStringLiteral("ESPERA_CONEXAO")).toInt(&ok);
    return ok && seconds > 0 ? seconds : 30;
}

std::atomic<bool> attachWasAbandoned{false};

// Raises the error of an attach or a transaction that failed: the lost
// connection when the engine's text says the connection is gone, the
// engine's text otherwise.
[[noreturn]] void throwConnectionError(const QSqlDatabase& db)
{
    const QString text = db.lastError().text().trimmed();
    if (const DatabaseError byText(text); byText.connectionLost())
        throw byText;
    throw Error(text);
}

static_assert(std::is_same_v<isc_db_handle, unsigned>, "the attachment's handle is kept as unsigned");

// The engine's handle of an open connection, as Qt's driver exposes it.
unsigned attachmentHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

// A trial attach on a thread of its own, so that an engine that never
// answers (a shared lock left held by a killed process, a server that
// accepted the connection and went silent) cannot hang the program.
struct TrialAttach {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool opened = false;
    QString error;
};

} // namespace

bool attachAbandoned()
{
    return attachWasAbandoned.load();
}

namespace {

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
    {
        // The detach is watched as any other call: a server that ended the
        // attachment may leave it unanswered as well.
        const ConnectionWatchdog::Call detach(QSqlDatabase::database(connectionName_, false));
        attachment_ = 0;
        dropConnection(connectionName_);
    }
    watchdog_.reset();
}

QString DatabaseConnection::location() const
{
    return installation_.RetornaCaminho(QStringLiteral("B")) + databaseFileName(currentYear(installation_));
}

QSqlDatabase DatabaseConnection::database()
{
    if (cancelled_)
        throw OperationCancelled();
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isOpen()) {
        if (statementStarted_)
            statementStarted_();
        return db;
    }

    ano_ = currentYear(installation_);
    if (beforeConnect_)
        beforeConnect_(ano_);
    const QString fileName = databaseFileName(ano_);
    const QString location = installation_.RetornaCaminho(QStringLiteral("B")) + fileName;
    const TrialOutcome trial = tryAttach(location);
    if (trial.kind != TrialOutcome::Opened) {
        // An attachment ended while it was being made is a lost connection.
        const bool endedWhileAttaching =
            trial.error.contains(QStringLiteral("connection shutdown"), Qt::CaseInsensitive); // engine's own text
        const QString reason = trial.kind == TrialOutcome::NoAnswer
            ? describeUnansweredAttach(installation_, location, attachTimeoutSeconds(installation_))
            : endedWhileAttaching ? DatabaseError(trial.error, DatabaseError::Cause::ConnectionLost).explained()
                                  : describeUnopenableDatabase(installation_, location, trial.error);
        messages_.show({QStringLiteral("Erro na Base de Dados"), MessageIcon::Error,
                        QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\n\n")
                            + reason});
        requestTermination();
        // Connecting now would only repeat the failure in the engine's words
        // (or wait forever): the program ends with what was just explained.
        throw Error(QStringLiteral("A conexão com o banco de dados não foi feita."));
    }
    db.setDatabaseName(location);
    db.setUserName(credentials_.user);
    db.setPassword(credentials_.password);
    const QList<int> socketsBefore = openSockets();
    if (!db.open())
        throwConnectionError(db);
    attachment_ = attachmentHandle(db);
    inTransaction_ = false;
    if (installation_.voraSettings().serverMode() && attachment_ != 0)
        watchdog_ = std::make_unique<ConnectionWatchdog>(
            ConnectionWatchdog::Watched{connectionName_, location, credentials_, attachment_.load(),
                                        attachmentId(attachment_.load()), newSocket(socketsBefore, openSockets())},
            std::chrono::seconds(attachTimeoutSeconds(installation_)));
    // A cancel that came while the attach ran finds the handle now.
    if (cancelled_)
        cancel();
    if (statementStarted_)
        statementStarted_();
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
    watchdog_.reset();
    attachment_ = 0;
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
    return tryAttach(installation_.RetornaCaminho(key) + fileName).kind == TrialOutcome::Opened;
}

DatabaseConnection::TrialOutcome DatabaseConnection::tryAttach(const QString& location) const
{
    auto attach = std::make_shared<TrialAttach>();
    const QString name = uniqueConnectionName(QStringLiteral("FBTrial"));
    std::thread([attach, location, name, credentials = credentials_] {
        bool opened = false;
        QString error;
        {
            QSqlDatabase trial = QSqlDatabase::addDatabase(kDriver, name);
            trial.setConnectOptions(kConnectOptions);
            trial.setDatabaseName(location);
            trial.setUserName(credentials.user);
            trial.setPassword(credentials.password);
            opened = trial.open();
            if (!opened)
                error = trial.lastError().text();
            trial.close();
        }
        QSqlDatabase::removeDatabase(name);
        const std::lock_guard lock(attach->mutex);
        attach->done = true;
        attach->opened = opened;
        attach->error = error;
        attach->finished.notify_all();
    }).detach();

    std::unique_lock lock(attach->mutex);
    if (!attach->finished.wait_for(lock, std::chrono::seconds(attachTimeoutSeconds(installation_)),
                                   [&attach] { return attach->done; })) {
        attachWasAbandoned = true;
        return {TrialOutcome::NoAnswer, QString()};
    }
    return {attach->opened ? TrialOutcome::Opened : TrialOutcome::Refused, attach->error};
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
    const ConnectionWatchdog::Call call(db);
    if (!db.transaction())
        throwConnectionError(db);
    inTransaction_ = true;
}

void DatabaseConnection::commit()
{
    QSqlDatabase db = database();
    inTransaction_ = false;
    const ConnectionWatchdog::Call call(db);
    if (!db.commit())
        throwConnectionError(db);
}

void DatabaseConnection::rollback()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    inTransaction_ = false;
    const ConnectionWatchdog::Call call(db);
    db.rollback();
}

void DatabaseConnection::requestTermination() const
{
    if (requestTermination_)
        requestTermination_();
}

void DatabaseConnection::cancel()
{
    cancelled_ = true;
    isc_db_handle handle = attachment_.load();
    if (handle == 0)
        return;
    // The engine raises "operation was cancelled" in the statement that runs
    // on the attachment now, or in the next one; a stale handle is refused
    // by the client and changes nothing.
    ISC_STATUS_ARRAY status;
    fb_cancel_operation(status, &handle, fb_cancel_raise);
}

} // namespace kvbzu
