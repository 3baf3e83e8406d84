#include "cli/ExportCommand.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleMessageService.h"
#include "config/InstallationLookup.h"
#include "config/ProgramParameters.h"
#include "db/Tdm.h"
#include "export/ExportRun.h"
#include "export/files/ExportFileBuilders.h"
#include "util/Error.h"
#include "util/funcoes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace kvbzu {

namespace {

// Prints each file's row once it has its final code.
class ConsoleExportObserver : public ExportObserver {
public:
    void statusRowChanged(const StatusList& list, int row) override
    {
        const StatusRow& r = list.rows().at(row);
        if (r.code == FileStatus::kWriting)
            return;
        printLine(QStringLiteral("%1 %2 %3 %4").arg(r.code, r.listName, r.lines.isEmpty() ? QStringLiteral("0") : r.lines,
                                                FileStatus::legend(r.code)));
    }
    void fileNotBuilt(const ExportFileInfo& file, const QString&) override
    {
        printLine(QStringLiteral("- %1 (arquivo ainda não gerado por esta versão)").arg(file.captionText().trimmed()));
    }
    void showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders) override
    {
        printLine(QStringLiteral("Relação de Ordens de Pagamentos com mais de um CHEQUE cadastrado"));
        printLine(QStringLiteral("Entidade;Ordem Pag.;Ano;Empenho;Parcela;Qtd. de Cheques"));
        for (const MultipleChequeOrder& o : orders)
            printLine(QStringList{o.entity, o.order, o.year, o.commitment, o.parcel, o.chequeCount}.join(u';'));
    }
};

// The managing unit code of an entity (CODAUDESP), empty when none.
QString entityUnitCode(Tdm& dm, const QString& entity)
{
    QSqlQuery q = dm.exec(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ") + QuotedSql(entity));
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

} // namespace

int runExportCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Gera os arquivos do MORVEX de um mês de referência."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("pasta que contém o Vora.ini"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("mês de referência (01 a 12)"),
                                   QStringLiteral("MM"));
    const QCommandLineOption entity(QStringLiteral("entity"), QStringLiteral("código da entidade contábil"),
                                    QStringLiteral("N"));
    const QCommandLineOption unit(QStringLiteral("unit"), QStringLiteral("código da unidade gestora"),
                                  QStringLiteral("CODE"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("pasta de saída, terminada pelo separador"),
                                 QStringLiteral("FOLDER/"));
    const QCommandLineOption noConsolidated(QStringLiteral("no-consolidated"),
                                            QStringLiteral("exporta apenas os dados da entidade"));
    const QCommandLineOption initial(QStringLiteral("initial"), QStringLiteral("exporta os arquivos iniciais"));
    const QCommandLineOption noInitial(QStringLiteral("no-initial"), QStringLiteral("não exporta os arquivos iniciais"));
    const QCommandLineOption chart(QStringLiteral("chart"), QStringLiteral("exporta o elenco contábil"));
    const QCommandLineOption noChart(QStringLiteral("no-chart"), QStringLiteral("não exporta o elenco contábil"));
    const QCommandLineOption multipleCheques(QStringLiteral("on-multiple-cheques"),
                                             QStringLiteral("ordens pagas com vários cheques: stop ou continue"),
                                             QStringLiteral("stop|continue"));
    parser.addOptions({install, month, entity, unit, out, noConsolidated, initial, noInitial, chart, noChart,
                       multipleCheques});
    if (const std::optional<int> status = parseCommand(parser, QStringLiteral("export"), arguments))
        return *status;
    bool monthOk = false;
    const int monthNumber = parser.value(month).toInt(&monthOk);
    const QString policy = parser.value(multipleCheques);
    if (!parser.isSet(month) || !monthOk || monthNumber < 1 || monthNumber > 12 || !parser.isSet(entity)
        || (parser.isSet(initial) && parser.isSet(noInitial)) || (parser.isSet(chart) && parser.isSet(noChart))
        || (!policy.isEmpty() && policy != u"stop" && policy != u"continue") || !parser.positionalArguments().isEmpty()) {
        return usageError(parser, QStringLiteral("export"));
    }

    ConsoleMessageService messages;
    bool terminate = false;
    try {
        const Installation installation =
            parser.isSet(install) ? Installation(parser.value(install)) : InstallationLookup::ofRunningProgram().find();
        Tdm dm(installation, messages, [&terminate] { terminate = true; });
        const ClientRecord client = dm.readClientRecord();
        const ProgramParameters parameters = ProgramParameters::of(installation);

        ExportSettings settings;
        settings.applyMonthDefaults(monthNumber);
        settings.entity = parser.value(entity);
        settings.consolidated = !parser.isSet(noConsolidated);
        if (parser.isSet(initial) || parser.isSet(noInitial))
            settings.skipInitialFiles = parser.isSet(noInitial);
        if (parser.isSet(chart) || parser.isSet(noChart))
            settings.exportChart = parser.isSet(chart);
        settings.outputFolder = parser.isSet(out) ? QDir::toNativeSeparators(parser.value(out)) : parameters.outputFolder();
        settings.unit = parser.value(unit);
        if (!parser.isSet(unit)) {
            settings.unit = entityUnitCode(dm, settings.entity);
            if (settings.unit.isEmpty())
                settings.unit = parameters.unitCode();
        }
        settings.multipleCheques = policy == u"continue" ? MultipleChequesPolicy::Continue : MultipleChequesPolicy::Stop;

        ConsoleExportObserver observer;
        ExportRun run(dm, messages, observer);
        registerExportFileBuilders(run);
        const ExportRun::Outcome outcome = run.run(settings, client.fiscalYear);

        for (const Finding& f : run.validationLog().findings())
            printLine(QStringLiteral("%1;%2;%3;%4").arg(f.seq).arg(f.tipo, f.id, f.erro));
        switch (outcome) {
        case ExportRun::Outcome::Written:
        case ExportRun::Outcome::NothingExported: return 0;
        case ExportRun::Outcome::WrittenWithFindings: return 1;
        default: return 2;
        }
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return 2;
    }
}

} // namespace kvbzu
