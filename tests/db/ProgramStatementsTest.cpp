#include "annexes/AnnexRegistry.h"
#include "annexes/AnnexStopped.h"
#include "annexes/ResolutionHeading.h"
#include "db/StatementTrace.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "export/ExportFiles.h"
#include "export/ExportRun.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace kvbzu;

namespace {

// Every distinct statement text the program ran, and what was running it
// (an export file's number, or an annex's numeral).
class DistinctStatements : public StatementTrace {
public:
    void executed(const QString& sql, const QVariantList&) override
    {
        statements.insert(sql);
        readers.insert(current);
    }
    QString current;
    QSet<QString> statements;
    QSet<QString> readers;
};

// Names the file being written as the trace's reader.
class FileNamer : public ExportObserver {
public:
    explicit FileNamer(DistinctStatements& trace) : trace_(trace) {}
    void fileStarted(const ExportFileInfo& file) override { trace_.current = QString::number(file.number); }

private:
    DistinctStatements& trace_;
};

void exportEveryMonth(Tdm& dm, const QString& out, DistinctStatements& trace)
{
    test::RecordingMessageService messages;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        FileNamer observer(trace);
        ExportRun run(dm, messages, observer);
        ExportSettings settings;
        settings.applyMonthDefaults(month);
        settings.entity = QStringLiteral("1");
        settings.unit = QStringLiteral("110301");
        settings.outputFolder = out;
        settings.multipleCheques = MultipleChequesPolicy::Continue;
        trace.current = QStringLiteral("checks");
        const ExportRun::Outcome outcome = run.run(settings, dm.readClientRecord().fiscalYear);
        EXPECT_TRUE(outcome == ExportRun::Outcome::Written || outcome == ExportRun::Outcome::WrittenWithFindings)
            << run.failure().toStdString();
    }
}

// Every annex in March, consolidated with its defaults and for an entity
// with a link and the other answers to its questions; in January and
// December (the year's ends) with its defaults.
void runEveryAnnex(Tdm& dm, DistinctStatements& trace)
{
    dm.MEXER = dm.readClientRecord().fiscalYear;
    dm.ResolucaoZU = resolutionHeadingFor(dm.MEXER).annexes;
    Rows link = dm.read(QStringLiteral("SELECT FIRST 1 VINGRUPO, VINCODIGO FROM VINCODIGO ORDER BY 1, 2"));
    ASSERT_TRUE(link.next());
    const QString account = dm.prepare(QStringLiteral("SELECT FIRST 1 CONTA FROM DESCON ORDER BY 1"))
                                .firstValue()
                                .value_or(QVariant())
                                .toString();
    const QString destination = dm.prepare(QStringLiteral("SELECT FIRST 1 COD FROM DESTINO ORDER BY 1"))
                                    .firstValue()
                                    .value_or(QVariant())
                                    .toString();
    const std::function<void(AnnexSelection&, AnnexOptions&)> variants[] = {
        [](AnnexSelection&, AnnexOptions&) {},
        [&](AnnexSelection& selection, AnnexOptions& options) {
            selection.chooseEntity(AnnexSelection::entityEntry(1, QStringLiteral("PREFEITURA")));
            selection.VGRUPO = link.value(0).toString();
            selection.VCODIGO = link.value(1).toString();
            options.basis = AnnexOptions::Basis::Paga;
            options.option = 1;
            options.hideCancellations = true;
            options.extraPayments = true;
            options.allYears = true;
            options.byEntity = true;
        },
        [&](AnnexSelection& selection, AnnexOptions& options) {
            selection.chooseEntity(AnnexSelection::entityEntry(1, QStringLiteral("PREFEITURA")));
            selection.VGRUPO = link.value(0).toString();
            options.account = account;
            options.destination = destination;
            options.budgetPayments = false;
        },
    };
    for (const AnnexEntry& entry : annexEntries()) {
        if (!entry.compute)
            continue;
        trace.current = entry.roman;
        for (int month : {1, 3, 12}) {
            for (const auto& choose : variants) {
                if (month != 3 && &choose != &variants[0])
                    continue;
                AnnexSelection selection = AnnexSelection::forMonth(month, dm.MEXER);
                AnnexOptions options;
                choose(selection, options);
                const AnnexContext context{dm, selection, options, dm.ResolucaoZU};
                try {
                    computeAnnex(entry, context);
                } catch (const AnnexStopped&) {
                    // A stop is an answer of the annex, after its reads.
                }
            }
        }
    }
}

// The statements the program really runs, recorded while it exports every
// month of the demo installation and computes every annex, each prepare
// against a freshly installed schema: a table, column or procedure missing
// from the schema fails here, named with the statement.
TEST(ProgramStatementsTest, EveryStatementTheExportAndTheAnnexesRunPreparesAgainstTheInstalledSchema)
{
    QTemporaryDir demo;
    ASSERT_TRUE(demo.isValid());
    DemoInstallation(DemoOptions{demo.path()}).install();
    const QString out = demo.filePath(QStringLiteral("saida")) + u'/';
    QDir().mkpath(out);
    test::RecordingMessageService messages;
    Tdm dm(Installation(demo.path()), messages, [] {});
    DistinctStatements trace;
    dm.setStatementTrace(&trace);
    exportEveryMonth(dm, out, trace);
    runEveryAnnex(dm, trace);
    dm.setStatementTrace(nullptr);

    // Every file and every annex read through the traced reader.
    for (int number = 1; number <= kExportFileCount; ++number)
        EXPECT_TRUE(trace.readers.contains(QString::number(number))) << "file " << number << " ran no statement";
    for (const AnnexEntry& entry : annexEntries())
        EXPECT_TRUE(!entry.compute || trace.readers.contains(entry.roman))
            << "annex " << entry.roman.toStdString() << " ran no statement";

    test::TestDatabase installed;
    QSqlQuery probe(installed.connection());
    ASSERT_FALSE(probe.prepare(QStringLiteral("SELECT NAO_EXISTE FROM CADCLI")))
        << "preparing must reach the server, or no missing column would show";
    QStringList failures;
    for (const QString& statement : std::as_const(trace.statements)) {
        QSqlQuery query(installed.connection());
        if (!query.prepare(statement))
            failures << query.lastError().text() + QStringLiteral("\n    ") + statement;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " statement(s) do not prepare:\n"
                                    << failures.join(QStringLiteral("\n\n")).toStdString();
}

} // namespace
