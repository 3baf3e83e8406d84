/*
 * Holds one export run as the history records it: its id, time, user, settings, written files,
 * outcome and the name of its zip copy. toJson and fromJson convert it to and from one history
 * line, with the options nested in their own object. Free helpers turn outcome codes and option
 * flags into user texts and work out the workstation's user name.
 */
#include "export/RunRecord.h"

#include <QHash>
#include <QJsonArray>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace kvbzu {

namespace {

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

// An id looks like "20110315-142530-00af": bounded gives a value from 0 to 65535, written as four
// zero-padded hex digits.
RunRecord RunRecord::started(const QDateTime& when, const QString& user)
{
    RunRecord record;
    record.when = when;
    record.user = user;
    // Time and a random part: two workstations starting in the same second
    // still get ids of their own.
    record.id = when.toString(QStringLiteral("yyyyMMdd-HHmmss-")) +
                QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
    return record;
}

QString RunRecord::monthText() const
{
    // Month 3 gives "03".
    return QStringLiteral("%1").arg(settings.month, 2, 10, QLatin1Char('0'));
}

QString RunRecord::filePrefix() const
{
    // For example unit, then "03", then "2011", all with no separator.
    return settings.unit + monthText() + fiscalYear;
}

// Returns the first file with that number, or null when the run did not write it.
const RunFile* RunRecord::file(int number) const
{
    for (const RunFile& f : files)
        if (f.number == number)
            return &f;
    return nullptr;
}

QJsonObject RunRecord::optionsJson() const
{
    // The month is stored as its two-digit text, and "initial_files" stores the opposite of
    // skipInitialFiles; fromJson reverses both.
    return {{QStringLiteral("month"), monthText()},
            {QStringLiteral("fiscal_year"), fiscalYear},
            {QStringLiteral("entity"), settings.entity},
            {QStringLiteral("unit"), settings.unit},
            {QStringLiteral("output_folder"), settings.outputFolder},
            {QStringLiteral("consolidated"), settings.consolidated},
            {QStringLiteral("initial_files"), !settings.skipInitialFiles},
            {QStringLiteral("chart_of_accounts"), settings.exportChart}};
}

QJsonObject RunRecord::toJson() const
{
    QJsonArray fileList;
    for (const RunFile& f : files)
        fileList.append(f.toJson());
    return {{QStringLiteral("kind"), QStringLiteral("run")},
            {QStringLiteral("id"), id},
            {QStringLiteral("when"), when.toString(Qt::ISODate)},
            {QStringLiteral("user"), user},
            {QStringLiteral("options"), optionsJson()},
            {QStringLiteral("files"), fileList},
            {QStringLiteral("findings"), findings},
            {QStringLiteral("outcome"), outcome},
            {QStringLiteral("exit_status"), exitStatus},
            {QStringLiteral("files_copy"), filesCopy}};
}

RunRecord RunRecord::fromJson(const QJsonObject& object)
{
    RunRecord record;
    record.id = text(object, "id");
    // A missing or malformed time gives an invalid QDateTime rather than an error.
    record.when = QDateTime::fromString(text(object, "when"), Qt::ISODate);
    record.user = text(object, "user");
    const QJsonObject options = object.value(QStringLiteral("options")).toObject();
    record.fiscalYear = text(options, "fiscal_year");
    // "03" reads back as 3; a missing month gives 0.
    record.settings.month = text(options, "month").toInt();
    record.settings.entity = text(options, "entity");
    record.settings.unit = text(options, "unit");
    record.settings.outputFolder = text(options, "output_folder");
    record.settings.consolidated = options.value(QStringLiteral("consolidated")).toBool();
    // A missing "initial_files" reads as false, so skipInitialFiles becomes true.
    record.settings.skipInitialFiles = !options.value(QStringLiteral("initial_files")).toBool();
    record.settings.exportChart = options.value(QStringLiteral("chart_of_accounts")).toBool();
    for (const QJsonValue& f : object.value(QStringLiteral("files")).toArray())
        record.files.append(RunFile::fromJson(f.toObject()));
    record.findings = object.value(QStringLiteral("findings")).toInt();
    record.outcome = text(object, "outcome");
    record.exitStatus = object.value(QStringLiteral("exit_status")).toInt();
    record.filesCopy = text(object, "files_copy");
    return record;
}

QString outcomeText(const QString& code)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("written"), QStringLiteral("gerado")},
        {QStringLiteral("written_with_findings"), QStringLiteral("gerado com ocorrências")},
        {QStringLiteral("nothing_exported"), QStringLiteral("nada a exportar")},
        {QStringLiteral("cancelled"), QStringLiteral("cancelado")},
        {QStringLiteral("failed"), QStringLiteral("interrompido por erro")},
        {QStringLiteral("stopped_by_data"), QStringLiteral("interrompido pelos dados")},
    };
    // An unknown code is shown as it stands.
    return texts.value(code, code);
}

QString optionsText(const ExportSettings& settings)
{
    const auto yesNo = [](bool value) { return value ? QStringLiteral("S") : QStringLiteral("N"); };
    // The letters follow the order consolidated, initial files, chart of accounts: consolidated
    // with initial files and no chart gives "SSN".
    return yesNo(settings.consolidated) + yesNo(!settings.skipInitialFiles) + yesNo(settings.exportChart);
}

QString workstationUser()
{
    // The first non-empty variable in this order wins, which covers both Unix and Windows
    // environments.
    for (const char* name : {"USER", "LOGNAME", "USERNAME"}) {
        const QString user = qEnvironmentVariable(name);
        if (!user.isEmpty())
            return user;
    }
#ifdef Q_OS_UNIX
    // A process started without a login environment (a service, a script).
    if (const passwd* entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    // Empty when neither the environment nor the system gives a name.
    return QString();
}

} // namespace kvbzu
