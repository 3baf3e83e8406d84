/*
 * Builds a complete demo installation in one folder and reports the database path and row counts.
 * `install` first checks for an earlier installation and removes it when replacing was asked for.
 * It then writes Vora.ini with the year and the data root, and creates the year's database file
 * through paths the `Installation` object returns. The schema and the demo data go in through one
 * named `DemoConnection`, which is closed before forced writes are switched on. Last come the
 * program parameters, the export folder and the code tables.
 */
#include "demo/DemoInstallation.h"

#include "config/IniFile.h"
#include "config/Installation.h"
#include "config/ProgramParameters.h"
#include "db/DatabaseCredentials.h"
#include "db/DatabaseFile.h"
#include "db/SchemaInstaller.h"
#include "demo/DemoChart.h"
#include "demo/DemoCodeTables.h"
#include "demo/DemoData.h"
#include "util/Error.h"

#include <QAtomicInt>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kvbzu {

namespace {

// These three entries decide whether the folder already holds an installation, and they are what
// `removeExisting` deletes.
const QString kVoraIni = QStringLiteral("Vora.ini");
const QString kDataRoot = QStringLiteral("VORA_8");
const QString kExportFolder = QStringLiteral("EXPORTA");

// Gives the folder in native separators with exactly one trailing separator. For example,
// "C:/demo/VORA_8" becomes "C:\demo\VORA_8\" on Windows, and a path that already ends in a
// separator is returned unchanged.
QString withSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// `mkpath` also creates missing parent folders and succeeds when the folder already exists, so
// only a real failure raises `Error`.
void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Não é possível criar o diretório: ") + folder);
}

// The year's database connection of the installation, closed and dropped at the end.
class DemoConnection {
public:
    // Each connection is registered under its own name, so it never disturbs the default
    // connection or another demo connection.
    DemoConnection(const QString& location, const DatabaseCredentials& credentials)
    {
        // `fetchAndAddRelaxed` returns the value before the increment, so the names run
        // KvbzuDemo1, KvbzuDemo2 and so on. Being atomic, the counter gives distinct names even
        // when connections are built at the same time.
        static QAtomicInt counter;
        name_ = QStringLiteral("KvbzuDemo%1").arg(counter.fetchAndAddRelaxed(1) + 1);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name_);
        // Asks the InterBase/Firebird driver for a UTF8 connection character set, so accented text
        // is stored as written.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.setDatabaseName(location);
        db.setUserName(credentials.user);
        db.setPassword(credentials.password);
        // When the file cannot be opened, the driver's error text is carried in the raised
        // `Error`.
        if (!db.open())
            throw Error(QStringLiteral("Não foi possível abrir a base de dados %1: %2").arg(location, db.lastError().text()));
    }
    // The inner block destroys the local `QSqlDatabase` handle before `removeDatabase`, because Qt
    // warns when a connection is removed while a handle to it is still alive.
    ~DemoConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // Copying is forbidden because every copy's destructor would close and remove the same named
    // connection.
    DemoConnection(const DemoConnection&) = delete;
    DemoConnection& operator=(const DemoConnection&) = delete;

    // Passing `false` fetches the already open connection without trying to open it again.
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

} // namespace

// The folder is made absolute once, here, so every path built from it and every message that names
// it stay the same even if the working directory changes later.
DemoInstallation::DemoInstallation(DemoOptions options) : options_(std::move(options))
{
    options_.folder = QDir(options_.folder).absolutePath();
}

QString DemoInstallation::path(const QString& relative) const
{
    // Joins a relative name to the installation folder, for example "VORA_8" becomes
    // "<folder>/VORA_8".
    return QDir(options_.folder).filePath(relative);
}

bool DemoInstallation::exists() const
{
    // Any one of the three entries is enough, so leftovers of a half-built installation also stop
    // `install` unless replace is set.
    return QFile::exists(path(kVoraIni)) || QDir(path(kDataRoot)).exists() || QDir(path(kExportFolder)).exists();
}

void DemoInstallation::removeExisting() const
{
    // Each .FDB file anywhere under VORA_8, subfolders included, goes to `dropDatabaseFile` before
    // the folders are deleted from disk.
    const DatabaseCredentials credentials = DatabaseCredentials::fromEnvironment();
    QDirIterator databases(path(kDataRoot), {QStringLiteral("*.FDB")}, QDir::Files, QDirIterator::Subdirectories);
    while (databases.hasNext()) {
        const QString database = databases.next();
        try {
            dropDatabaseFile(database, credentials);
        } catch (const Error&) {
            // A file that is no database the program can open is simply deleted with its folder.
        }
    }
    // A missing folder is skipped. A folder that cannot be fully removed raises `Error` before
    // Vora.ini is touched, so Vora.ini stays in place.
    for (const QString& folder : {kDataRoot, kExportFolder}) {
        QDir dir(path(folder));
        if (dir.exists() && !dir.removeRecursively())
            throw Error(QStringLiteral("Não foi possível remover a pasta %1.").arg(dir.path()));
    }
    if (QFile::exists(path(kVoraIni)) && !QFile::remove(path(kVoraIni)))
        throw Error(QStringLiteral("Não foi possível remover o arquivo %1.").arg(path(kVoraIni)));
}

// The steps run in a fixed order, and any step can raise `Error`, which leaves whatever the
// earlier steps already built.
DemoSummary DemoInstallation::install(const std::function<void(const QString&)>& progress)
{
    // `progress` may be empty, as the header's default allows, so every report goes through this
    // guard.
    const auto tell = [&progress](const QString& step) {
        if (progress)
            progress(step);
    };
    // The check comes before anything is written, so a refused install leaves the folder exactly
    // as it was.
    if (exists()) {
        if (!options_.replace)
            throw Error(QStringLiteral("Já existe uma instalação em %1. Use --replace para substituí-la.")
                            .arg(QDir::toNativeSeparators(options_.folder)));
        tell(QStringLiteral("Removendo a instalação existente..."));
        removeExisting();
    }
    // The year goes as text both into Vora.ini and into the file name. For year 2012 the database
    // is "VORA2012.FDB".
    const QString year = QString::number(options_.year);
    makeFolder(options_.folder);
    // Vora.ini is written before the `Installation` object below is built from the same folder.
    IniFile vora(path(kVoraIni));
    vora.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), year);
    vora.writeString(QStringLiteral("VORA"), QStringLiteral("Caminho_Base_Dados"), withSeparator(path(kDataRoot)));

    const Installation installation(options_.folder);
    makeFolder(installation.RetornaCaminho(QStringLiteral("D")));
    DemoSummary summary;
    // The database file is named "VORA" plus the year plus ".FDB", inside the folder
    // `Installation` returns for "B".
    summary.databasePath = installation.RetornaCaminho(QStringLiteral("B")) + QStringLiteral("VORA") + year
        + QStringLiteral(".FDB");
    const DatabaseCredentials credentials = DatabaseCredentials::fromEnvironment();
    tell(QStringLiteral("Criando a base de dados %1...").arg(summary.databasePath));
    createDatabaseFile(summary.databasePath, credentials);
    // Stays empty when the query fails or finds no row for entity 1, and is then passed on empty
    // to the parameters.
    QString managingUnit;
    {
        // This block scopes the connection, so it is closed and removed before `setForcedWrites`
        // works on the same file.
        DemoConnection connection(summary.databasePath, credentials);
        QSqlDatabase db = connection.database();
        installSchema(db, credentials.user);
        tell(QStringLiteral("Gerando os dados da demonstração (escala %1)...").arg(options_.scale));
        // `generateDemoData` returns the row counts of the tables it filled, and they are reported
        // back through the summary.
        summary.rowCounts = generateDemoData(db, options_.year, options_.scale);
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")) && query.next())
            managingUnit = query.value(0).toString();
    }
    // Forced writes are switched on only after all the data has been written.
    setForcedWrites(summary.databasePath, credentials, true);

    tell(QStringLiteral("Gravando os parâmetros e as tabelas de códigos do tribunal..."));
    // The export folder is stored with a trailing separator, which is the same form used for the
    // data root in Vora.ini.
    const QString exportFolder = withSeparator(path(kExportFolder));
    makeFolder(exportFolder);
    ProgramParameters parameters = ProgramParameters::of(installation);
    parameters.setOutputFolder(exportFolder);
    parameters.setUnitCode(managingUnit);
    parameters.setChamberRevenueAccount(DemoAccounts::kTransferFromExecutive);
    parameters.setChamberExpenseAccount(DemoAccounts::kTransferToChamber);
    const QString tabdef = installation.RetornaCaminho(QStringLiteral("TD"));
    // The folder for "TD" is created before the code tables are written into it.
    makeFolder(tabdef);
    writeDemoCodeTables(tabdef);
    return summary;
}

} // namespace kvbzu
