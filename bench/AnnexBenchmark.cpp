// Measures what building an annex costs beyond its queries: the annex's data
// for a month, timed, against the same statements run on the database alone
// with their rows read and discarded. Runs alternate between the two sides
// and the medians are compared, in wall time and in the process's processor
// time (the embedded engine works in the process, so on a machine shared
// with other work the processor time is the steadier of the two). The
// slowest statement texts of the last run alone show where the time goes.

#include "RecordedStatements.h"

#include "annexes/AnnexRegistry.h"
#include "annexes/ResolutionHeading.h"
#include "util/MessageService.h"
#include "config/Installation.h"
#include "db/Tdm.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kvbzu;

namespace {

// Answers Ok to every message without showing anything, so each message the data module raises
// during a run returns at once.
class QuietMessages : public MessageService {
public:
    MessageAnswer show(const UserMessage&) override { return MessageAnswer::Ok; }
};

void print(const QString& line)
{
    // Each line is flushed as soon as it is written, so every run's line shows up when that run
    // ends, even when stdout is a pipe.
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Sorts its own copy and takes the element at size/2. For five runs that is index 2, the middle
// one; for four it is index 2, the upper of the two middle values. The vector must not be empty;
// main clamps the repeat count to at least 1, so every vector it passes here holds a value.
qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString seconds(qint64 ms)
{
    // Milliseconds shown as seconds with three decimals: 1234 gives "1.234 s".
    return QString::number(ms / 1000.0, 'f', 3) + QStringLiteral(" s");
}

// Processor time of the process so far (user and system), in milliseconds.
qint64 processorMs()
{
    // RUSAGE_SELF covers every thread of the process, so work the embedded engine does on its own
    // threads is counted too.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Microseconds are truncated to whole milliseconds: 2 s and 345678 µs give 2345.
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Wall and processor time of one run of `work`.
struct RunTime {
    qint64 wallMs;
    qint64 processorMs;
};

template <typename Work>
RunTime timed(Work&& work)
{
    // Both clocks bracket only the call to work. Processor time is the difference of two process
    // totals, so anything else the process does meanwhile is counted as well.
    QElapsedTimer timer;
    timer.start();
    const qint64 processorStart = processorMs();
    work();
    return {timer.elapsed(), processorMs() - processorStart};
}

void printSlowest(const QHash<QString, qint64>& nanosecondsByText, int count)
{
    // Pairs put the time first so that the sort orders by it, largest total first.
    std::vector<std::pair<qint64, QString>> byTime;
    for (auto it = nanosecondsByText.cbegin(); it != nanosecondsByText.cend(); ++it)
        byTime.emplace_back(it.value(), it.key());
    std::sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Lists at most count texts, each cut to its first 300 characters. Nanoseconds are divided by
    // a million so that seconds() gets milliseconds.
    for (int i = 0; i < count && i < int(byTime.size()); ++i)
        print(QStringLiteral("  %1  %2").arg(seconds(byTime[i].first / 1000000), byTime[i].second.left(300)));
}

} // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform lets the application start without a display, unless the environment
    // already names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Annex time against the time of its queries alone."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("folder that holds Vora.ini"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("reference month"), QStringLiteral("MM"),
                                   QStringLiteral("12"));
    const QCommandLineOption annex(QStringLiteral("annex"), QStringLiteral("annex (roman)"), QStringLiteral("ROMAN"),
                                   QStringLiteral("IV"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QStringLiteral("timed runs of each side"),
                                    QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption basis(QStringLiteral("basis"), QStringLiteral("Annex IV: paga or empenhada"),
                                   QStringLiteral("BASIS"), QStringLiteral("empenhada"));
    const QCommandLineOption slowest(QStringLiteral("slowest"), QStringLiteral("slowest statement texts to list"),
                                     QStringLiteral("N"), QStringLiteral("3"));
    parser.addOptions({install, month, annex, repeat, basis, slowest});
    parser.addHelpOption();
    parser.process(app);
    const AnnexEntry* entry = findAnnex(parser.value(annex));
    // Without an install folder, with an annex name that findAnnex does not know, or with an entry
    // that has a notice, the usage text goes to stderr and the exit code is 64.
    if (!parser.isSet(install) || !entry || entry->notice) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 64;
    }
    // A repeat value that is not a number, or is below 1, becomes 1.
    const int repeats = std::max(1, parser.value(repeat).toInt());

    try {
        QuietMessages messages;
        Tdm dm(Installation(parser.value(install)), messages, [] {});
        // MEXER must be set first: the selection and the resolution heading below are both derived
        // from it.
        dm.MEXER = dm.readClientRecord().fiscalYear;
        const AnnexSelection selection = AnnexSelection::forMonth(parser.value(month).toInt(), dm.MEXER);
        AnnexOptions options;
        if (parser.value(basis) == u"paga")
            options.basis = AnnexOptions::Basis::Paga;
        const AnnexContext context{dm, selection, options, resolutionHeadingFor(dm.MEXER).annexes};

        // A first run records the statements and warms the database's cache
        // for both sides alike.
        RecordedStatements statements;
        // The trace is attached only around this first computation, so the statements are recorded
        // once. Detaching it before the timed loop keeps the later runs from appending to the
        // recording.
        dm.setStatementTrace(&statements);
        computeAnnex(*entry, context);
        dm.setStatementTrace(nullptr);

        std::vector<qint64> annexTimes, annexProcessor, queryTimes, queryProcessor, layoutTimes;
        qint64 rows = 0;
        QHash<QString, qint64> nanosecondsByText;
        for (int i = 0; i < repeats; ++i) {
            AnnexData data;
            // The annex side covers its queries plus all the work computeAnnex does with their
            // rows. Layout is timed on its own and is left out of the ratio.
            const RunTime annexRun = timed([&] { data = computeAnnex(*entry, context); });
            const RunTime layoutRun = timed([&] { entry->layOut(data); });
            // Cleared in every run, so after the loop only the last replay's per-text times remain
            // for printSlowest.
            nanosecondsByText.clear();
            // Replays the recorded texts with their recorded values, reading every row and
            // discarding it.
            const RunTime queryRun = timed([&] { rows = statements.replay(dm, &nanosecondsByText); });
            annexTimes.push_back(annexRun.wallMs);
            annexProcessor.push_back(annexRun.processorMs);
            layoutTimes.push_back(layoutRun.wallMs);
            queryTimes.push_back(queryRun.wallMs);
            queryProcessor.push_back(queryRun.processorMs);
            print(QStringLiteral("run %1: annex %2 (processor %3), queries alone %4 (processor %5), layout %6")
                      .arg(i + 1)
                      .arg(seconds(annexRun.wallMs), seconds(annexRun.processorMs), seconds(queryRun.wallMs),
                           seconds(queryRun.processorMs), seconds(layoutRun.wallMs)));
        }
        // Annex time over query time, so a value above 1 is the annex's cost beyond its queries.
        // For example, 3000 ms against 2000 ms gives "1.50". A zero divisor gives "0.00".
        const auto ratio = [](qint64 a, qint64 b) { return QString::number(b > 0 ? double(a) / double(b) : 0.0, 'f', 2); };
        const qint64 annexMs = median(annexTimes);
        const qint64 queriesMs = median(queryTimes);
        print(QStringLiteral("installation      %1").arg(parser.value(install)));
        // rows holds the count from the last replay only.
        print(QStringLiteral("statements        %1 (%2 rows read)").arg(statements.size()).arg(rows));
        print(QStringLiteral("annex data        %1, processor %2 (medians of %3)")
                  .arg(seconds(annexMs), seconds(median(annexProcessor)))
                  .arg(repeats));
        print(QStringLiteral("queries alone     %1, processor %2 (medians of %3)")
                  .arg(seconds(queriesMs), seconds(median(queryProcessor)))
                  .arg(repeats));
        print(QStringLiteral("page layout       %1 (median of %2)").arg(seconds(median(layoutTimes))).arg(repeats));
        print(QStringLiteral("ratio             %1, processor %2")
                  .arg(ratio(annexMs, queriesMs), ratio(median(annexProcessor), median(queryProcessor))));
        print(QStringLiteral("slowest statements of the last run alone:"));
        printSlowest(nanosecondsByText, parser.value(slowest).toInt());
        return 0;
    } catch (const Error& e) {
        // Errors end with exit code 2, which is distinct from the usage code 64.
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
}
