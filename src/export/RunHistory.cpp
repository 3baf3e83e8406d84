/*
 * Keeps the export run history as an append-only JSON Lines file, with one zip archive per run
 * that holds copies of that run's files. append writes the archive first and then the run's line,
 * so a line names its archive only when that archive was committed. read parses every line,
 * numbers the run lines in file order, and attaches package entries to their runs by id.
 * fileContent reads a run's file back from its archive when runs are compared.
 */
#include "export/RunHistory.h"

#include "config/Installation.h"
#include "export/RunHistoryCopy.h"
#include "util/Error.h"
#include "util/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kvbzu {

RunHistory::RunHistory(QString folder) : folder_(std::move(folder)) {}

RunHistory RunHistory::of(const Installation& installation)
{
    // The fiscal year's data folder, returned by the installation under "D", plus the history
    // folder name and a trailing separator.
    return RunHistory(installation.RetornaCaminho(QStringLiteral("D")) + kFolderName + QDir::separator());
}

void RunHistory::append(RunRecord& record, const QStringList& paths, QString* copyProblem) const
{
    RunHistoryCopy copy;
    // Files and paths are paired by index, and any extra entries in the longer list are ignored.
    for (qsizetype i = 0; i < record.files.size() && i < paths.size(); ++i)
        copy.add(record.files.at(i), paths.at(i));
    append(record, copy, copyProblem);
}

void RunHistory::append(RunRecord& record, const RunHistoryCopy& copy, QString* copyProblem) const
{
    if (!QDir().mkpath(folder_))
        throw Error(QStringLiteral("Não foi possível criar a pasta do histórico %1.").arg(folder_));
    // The field is cleared first, so a failed archive leaves it empty and is never mistaken for an
    // older copy.
    record.filesCopy.clear();
    // A run that wrote no files gets no archive.
    if (!record.files.isEmpty()) {
        const QString copyName = record.id + QStringLiteral(".zip");
        try {
            ZipWriter archive(folder_ + copyName);
            for (const RunHistoryCopy::Entry& entry : copy.entries())
                archive.addDeflated(entry.name, entry.content);
            archive.commit();
            // Set only after commit, so the appended line names an archive that was written whole.
            record.filesCopy = copyName;
        } catch (const Error& e) {
            if (copyProblem)
                *copyProblem = e.message();
        }
    }
    appendLine(QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact));
}

void RunHistory::appendPackage(const RunRecord& run, const QString& packageName, const QDateTime& when,
                               const QString& user) const
{
    const QJsonObject entry{{QStringLiteral("kind"), QStringLiteral("package")},
                            {QStringLiteral("run"), run.id},
                            {QStringLiteral("package"), packageName},
                            {QStringLiteral("when"), when.toString(Qt::ISODate)},
                            {QStringLiteral("user"), user}};
    if (!QDir().mkpath(folder_))
        throw Error(QStringLiteral("Não foi possível criar a pasta do histórico %1.").arg(folder_));
    appendLine(QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

void RunHistory::appendLine(const QByteArray& line) const
{
    QFile file(filePath());
    // Append mode: every write lands at the end, whoever else appends.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        throw Error(QStringLiteral("Não foi possível abrir o histórico %1: %2").arg(filePath(), file.errorString()));
    // A line torn by an earlier failed write (a full disk) is ended first, so
    // that this line stands on a line of its own and is read whole.
    QByteArray whole = line + '\n';
    // The append mode sends the write to the end anyway; the seek only reads the last byte to tell
    // whether a newline is needed first.
    if (const qint64 size = file.size(); size > 0) {
        char last = '\n';
        if (file.seek(size - 1) && file.getChar(&last) && last != '\n')
            whole.prepend('\n');
    }
    if (file.write(whole) != whole.size())
        throw Error(QStringLiteral("Não foi possível gravar o histórico %1: %2").arg(filePath(), file.errorString()));
}

namespace {

// A history entry from a line; a line that begins with the torn rest of an
// earlier write still gives the whole entry that follows it.
QJsonObject entryOf(const QByteArray& line)
{
    // Each '{' is tried as a start: for a line like `{"kind":"ru{"kind":"run",…}` the first parse
    // fails and the second gives the whole entry.
    for (qsizetype start = line.indexOf('{'); start >= 0; start = line.indexOf('{', start + 1)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.mid(start), &error);
        // An object without "kind" is also rejected, so a fragment that happens to parse is not
        // taken for an entry.
        if (error.error == QJsonParseError::NoError && document.object().contains(QStringLiteral("kind")))
            return document.object();
    }
    return QJsonObject();
}

} // namespace

RunHistory::Contents RunHistory::read() const
{
    Contents contents;
    QFile file(filePath());
    if (!file.exists())
        return contents;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o histórico %1: %2").arg(filePath(), file.errorString()));
    // A torn last line without a newline is still read as a line of its own.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject entry = entryOf(line);
        const QString kind = entry.value(QStringLiteral("kind")).toString();
        if (kind == u"run") {
            RunRecord run = RunRecord::fromJson(entry);
            // The number is the run's position among the run lines, so it stays stable as long as
            // the history is only appended to.
            run.number = static_cast<int>(contents.runs.size()) + 1;
            contents.runs.append(run);
        } else if (kind == u"package") {
            const QString runId = entry.value(QStringLiteral("run")).toString();
            // Only runs read before the package line are matched, and a later package entry for
            // the same run replaces the earlier name.
            for (RunRecord& run : contents.runs)
                if (run.id == runId)
                    run.package = entry.value(QStringLiteral("package")).toString();
        } else {
            // This also counts well-formed entries whose kind is neither "run" nor "package".
            ++contents.unreadableLines;
        }
    }
    return contents;
}

const RunRecord* RunHistory::find(const QList<RunRecord>& runs, const QString& numberOrId)
{
    bool isNumber = false;
    // "3" matches the run numbered 3 and also any run whose id is "3"; the first match in list
    // order wins.
    const int number = numberOrId.toInt(&isNumber);
    for (const RunRecord& run : runs)
        if ((isNumber && run.number == number) || run.id == numberOrId)
            return &run;
    return nullptr;
}

QByteArray RunHistory::fileContent(const RunRecord& run, const RunFile& file) const
{
    if (run.filesCopy.isEmpty())
        throw Error(QStringLiteral("O histórico não guardou cópia dos arquivos da geração %1.").arg(run.number));
    // Entries are looked up by file name, the same name the archive was written with.
    return ZipReader(folder_ + run.filesCopy).read(file.name);
}

} // namespace kvbzu
