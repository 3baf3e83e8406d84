// Measures what building an annex costs beyond its queries: the annex's data
// for a month, timed, against the same statements run on the database alone
// with their rows read and discarded. Runs alternate between the two sides
// and the medians are compared.

#include "RecordedStatements.h"

#include "annexes/AnnexRegistry.h"
#include "app/MainWindowTexts.h"
#include "util/MessageService.h"
#include "config/Installation.h"
#include "db/Tdm.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kvbzu;

namespace {

class QuietMessages : public MessageService {
public:
    MessageAnswer show(const UserMessage&) override { return MessageAnswer::Ok; }
};

void print(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 3) + QStringLiteral(" s");
}

} // namespace

int main(int argc, char* argv[])
{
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
    parser.addOptions({install, month, annex, repeat});
    parser.addHelpOption();
    parser.process(app);
    const AnnexEntry* entry = findAnnex(parser.value(annex));
    if (!parser.isSet(install) || !entry || entry->notice) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 64;
    }
    const int repeats = std::max(1, parser.value(repeat).toInt());

    try {
        QuietMessages messages;
        Tdm dm(Installation(parser.value(install)), messages, [] {});
        dm.MEXER = dm.readClientRecord().fiscalYear;
        const AnnexSelection selection = AnnexSelection::forMonth(parser.value(month).toInt(), dm.MEXER);
        const AnnexOptions options;
        const AnnexContext context{dm, selection, options, resolutionHeadingFor(dm.MEXER).annexes};

        // A first run records the statements and warms the database's cache
        // for both sides alike.
        RecordedStatements statements;
        dm.setStatementTrace(&statements);
        computeAnnex(*entry, context);
        dm.setStatementTrace(nullptr);

        std::vector<qint64> annexTimes;
        std::vector<qint64> queryTimes;
        std::vector<qint64> layoutTimes;
        qint64 rows = 0;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            const AnnexData data = computeAnnex(*entry, context);
            annexTimes.push_back(timer.elapsed());
            timer.restart();
            entry->layOut(data);
            layoutTimes.push_back(timer.elapsed());
            timer.restart();
            rows = statements.replay(dm);
            queryTimes.push_back(timer.elapsed());
            print(QStringLiteral("run %1: annex %2, queries alone %3, layout %4")
                      .arg(i + 1)
                      .arg(seconds(annexTimes.back()), seconds(queryTimes.back()), seconds(layoutTimes.back())));
        }
        const qint64 annexMs = median(annexTimes);
        const qint64 queriesMs = median(queryTimes);
        print(QStringLiteral("installation      %1").arg(parser.value(install)));
        print(QStringLiteral("statements        %1 (%2 rows read)").arg(statements.size()).arg(rows));
        print(QStringLiteral("annex data        %1 (median of %2)").arg(seconds(annexMs)).arg(repeats));
        print(QStringLiteral("queries alone     %1 (median of %2)").arg(seconds(queriesMs)).arg(repeats));
        print(QStringLiteral("page layout       %1 (median of %2)").arg(seconds(median(layoutTimes))).arg(repeats));
        print(QStringLiteral("ratio             %1").arg(queriesMs > 0 ? double(annexMs) / double(queriesMs) : 0.0, 0, 'f', 2));
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
}
