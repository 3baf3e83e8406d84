// Measures what an export costs beyond its queries: the export of a month on
// an installation, timed, against the same statements run on the database
// alone with their rows read and discarded; and the export's peak memory.

#include "ClientStatements.h"
#include "FileTimes.h"
#include "IsqlScript.h"
#include "PeakMemory.h"
#include "RecordedStatements.h"

#include "util/MessageService.h"
#include "config/Installation.h"
#include "config/ProgramParameters.h"
#include "db/Tdm.h"
#include "export/ExportRun.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace kvbzu;

namespace {

// Nobody watches a benchmark: every question is answered "Yes", and the last
// message is kept to explain a run that did not write its files.
class UnattendedMessages : public MessageService {
public:
    // Only the latest text is kept, overwriting any earlier message. A Yes/No question is answered
    // Yes so the export carries on, and any other set of buttons gets Ok.
    MessageAnswer show(const UserMessage& message) override
    {
        last = message.text;
        return message.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    // The text of the most recent message shown, quoted when a run fails. It is never cleared
    // between runs.
    QString last;
};

// Flushes after each line, so every run's result appears as soon as it is printed, even when
// stdout is piped.
void print(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// One export run; raises kvbzu::Error when it does not write its files.
void exportOnce(Tdm& dm, UnattendedMessages& messages, const ExportSettings& settings, const QString& fiscalYear,
                ExportObserver& observer)
{
    ExportRun run(dm, messages, observer);
    const ExportRun::Outcome outcome = run.run(settings, fiscalYear);
    // Written and WrittenWithFindings both count as success. Any other outcome throws with the
    // run's failure text and the last message shown.
    if (outcome != ExportRun::Outcome::Written && outcome != ExportRun::Outcome::WrittenWithFindings)
        throw Error(QStringLiteral("the export did not write its files: %1 %2").arg(run.failure(), messages.last));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile replaces the target only on commit. A failed open, write or commit leaves an
    // existing file as it was and raises Error.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw Error(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

// Milliseconds shown as seconds with three places: 1234 gives "1.234 s".
QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 3) + QStringLiteral(" s");
}

// KiB shown as MiB with one place: 5120 gives "5.0 MiB".
QString mebibytes(qint64 kib)
{
    return QString::number(kib / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Export time against the time of its queries alone."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("folder that holds Vora.ini"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("reference month"), QStringLiteral("MM"),
                                   QStringLiteral("12"));
    const QCommandLineOption entity(QStringLiteral("entity"), QStringLiteral("accounting entity"), QStringLiteral("N"),
                                    QStringLiteral("1"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QStringLiteral("timed runs of each side"),
                                    QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption isqlScriptFile(
        QStringLiteral("isql-script"),
        QStringLiteral("after the warm-up, write its statements as a script for isql-fb to FILE, print the "
                       "database's location and stop"),
        QStringLiteral("FILE"));
    const QCommandLineOption clientStatementsFile(
        QStringLiteral("client-statements"),
        QStringLiteral("after the warm-up, write its statements with their bound values for "
                       "kvbzu-export-floor-client to FILE, print the database's location and stop"),
        QStringLiteral("FILE"));
    const QCommandLineOption filesOnly(
        QStringLiteral("files-only"),
        QStringLiteral("time the export's files only: no statements recorded, no queries run alone"));
    parser.addOptions({install, month, entity, repeat, isqlScriptFile, clientStatementsFile, filesOnly});
    parser.addHelpOption();
    parser.process(app);
    // Nothing can run without --install: the help text goes to stderr and the exit code is 64.
    if (!parser.isSet(install)) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 64;
    }
    // A non-numeric, zero or negative --repeat parses to 0 or less and is raised to one timed run.
    const int repeats = std::max(1, parser.value(repeat).toInt());

    try {
        UnattendedMessages messages;
        const Installation installation(parser.value(install));
        Tdm dm(installation, messages, [] {});
        // The fiscal year is read once from the client record and passed to every export run.
        const QString fiscalYear = dm.readClientRecord().fiscalYear;
        const ProgramParameters parameters = ProgramParameters::of(installation);
        // The exported files go to a temporary folder, which QTemporaryDir removes when output is
        // destroyed at the end of the try block.
        QTemporaryDir output;

        // Every file this version builds is written with its records: the
        // initial files and the chart of accounts are included.
        ExportSettings settings;
        settings.applyMonthDefaults(parser.value(month).toInt());
        settings.skipInitialFiles = false;
        settings.exportChart = true;
        settings.entity = parser.value(entity);
        settings.unit = parameters.unitCode();
        settings.outputFolder = output.path() + u'/';
        settings.multipleCheques = MultipleChequesPolicy::Continue;

        // A first run records the statements and warms the database's cache
        // for both sides alike.
        RecordedStatements statements;
        // --files-only turns off both recording and replay. The warm-up export still runs.
        const bool replaying = !parser.isSet(filesOnly);
        if (replaying)
            dm.setStatementTrace(&statements);
        FileTimes fileTimes;
        exportOnce(dm, messages, settings, fiscalYear, fileTimes);
        // Tracing is detached before the timed runs, so they neither add to statements nor pay the
        // cost of tracing.
        dm.setStatementTrace(nullptr);

        // Either script option ends the program once the files are written. The database's
        // location is printed so the script can be run against the same database. Under
        // --files-only nothing was recorded, so the files are built from an empty record.
        if (parser.isSet(isqlScriptFile) || parser.isSet(clientStatementsFile)) {
            if (parser.isSet(isqlScriptFile))
                writeFile(parser.value(isqlScriptFile), isqlScript(statements));
            if (parser.isSet(clientStatementsFile))
                writeFile(parser.value(clientStatementsFile), clientStatements(statements));
            print(dm.Conexao().location());
            return 0;
        }

        // -1 means no time yet: the first run's time is taken as it is, and later runs can only
        // lower it.
        qint64 bestExport = -1;
        qint64 bestQueries = -1;
        qint64 exportPeak = 0;
        qint64 queriesPeak = 0;
        qint64 rows = 0;
        // Each file's best time over the timed runs, by file number.
        QMap<int, FileTimes::Entry> bestFiles;
        // Resident size before the timed runs, printed beside both peaks for comparison.
        const qint64 residentBefore = PeakMemory::currentKiB();
        for (int i = 0; i < repeats; ++i) {
            // The peak is reset before each side, so exportPeak and queriesPeak each measure only
            // their own side. Each keeps its maximum across runs.
            PeakMemory::reset();
            QElapsedTimer timer;
            timer.start();
            // fileTimes is reused as the observer and cleared, so its entries hold only this run's
            // files.
            fileTimes.clear();
            exportOnce(dm, messages, settings, fiscalYear, fileTimes);
            const qint64 exportMs = timer.elapsed();
            for (const FileTimes::Entry& file : fileTimes.entries()) {
                // Keeps, for each file number, the entry with the fewest microseconds. QMap then
                // yields the files in ascending number for the table.
                auto best = bestFiles.find(file.number);
                if (best == bestFiles.end() || file.microseconds < best->microseconds)
                    bestFiles.insert(file.number, file);
            }
            exportPeak = std::max(exportPeak, PeakMemory::peakKiB());

            // Files-only mode tracks only the export's best time and skips the replay.
            if (!replaying) {
                bestExport = bestExport < 0 ? exportMs : std::min(bestExport, exportMs);
                print(QStringLiteral("run %1: export %2").arg(i + 1).arg(seconds(exportMs)));
                continue;
            }
            PeakMemory::reset();
            timer.restart();
            // Each run overwrites rows, so the count printed is the one from the last replay.
            rows = statements.replay(dm);
            const qint64 queriesMs = timer.elapsed();
            queriesPeak = std::max(queriesPeak, PeakMemory::peakKiB());
            bestExport = bestExport < 0 ? exportMs : std::min(bestExport, exportMs);
            bestQueries = bestQueries < 0 ? queriesMs : std::min(bestQueries, queriesMs);
            print(QStringLiteral("run %1: export %2, queries alone %3").arg(i + 1).arg(seconds(exportMs), seconds(queriesMs)));
        }
        print(QStringLiteral("file  records  best time (ms)  name"));
        // Fields are right-aligned to widths of 4, 8 and 15, with the time in milliseconds to one
        // place: 2500 µs prints as 2.5.
        for (const FileTimes::Entry& file : bestFiles)
            print(QStringLiteral("%1 %2 %3  %4")
                      .arg(file.number, 4)
                      .arg(file.records, 8)
                      .arg(file.microseconds / 1000.0, 15, 'f', 1)
                      .arg(file.name));
        print(QStringLiteral("installation      %1").arg(parser.value(install)));
        // In files-only mode there is no query time to compare, so output stops after the export
        // time and its peak.
        if (!replaying) {
            print(QStringLiteral("export            %1 (best of %2)").arg(seconds(bestExport)).arg(repeats));
            print(QStringLiteral("peak memory       export %1").arg(mebibytes(exportPeak)));
            return 0;
        }
        print(QStringLiteral("statements        %1 (%2 rows read)").arg(statements.size()).arg(rows));
        print(QStringLiteral("export            %1 (best of %2)").arg(seconds(bestExport)).arg(repeats));
        print(QStringLiteral("queries alone     %1 (best of %2)").arg(seconds(bestQueries)).arg(repeats));
        // The export time divided by the query time: 6000 ms against 2000 ms prints 3.00. A zero
        // query time prints 0.00 instead of dividing by zero.
        print(QStringLiteral("ratio             %1").arg(bestQueries > 0 ? double(bestExport) / double(bestQueries) : 0.0, 0, 'f', 2));
        print(QStringLiteral("peak memory       export %1, queries alone %2 (resident before: %3)")
                  .arg(mebibytes(exportPeak), mebibytes(queriesPeak), mebibytes(residentBefore)));
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
}
