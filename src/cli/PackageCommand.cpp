/*
 * Builds a month's zip package from the month's files in a folder, or checks an existing zip
 * against its manifest. To build, the folder is scanned for a single file prefix and the files are
 * described. The run history, when it can be read, serves two purposes: it refuses files that
 * differ from what their last run wrote, and it finds the run that wrote exactly these files. A
 * matching run supplies its options, and its validation log only when it is the history's last
 * run, and the package is written through packageRun. With no matching run, the package is written
 * with an empty run record. Read and write errors print to stderr and end with kFailed.
 */
#include "cli/PackageCommand.h"

#include "app/ProgramVersion.h"
#include "cli/CommandLine.h"
#include "config/InstallationLookup.h"
#include "db/AccountingEntity.h"
#include "export/ExportFiles.h"
#include "export/MonthPackage.h"
#include "export/RunHistory.h"
#include "export/ValidationLog.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace kvbzu {

namespace {

const QString kCommand = QStringLiteral("package");
// Exit statuses shared by verify and writePackage: 1 for a package that does not match its
// manifest, 2 for one that cannot be written or read.
constexpr int kMismatch = 1;
constexpr int kFailed = 2;

// The file prefixes (unit + month + year) of the month's files in a folder,
// told by the name of file 1.
QStringList prefixesInFolder(const QString& folder, const QString& month, const QString& unit, const QString& year)
{
    // Month files are recognised only by the name ending of file 1, so a prefix is found only
    // where file 1 is present.
    const QString ending = exportFile(1).name();
    // The first group is greedy and takes every leading digit but the last six. For example, the
    // stem "123456032025" gives unit "123456", month "03" and year "2025".
    static const QRegularExpression prefix(QStringLiteral("^([0-9]+)([0-9]{2})([0-9]{4})$"));
    QStringList found;
    for (const QString& name : QDir(folder).entryList({QLatin1Char('*') + ending}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = prefix.match(name.chopped(ending.size()));
        // An empty unit or year means the option was not given, and any value passes; the month
        // must always match.
        if (m.hasMatch() && m.captured(2) == month && (unit.isEmpty() || m.captured(1) == unit)
            && (year.isEmpty() || m.captured(3) == year))
            found.append(name.chopped(ending.size()));
    }
    // Names come sorted by QDir::Name. More than one entry means several units or years share the
    // month in this folder.
    return found;
}

// The latest run of the history that wrote exactly these files.
std::optional<RunRecord> runOfFiles(const QList<RunRecord>& runs, const QString& prefix, const QList<RunFile>& files)
{
    // Walks the list backwards, so of several runs that match, the one nearest the end is
    // returned.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // A run with a different number of files cannot match, even when every file it shares
        // agrees.
        if (run->filePrefix() != prefix || run->files.size() != files.size())
            continue;
        bool same = true;
        for (const RunFile& file : files) {
            const RunFile* written = run->file(file.number);
            // Every folder file must be found in the run under its number with the same content;
            // with the equal count checked above, the two sets agree.
            same = same && written && written->sameContent(file);
        }
        if (same)
            return *run;
    }
    return std::nullopt;
}

// The first of the files that differs from what the last run writing it
// wrote (edited by hand, say); null when none does.
const RunFile* editedFile(const QList<RunRecord>& runs, const QString& prefix, const QList<RunFile>& files)
{
    // Each file is compared only with the last run of this prefix that wrote its number. A file
    // that no run wrote is never reported.
    for (const RunFile& file : files) {
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            if (run->filePrefix() != prefix)
                continue;
            if (const RunFile* written = run->file(file.number)) {
                if (!written->sameContent(file))
                    return &file;
                // Stops at that run, so older runs that wrote other content for the same number do
                // not count.
                break;
            }
        }
    }
    return nullptr;
}

// Prints each problem found by the manifest check, then a summary. Returns 0, kMismatch, or
// kFailed when MonthPackage::verify throws Error.
int verify(const QString& zipPath)
{
    try {
        const MonthPackage::Check check = MonthPackage::verify(zipPath);
        for (const QString& problem : check.problems)
            printLine(problem);
        if (!check.ok()) {
            printLine(QStringLiteral("Pacote NÃO confere com o manifesto: %1 problema(s).").arg(check.problems.size()));
            return kMismatch;
        }
        printLine(QStringLiteral("Pacote confere com o manifesto: %1 arquivos.").arg(check.fileCount));
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return kFailed;
    }
}

// Any Error thrown after the prefix is chosen ends the command with kFailed; history errors alone
// only print a warning.
int writePackage(const QString& folderArgument, const QString& month, const QString& unit, const QString& year,
                 const std::optional<QString>& install)
{
    // The folder is made absolute, native and separator-terminated, because it is later joined
    // directly with file names (folder + edited->name) and stored as the run's output folder.
    QString folder = QDir::toNativeSeparators(QDir(folderArgument).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    const QStringList prefixes = prefixesInFolder(folder, month, unit, year);
    if (prefixes.isEmpty()) {
        std::fprintf(stderr, "Erro: não há arquivos do mês %s em %s.\n", qPrintable(month), qPrintable(folder));
        return kFailed;
    }
    // With several prefixes there is no way to tell which one to package, so the user must narrow
    // the choice with --unit and --year.
    if (prefixes.size() > 1) {
        std::fprintf(stderr, "Erro: há arquivos do mês %s de mais de uma unidade ou exercício em %s (%s): informe "
                             "--unit e --year.\n",
                     qPrintable(month), qPrintable(folder), qPrintable(prefixes.join(QStringLiteral(", "))));
        return kFailed;
    }
    const QString prefix = prefixes.first();
    try {
        const QList<RunFile> files = MonthPackage::describeFiles(folder, prefix);
        // The run that wrote the files gives the options; its validation log
        // goes in only while it is the last run's.
        std::optional<Installation> installation;
        std::optional<RunHistory> history;
        QList<RunRecord> runs;
        // A history that cannot be read does not stop the package. runs stays empty, editedFile
        // finds nothing, runOfFiles finds no run, and the package goes without run options.
        try {
            installation = install ? namedInstallation(*install, QStringLiteral("--install"))
                                   : InstallationLookup::ofRunningProgram().find();
            history = RunHistory::of(*installation);
            runs = history->read().runs;
        } catch (const Error& e) {
            printLine(QStringLiteral("Atenção: histórico de gerações indisponível (%1).").arg(e.message()));
        }
        if (const RunFile* edited = editedFile(runs, prefix, files)) {
            std::fprintf(stderr,
                         "Erro: o arquivo %s foi alterado depois da geração. Gere os arquivos novamente antes de "
                         "gerar o pacote.\n",
                         qPrintable(folder + edited->name));
            return kFailed;
        }
        const std::optional<RunRecord> run = runOfFiles(runs, prefix, files);
        // A run can only be found when the history was read, so history is set here; the test
        // guards the dereference passed to packageRun.
        if (run && history) {
            // run was taken from runs, so runs.last() exists.
            const bool lastRun = runs.last().id == run->id;
            if (!lastRun)
                printLine(QStringLiteral("Atenção: o log de validação é de uma geração posterior e não vai no pacote."));
            QString historyProblem;
            // The copy records the folder where the files are now, which may not be the folder the
            // run first wrote to.
            RunRecord located = *run;
            located.settings.outputFolder = folder;
            // An empty log path leaves out the validation log, which belongs to a later run when
            // this one is not the last.
            const QString path = packageRun(located, lastRun ? ValidationLog::pathIn(*installation) : QString(),
                                            programVersion(), *history, &historyProblem);
            // A failure to annotate the history leaves the written package in place; it is only
            // reported.
            if (!historyProblem.isEmpty())
                printLine(QStringLiteral("Atenção: o pacote não foi anotado no histórico (%1).").arg(historyProblem));
            printLine(QStringLiteral("Pacote gerado: %1 (geração %2)").arg(path).arg(run->number));
            return 0;
        }
        printLine(QStringLiteral("Atenção: nenhuma geração do histórico gravou estes arquivos; o pacote vai sem as "
                                 "opções da geração e sem o log de validação."));
        // A default RunRecord and an empty log path give a package without run options or
        // validation log.
        RunRecord unknown;
        const QString path = MonthPackage::write(
            {folder, prefix, unknown, QString(), programVersion(), QDateTime::currentDateTime(), workstationUser()});
        printLine(QStringLiteral("Pacote gerado: %1").arg(path));
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return kFailed;
    }
}

} // namespace

int runPackageCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Gera o pacote do mês: um zip ao lado dos arquivos, com os 41 arquivos, o log de validação e o\n"
        "MANIFESTO.JSON (nome, linhas, bytes e SHA-256 de cada arquivo, versão, opções, data e usuário).\n"
        "  kvbzu-cli package PASTA --month MM [--unit CÓDIGO] [--year AAAA]\n"
        "  kvbzu-cli package --verify ZIP\n"
        "Saída: 0 pacote gerado ou conferido, 1 pacote não confere com o manifesto,\n"
        "2 pacote não gerado ou ilegível, 64 uso incorreto."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("pasta que contém o Vora.ini"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("mês de referência (01 a 12)"),
                                   QStringLiteral("MM"));
    const QCommandLineOption unit(QStringLiteral("unit"), QStringLiteral("código da unidade gestora dos arquivos"),
                                  QStringLiteral("CODE"));
    const QCommandLineOption year(QStringLiteral("year"), QStringLiteral("exercício dos arquivos"),
                                  QStringLiteral("YYYY"));
    const QCommandLineOption verifyOption(QStringLiteral("verify"),
                                          QStringLiteral("confere um pacote com o seu manifesto"), QStringLiteral("ZIP"));
    parser.addOptions({install, month, unit, year, verifyOption});
    // When parseCommand returns a status, the command ends with it.
    if (const std::optional<int> status = parseCommand(parser, kCommand, arguments))
        return *status;
    const auto usage = [&](const QString& problem) { return usageError(parser, kCommand, problem); };
    const QStringList positional = parser.positionalArguments();

    if (parser.isSet(verifyOption)) {
        // --verify takes only the zip path: a folder or any of --month, --unit and --year is a
        // usage error, while --install is not checked here.
        if (!positional.isEmpty() || parser.isSet(month) || parser.isSet(unit) || parser.isSet(year))
            return usage(QStringLiteral("--verify leva só o caminho do pacote"));
        return verify(parser.value(verifyOption));
    }
    if (positional.size() != 1)
        return usage(QStringLiteral("Informe a pasta dos arquivos (uma só)"));
    const std::optional<QString> monthText = monthArgument(parser, month);
    if (!monthText)
        return usage(QStringLiteral("Informe o mês de referência com --month (01 a 12)"));
    // The unit is validated only when given; the message shows the expected digit count from
    // kManagingUnitCodeWidth.
    if (parser.isSet(unit) && !isManagingUnitCode(parser.value(unit)))
        return usage(QStringLiteral("Unidade gestora inválida: \"%1\" (informe os %2 dígitos do código da unidade gestora)")
                         .arg(parser.value(unit))
                         .arg(kManagingUnitCodeWidth));
    // Exactly four ASCII digits, such as "2025"; "25" and "+2025" are refused.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (parser.isSet(year) && !fourDigits.match(parser.value(year)).hasMatch())
        return usage(QStringLiteral("Exercício inválido: \"%1\"").arg(parser.value(year)));
    // An unset unit or year passes as an empty string, which prefixesInFolder reads as any value.
    return writePackage(positional.first(), *monthText, parser.value(unit), parser.value(year),
                        parser.isSet(install) ? std::optional<QString>(parser.value(install)) : std::nullopt);
}

} // namespace kvbzu
