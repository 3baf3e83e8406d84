/*
 * Runs the export command. It validates the arguments, opens the installation's database and fills
 * ExportSettings from the month defaults and the options. It then hands the settings to ExportRun
 * with an observer that prints each file's final status. After the run, every validation finding
 * is printed as one semicolon-separated line, and the outcome becomes the exit status unless a
 * termination signal cancelled the run. With --package, a run that wrote all its files is then
 * zipped by packageRun and noted in the run history.
 */
#include "cli/ExportCommand.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleMessageService.h"
#include "config/InstallationLookup.h"
#include "config/ProgramParameters.h"
#include "db/AccountingEntity.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "app/ProgramVersion.h"
#include "app/TerminationRequests.h"
#include "cli/SignalStoppedJob.h"
#include "export/ExportRun.h"
#include "export/MonthPackage.h"
#include "export/RunHistory.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kvbzu {

namespace {

// A finding as one line "SEQ;TIPO;ID;ERRO", whatever line breaks or tabs a
// register text brought into it.
QString findingLine(const Finding& f)
{
    // %1 takes the sequence number, then a single multi-argument arg fills %2 to %4 at once.
    QString line = QStringLiteral("%1;%2;%3;%4").arg(f.seq).arg(f.tipo, f.id, f.erro);
    // Other_Control covers newlines, carriage returns and tabs, so each finding stays on one line.
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return line;
}

// Prints each file's row once it has its final code.
class ConsoleExportObserver : public ExportObserver {
public:
    // Called on every change of a row; the row still being written is skipped.
    void statusRowChanged(const StatusList& list, int row) override
    {
        const StatusRow& r = list.rows().at(row);
        if (r.code == FileStatus::kWriting)
            return;
        // Fields are the code, the list name, the line count (0 when the count is empty) and the
        // code's legend, separated by spaces.
        printLine(QStringLiteral("%1 %2 %3 %4").arg(r.code, r.listName, r.lines.isEmpty() ? QStringLiteral("0") : r.lines,
                                                FileStatus::legend(r.code)));
    }
    // The header's columns name, in order, the fields joined by semicolons below.
    void showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders) override
    {
        printLine(QStringLiteral("Relação de Ordens de Pagamentos com mais de um CHEQUE cadastrado"));
        printLine(QStringLiteral("Entidade;Ordem Pag.;Ano;Empenho;Parcela;Qtd. de Cheques"));
        for (const MultipleChequeOrder& o : orders)
            printLine(QStringList{o.entity, o.order, o.year, o.commitment, o.parcel, o.chequeCount}.join(u';'));
    }
    // SIGINT and SIGTERM stop the run between two files.
    bool cancelRequested() override { return terminationSignal() != 0; }
};

// True only for non-empty text made of ASCII digits 0 to 9; signs, spaces and the digits of other
// scripts fail.
bool digitsOnly(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What is wrong with the arguments, in one line; empty when they can run.
QString usageProblem(const QCommandLineParser& parser, const QCommandLineOption& month,
                     const QCommandLineOption& entity, const QCommandLineOption& unit,
                     const QCommandLineOption& multipleCheques)
{
    // Checks run in this order, and the first failure is the only one reported.
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("Argumento não esperado: %1").arg(parser.positionalArguments().first());
    // Whether the month is set is tested apart from whether it is valid, so a missing month gets
    // its own message; monthArgument returns nothing in both cases.
    if (!parser.isSet(month))
        return QStringLiteral("Falta a opção --month (mês de referência, 01 a 12)");
    if (!monthArgument(parser, month))
        return QStringLiteral("Mês de referência inválido: \"%1\" (informe de 01 a 12)").arg(parser.value(month));
    if (!parser.isSet(entity))
        return QStringLiteral("Falta a opção --entity (código da entidade contábil)");
    if (!digitsOnly(parser.value(entity)))
        return QStringLiteral("Entidade contábil inválida: \"%1\" (informe o código numérico da entidade)")
            .arg(parser.value(entity));
    // --unit is optional: only a given value is checked here, and a missing one is filled by
    // defaultUnit once the database is open.
    if (parser.isSet(unit) && !isManagingUnitCode(parser.value(unit)))
        return QStringLiteral("Unidade gestora inválida: \"%1\" (informe os %2 dígitos do código da unidade gestora)")
            .arg(parser.value(unit))
            .arg(kManagingUnitCodeWidth);
    // Options are looked up by name, so these strings must match the option names added in
    // runExportCommand; passing this check leaves at most one flag of each pair set.
    for (const auto& [yes, no] : {std::pair{"initial", "no-initial"}, std::pair{"chart", "no-chart"}}) {
        if (parser.isSet(QString::fromLatin1(yes)) && parser.isSet(QString::fromLatin1(no)))
            return QStringLiteral("As opções --%1 e --%2 se contradizem: use só uma").arg(QString::fromLatin1(yes),
                                                                                       QString::fromLatin1(no));
    }
    // value() is empty when the option is unset, hence the isSet test before comparing.
    const QString policy = parser.value(multipleCheques);
    if (parser.isSet(multipleCheques) && policy != u"stop" && policy != u"continue")
        return QStringLiteral("Valor desconhecido para --on-multiple-cheques: \"%1\" (use stop ou continue)").arg(policy);
    return QString();
}

// The unit of the run when --unit is not given: the entity's managing unit
// code, else the last unit used, said on the output; empty when neither is
// a unit code (the run then refuses it and names the mapping window).
QString defaultUnit(Tdm& dm, const QString& entity, const ProgramParameters& parameters)
{
    const std::optional<AccountingEntity> found = findAccountingEntity(dm, entity);
    if (!found)
        return QString(); // the run refuses the entity
    // The entity's own code is returned as stored; only the fallback to the last unit is checked
    // with isManagingUnitCode.
    if (!found->unitCode.isEmpty())
        return found->unitCode;
    const QString last = parameters.unitCode().trimmed();
    if (!isManagingUnitCode(last))
        return QString();
    printLine(QStringLiteral("Atenção: a entidade %1 não tem o código da Unidade Gestora do MORVEX (Relacionamento das "
                             "Entidades Contábeis); usada a última unidade gerada: %2")
                  .arg(entity, last));
    return last;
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
    const QCommandLineOption package(QStringLiteral("package"),
                                     QStringLiteral("gera também o pacote do mês (zip ao lado dos arquivos); sem o "
                                                    "pacote a saída é 2"));
    parser.addOptions({install, month, entity, unit, out, noConsolidated, initial, noInitial, chart, noChart,
                       multipleCheques, package});
    if (const std::optional<int> status = parseCommand(parser, QStringLiteral("export"), arguments))
        return *status;
    if (const QString problem = usageProblem(parser, month, entity, unit, multipleCheques); !problem.isEmpty())
        return usageError(parser, QStringLiteral("export"), problem);
    // The month has already passed usageProblem, so toInt gives 1 to 12.
    const int monthNumber = parser.value(month).toInt();
    const QString policy = parser.value(multipleCheques);

    ConsoleMessageService messages;
    bool terminate = false;
    try {
        // Without --install, the installation is located from the running program.
        const Installation installation =
            parser.isSet(install) ? Installation(parser.value(install)) : InstallationLookup::ofRunningProgram().find();
        Tdm dm(installation, messages, [&terminate] { terminate = true; });
        const ClientRecord client = dm.readClientRecord();
        const ProgramParameters parameters = ProgramParameters::of(installation);

        ExportSettings settings;
        // The month defaults go first so that the options set below override them.
        settings.applyMonthDefaults(monthNumber);
        settings.entity = parser.value(entity);
        settings.consolidated = !parser.isSet(noConsolidated);
        // The initial-files and chart settings change only when one of their flags is given;
        // otherwise the month default stays.
        if (parser.isSet(initial) || parser.isSet(noInitial))
            settings.skipInitialFiles = parser.isSet(noInitial);
        if (parser.isSet(chart) || parser.isSet(noChart))
            settings.exportChart = parser.isSet(chart);
        // An explicit folder is converted to native separators; otherwise the output folder saved
        // in the program parameters is used.
        settings.outputFolder = parser.isSet(out) ? QDir::toNativeSeparators(parser.value(out)) : parameters.outputFolder();
        // An explicit --unit is used as given; only when it is absent are the entity and the
        // parameters consulted.
        settings.unit = parser.isSet(unit) ? parser.value(unit) : defaultUnit(dm, settings.entity, parameters);
        // Unset and "stop" both give Stop; usageProblem has already rejected any other value.
        settings.multipleCheques = policy == u"continue" ? MultipleChequesPolicy::Continue : MultipleChequesPolicy::Stop;

        ConsoleExportObserver observer;
        ExportRun run(dm, messages, observer);
        // The fiscal year comes from the client record, not from the options.
        const ExportRun::Outcome outcome = run.run(settings, client.fiscalYear);

        // Findings are printed whatever the outcome, including when the run stopped.
        for (const Finding& f : run.validationLog().findings())
            printLine(findingLine(f));
        // A cancellation for which signalExitStatus has a value ends with that status; any other
        // cancellation falls through to the usual mapping.
        if (outcome == ExportRun::Outcome::Cancelled)
            if (const std::optional<int> stopped = signalExitStatus())
                return *stopped;
        const int status = ExportRun::exitStatus(outcome);
        if (!parser.isSet(package))
            return status;
        // A package needs a run that wrote all kExportFileCount files; otherwise the command exits
        // 2, even when the run's own status was 0 or 1.
        if (status == 2 || !run.lastRun() || run.lastRun()->files.size() != kExportFileCount) {
            std::fprintf(stderr, "Erro: o pacote do mês não foi gerado: a geração não gravou os %d arquivos.\n",
                         kExportFileCount);
            return 2;
        }
        QString historyProblem;
        const QString path = packageRun(*run.lastRun(), run.validationLogPath(), programVersion(),
                                        RunHistory::of(installation), &historyProblem);
        // A failed history note only produces a warning: the package is still reported and the
        // run's status is kept.
        if (!historyProblem.isEmpty())
            printLine(QStringLiteral("Atenção: o pacote não foi anotado no histórico (%1).").arg(historyProblem));
        printLine(QStringLiteral("Pacote gerado: %1").arg(path));
        return status;
    } catch (const Error& e) {
        // Any Error from opening the installation, reading the database or running the export ends
        // with status 2.
        std::fprintf(stderr, "Erro: %s\n", qPrintable(userMessage(e)));
        return 2;
    }
}

} // namespace kvbzu
