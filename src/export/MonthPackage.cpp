/*
 * Builds and checks the month's zip package. write describes every export file through
 * describeFiles and refuses to go on if one differs from what the run recorded. It then zips the
 * files, the optional validation log and, last, a JSON manifest. verify reads the manifest back,
 * recomputes each listed entry and returns the mismatches and unlisted entries as text lines
 * instead of raising. packageRun writes the package for a run and notes it in the run history.
 */
#include "export/MonthPackage.h"

#include "export/ExportFiles.h"
#include "export/RunHistory.h"
#include "export/ValidationLog.h"
#include "util/Error.h"
#include "util/ZipArchive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace kvbzu {

QList<RunFile> MonthPackage::describeFiles(const QString& folder, const QString& filePrefix)
{
    QList<RunFile> files;
    // Files are described in the table's order, and the first one missing raises, so the returned
    // list follows the table.
    for (const ExportFileInfo& info : kExportFiles) {
        const QString path = folder + filePrefix + info.name();
        if (!QFile::exists(path))
            throw Error(QStringLiteral("O arquivo %1 não foi encontrado: o pacote leva os %2 arquivos da geração.")
                            .arg(path)
                            .arg(kExportFileCount));
        files.append(RunFile::ofFile(info.number, path));
    }
    return files;
}

QString MonthPackage::write(const Contents& contents)
{
    const QList<RunFile> files = describeFiles(contents.folder, contents.filePrefix);
    QStringList paths;
    for (const RunFile& file : files) {
        const QString path = contents.folder + file.name;
        // A file the run holds no record of (a null pointer) is taken as it is, without a
        // comparison.
        if (const RunFile* written = contents.run.file(file.number); written && !written->sameContent(file))
            throw Error(QStringLiteral("O arquivo %1 foi alterado depois da geração. Gere os arquivos novamente antes "
                                       "de gerar o pacote.")
                            .arg(path));
        // Kept parallel to files, so index i of both names the same file when the zip is filled.
        paths.append(path);
    }

    QJsonArray fileList;
    for (const RunFile& file : files)
        fileList.append(file.toJson());
    QJsonObject manifest{{QStringLiteral("program_version"), contents.programVersion},
                         {QStringLiteral("created"), contents.when.toString(Qt::ISODate)},
                         {QStringLiteral("user"), contents.user},
                         {QStringLiteral("files"), fileList}};
    // With no run ID, "run" and "options" are still written, as null, so the manifest has the same
    // keys either way.
    if (!contents.run.id.isEmpty()) {
        manifest.insert(QStringLiteral("run"), QJsonObject{{QStringLiteral("id"), contents.run.id},
                                                           {QStringLiteral("when"), contents.run.when.toString(Qt::ISODate)},
                                                           {QStringLiteral("user"), contents.run.user},
                                                           {QStringLiteral("findings"), contents.run.findings},
                                                           {QStringLiteral("outcome"), contents.run.outcome}});
        manifest.insert(QStringLiteral("options"), contents.run.optionsJson());
    } else {
        manifest.insert(QStringLiteral("run"), QJsonValue());
        manifest.insert(QStringLiteral("options"), QJsonValue());
    }

    // The zip goes into the same folder as the files.
    const QString zipPath = contents.folder + fileName(contents.filePrefix);
    ZipWriter zip(zipPath);
    for (qsizetype i = 0; i < files.size(); ++i)
        zip.addFile(files.at(i).name, paths.at(i));
    if (!contents.validationLogPath.isEmpty() && QFile::exists(contents.validationLogPath)) {
        // The log is described under number 0 and listed under the fixed kFileName, matching the
        // entry name used in the zip, whatever the path's own file name is.
        const RunFile log = RunFile::ofFile(0, contents.validationLogPath);
        manifest.insert(QStringLiteral("validation_log"), RunFile{0, ValidationLog::kFileName, log.lines, log.bytes,
                                                                  log.sha256}.toJson());
        zip.addFile(ValidationLog::kFileName, contents.validationLogPath);
    } else {
        manifest.insert(QStringLiteral("validation_log"), QJsonValue());
    }
    zip.add(kManifestName, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    zip.commit();
    return zipPath;
}

MonthPackage::Check MonthPackage::verify(const QString& zipPath)
{
    const ZipReader zip(zipPath);
    if (!zip.contains(kManifestName))
        throw Error(QStringLiteral("%1 não é um pacote do mês: falta o %2.").arg(zipPath, kManifestName));
    // A manifest that is not a JSON object reads as an empty object and so meets the "lists no
    // files" error below.
    const QJsonObject manifest = QJsonDocument::fromJson(zip.read(kManifestName)).object();
    QList<RunFile> listed;
    for (const QJsonValue& value : manifest.value(QStringLiteral("files")).toArray())
        listed.append(RunFile::fromJson(value.toObject()));
    if (listed.isEmpty())
        throw Error(QStringLiteral("%1 não é um pacote do mês: o %2 não lista arquivos.").arg(zipPath, kManifestName));
    const QJsonValue log = manifest.value(QStringLiteral("validation_log"));
    if (log.isObject())
        listed.append(RunFile::fromJson(log.toObject()));

    Check check;
    // The validation log is appended to listed but does not count as an export file.
    check.fileCount = static_cast<int>(listed.size()) - (log.isObject() ? 1 : 0);
    const QStringList entries = zip.names();
    // The manifest is expected so that it is not reported as an unlisted entry.
    QSet<QString> expected{kManifestName};
    for (const RunFile& file : listed) {
        expected.insert(file.name);
        if (!entries.contains(file.name)) {
            check.problems.append(QStringLiteral("%1: falta no pacote").arg(file.name));
            // A missing entry gets no further checks.
            continue;
        }
        try {
            const RunFile found = RunFile::of(file.number, file.name, zip.read(file.name));
            // At most one problem per file: size first, then hash, then line count.
            if (found.bytes != file.bytes)
                check.problems.append(QStringLiteral("%1: %2 bytes, o manifesto diz %3").arg(file.name).arg(found.bytes).arg(file.bytes));
            else if (found.sha256 != file.sha256)
                check.problems.append(QStringLiteral("%1: conteúdo diferente do manifesto (SHA-256)").arg(file.name));
            else if (found.lines != file.lines)
                check.problems.append(QStringLiteral("%1: %2 linhas, o manifesto diz %3").arg(file.name).arg(found.lines).arg(file.lines));
        } catch (const Error& e) {
            // A file that cannot be read becomes a problem line, and the remaining files are still
            // checked.
            check.problems.append(QStringLiteral("%1: %2").arg(file.name, e.message()));
        }
    }
    for (const QString& entry : entries)
        if (!expected.contains(entry))
            check.problems.append(QStringLiteral("%1: não consta do manifesto").arg(entry));
    return check;
}

QString packageRun(const RunRecord& run, const QString& validationLogPath, const QString& programVersion,
                   const RunHistory& history, QString* historyProblem)
{
    // One time and one user serve both the manifest and the history note, so the two agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QString user = workstationUser();
    const QString path = MonthPackage::write(
        {run.settings.outputFolder, run.filePrefix(), run, validationLogPath, programVersion, now, user});
    // By now the package is written; a history failure neither removes it nor raises, and its
    // reason goes to historyProblem when that is given.
    try {
        history.appendPackage(run, MonthPackage::fileName(run.filePrefix()), now, user);
    } catch (const Error& e) {
        if (historyProblem)
            *historyProblem = e.message();
    }
    return path;
}

} // namespace kvbzu
