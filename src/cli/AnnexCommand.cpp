/*
 * Runs the annex command line. It validates the month, annex, entity, link and per-annex options,
 * rejects any option the chosen annex does not take, and builds AnnexOptions. Then, on a
 * DatabaseJob, it reads the client, sets the fiscal year and the heading on the data module, picks
 * the entity and computes the annex. The JSON and PDF files are written only after the job ends.
 * Usage problems return through usageError; a stop or an error is printed to stderr and returns 2.
 */
#include "cli/AnnexCommand.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexJson.h"
#include "annexes/AnnexRegistry.h"
#include "annexes/AnnexStopped.h"
#include "db/Rows.h"
#include "annexes/ResolutionHeading.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleMessageService.h"
#include "cli/SignalStoppedJob.h"
#include "config/InstallationLookup.h"
#include "db/DatabaseError.h"
#include "db/DatabaseJob.h"
#include "db/Tdm.h"
#include "reports/engine/ReportPdf.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace kvbzu {

namespace {

const QString kCommand = QStringLiteral("annex");

// True for one to maxLength ASCII digits: with 2, "7" and "07" pass, "" fails the pattern and
// "007" fails the length.
bool isDigits(const QString& text, int maxLength)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return text.size() <= maxLength && digits.match(text).hasMatch();
}

// The entity entry of the selection window for an entity number; raises
// AnnexStopped when the database has no such entity.
QString entityEntry(Tdm& dm, int empresa)
{
    // Only the name is read; the number comes from the caller and is zero-padded to two digits in
    // the warning, so 5 shows as "05".
    Rows q = dm.read(QStringLiteral("select NOME from tabempresa where EMPRESA = ?"), {empresa});
    if (!q.next())
        throw AnnexStopped(UserMessage{QStringLiteral("Atenção"), MessageIcon::Warning,
                                       QStringLiteral("Entidade %1 não encontrada.").arg(empresa, 2, 10, QLatin1Char('0')),
                                       MessageButtons::Ok});
    // The entry is built in the form AnnexSelection uses for an entity, so chooseEntity can take
    // it.
    return AnnexSelection::entityEntry(empresa, q.value(0).toString());
}

void printStop(const UserMessage& message)
{
    QString text = message.text;
    // Carriage returns become newlines, so a message with several lines prints line by line on the
    // console.
    text.replace(u'\r', u'\n');
    std::fprintf(stderr, "%s: %s\n", qPrintable(message.caption), qPrintable(text));
}

// Ties an annex option to the command-line names that set it; Destination has two, since
// --by-entity also selects it.
struct OptionDefinition {
    AnnexOption option;
    QStringList names;
};

} // namespace

int runAnnexCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Gera um anexo municipal de um mês de referência."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("pasta que contém o Vora.ini"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("mês de referência (01 a 12)"),
                                   QStringLiteral("MM"));
    const QCommandLineOption annex(QStringLiteral("annex"), QStringLiteral("anexo em algarismos romanos (I a XIII)"),
                                   QStringLiteral("ROMAN"));
    const QCommandLineOption entity(QStringLiteral("entity"), QStringLiteral("entidade (00 = consolidado, padrão)"),
                                    QStringLiteral("EE"));
    const QCommandLineOption group(QStringLiteral("vinculo-grupo"), QStringLiteral("grupo do vínculo"),
                                   QStringLiteral("GGG"));
    const QCommandLineOption code(QStringLiteral("vinculo-codigo"), QStringLiteral("código do vínculo"),
                                  QStringLiteral("CCC"));
    const QCommandLineOption basis(QStringLiteral("basis"), QStringLiteral("Anexo IV: despesa PAGA ou EMPENHADA (padrão)"),
                                   QStringLiteral("paga|empenhada"));
    const QCommandLineOption option(QStringLiteral("option"), QStringLiteral("Anexos III e VII: opção da janela (padrão 0)"),
                                    QStringLiteral("0|1"));
    const QCommandLineOption hideCancellations(QStringLiteral("hide-cancellations"),
                                               QStringLiteral("Anexo VIII: ocultar anulações (padrão no)"),
                                               QStringLiteral("yes|no"));
    const QCommandLineOption types(QStringLiteral("types"), QStringLiteral("Anexo IX: pagamentos listados (padrão orcamentaria)"),
                                   QStringLiteral("orcamentaria|extra|both|none"));
    const QCommandLineOption allYears(QStringLiteral("all-years"), QStringLiteral("Anexo XII: todos os exercícios (padrão no)"),
                                      QStringLiteral("yes|no"));
    const QCommandLineOption account(QStringLiteral("account"), QStringLiteral("Anexo I: uma conta bancária"),
                                     QStringLiteral("CODE"));
    const QCommandLineOption destination(QStringLiteral("destination"), QStringLiteral("Anexo II: um destino"),
                                         QStringLiteral("CODE"));
    const QCommandLineOption byEntity(QStringLiteral("by-entity"), QStringLiteral("Anexo II: por entidade"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("grava o relatório em PDF"), QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("grava os dados do relatório em JSON"),
                                  QStringLiteral("FILE"));
    parser.addOptions({install, month, annex, entity, group, code, basis, option, hideCancellations, types, allYears,
                       account, destination, byEntity, pdf, json});
    // A status from parseCommand ends the command with that status; no status means the arguments
    // parsed and the checks go on.
    if (const std::optional<int> status = parseCommand(parser, kCommand, arguments))
        return *status;

    const auto usage = [&](const QString& problem) { return usageError(parser, kCommand, problem); };
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("Argumento inesperado: %1").arg(parser.positionalArguments().join(u' ')));
    bool monthOk = false;
    const int monthNumber = parser.value(month).toInt(&monthOk);
    // isDigits adds what toInt does not check: only plain digits, at most two, so "3" and "03"
    // pass but "003" and "+3" do not.
    if (!parser.isSet(month) || !monthOk || monthNumber < 1 || monthNumber > 12 || !isDigits(parser.value(month), 2))
        return usage(QStringLiteral("Informe o mês de referência com --month (01 a 12)."));
    if (!parser.isSet(annex))
        return usage(QStringLiteral("Informe o anexo com --annex (I a XIII)."));
    const AnnexEntry* entry = findAnnex(parser.value(annex));
    if (!entry)
        return usage(QStringLiteral("Anexo desconhecido: %1").arg(parser.value(annex)));
    // Without either output the computed data would go nowhere, so one is required before any
    // database work.
    if (!parser.isSet(pdf) && !parser.isSet(json))
        return usage(QStringLiteral("Informe ao menos um de --pdf e --json."));
    // Without --entity the consolidated entry is used and checked like any other value; later a
    // number of 0 means no entity is chosen.
    const QString entityValue = parser.isSet(entity) ? parser.value(entity) : AnnexSelection::kConsolidated;
    if (!isDigits(entityValue, 2))
        return usage(QStringLiteral("Entidade inválida: %1").arg(entityValue));
    // An empty link value is let through; any other value must be one to three digits.
    for (const QCommandLineOption* linkOption : {&group, &code})
        if (parser.isSet(*linkOption) && !parser.value(*linkOption).isEmpty() && !isDigits(parser.value(*linkOption), 3))
            return usage(QStringLiteral("Vínculo inválido: %1").arg(parser.value(*linkOption)));

    // The annex's own options: each must be one the annex takes, with a
    // value it knows.
    const QList<OptionDefinition> definitions{
        {AnnexOption::Basis, {QStringLiteral("basis")}},
        {AnnexOption::Option, {QStringLiteral("option")}},
        {AnnexOption::HideCancellations, {QStringLiteral("hide-cancellations")}},
        {AnnexOption::Types, {QStringLiteral("types")}},
        {AnnexOption::AllYears, {QStringLiteral("all-years")}},
        {AnnexOption::Account, {QStringLiteral("account")}},
        {AnnexOption::Destination, {QStringLiteral("destination"), QStringLiteral("by-entity")}},
    };
    // An option the annex does not take is an error, not ignored: --account with an annex that
    // does not take AnnexOption::Account fails here.
    for (const OptionDefinition& definition : definitions)
        for (const QString& name : definition.names)
            if (parser.isSet(name) && !entry->takes(definition.option))
                return usage(QStringLiteral("O %1 não aceita a opção --%2.").arg(entry->caption, name));

    AnnexOptions options;
    // An unset option always passes; a set one must match one of the listed values exactly, case
    // included.
    const auto oneOf = [&](const QCommandLineOption& o, const QStringList& allowed) {
        return !parser.isSet(o) || allowed.contains(parser.value(o));
    };
    if (!oneOf(basis, {QStringLiteral("paga"), QStringLiteral("empenhada")}) || !oneOf(option, {QStringLiteral("0"), QStringLiteral("1")})
        || !oneOf(hideCancellations, {QStringLiteral("yes"), QStringLiteral("no")})
        || !oneOf(types, {QStringLiteral("orcamentaria"), QStringLiteral("extra"), QStringLiteral("both"), QStringLiteral("none")})
        || !oneOf(allYears, {QStringLiteral("yes"), QStringLiteral("no")}))
        return usage(QStringLiteral("Valor de opção inválido."));
    // --destination and --by-entity both belong to Destination and exclude each other.
    if (parser.isSet(destination) && parser.isSet(byEntity))
        return usage(QStringLiteral("Use --destination ou --by-entity, não ambos."));
    // Unless --basis is given, basis keeps the default AnnexOptions gives it.
    if (parser.isSet(basis))
        options.basis = parser.value(basis) == u"paga" ? AnnexOptions::Basis::Paga : AnnexOptions::Basis::Empenhada;
    // An unset --option reads as an empty string, which toInt turns into 0, the default the help
    // text states.
    options.option = parser.value(option).toInt();
    // An unset flag reads as empty and compares false, which gives the "no" default; the same
    // holds for --all-years below.
    options.hideCancellations = parser.value(hideCancellations) == u"yes";
    // With "none" both payment flags become false; when --types is unset, the AnnexOptions
    // defaults stay.
    if (parser.isSet(types)) {
        const QString t = parser.value(types);
        options.budgetPayments = t == u"orcamentaria" || t == u"both";
        options.extraPayments = t == u"extra" || t == u"both";
    }
    options.allYears = parser.value(allYears) == u"yes";
    options.account = parser.value(account);
    options.destination = parser.value(destination);
    options.byEntity = parser.isSet(byEntity);

    ConsoleMessageService messages;
    try {
        // An annex with a notice stops before the installation is looked up or any database work
        // starts.
        if (entry->notice)
            throw AnnexStopped(*entry->notice);
        const Installation installation =
            parser.isSet(install) ? Installation(parser.value(install)) : InstallationLookup::ofRunningProgram().find();
        std::optional<AnnexData> data;
        DatabaseJob job(installation, messages, [] {}, [&](JobContext& context) {
            Tdm& dm = context.dm();
            const AnnexClient client = AnnexClient::read(dm);
            // MEXER and ResolucaoZU are set on the job's data module before the selection is
            // built, and both the selection and the context use them.
            dm.MEXER = client.mexer;
            dm.ResolucaoZU = resolutionHeadingFor(dm.MEXER).annexes;

            AnnexSelection selection = AnnexSelection::forMonth(monthNumber, dm.MEXER);
            const int empresa = entityValue.toInt();
            // Entity 0 keeps the selection consolidated; any other number must exist, or
            // entityEntry stops the command with a warning.
            if (empresa != 0)
                selection.chooseEntity(entityEntry(dm, empresa));
            // Link group and code are passed as given, and are empty when unset.
            selection.VGRUPO = parser.value(group);
            selection.VCODIGO = parser.value(code);

            data = computeAnnex(*entry, AnnexContext{dm, selection, options, dm.ResolucaoZU});
        });
        // A signal ends the command with nothing written; once the writing
        // began, each file is written whole.
        if (const std::optional<int> stopped = runStoppableBySignal(job, entry->caption))
            return *stopped;
        // JSON is written before the PDF, so if the PDF fails the JSON file stays on disk while
        // the command still returns 2.
        if (parser.isSet(json))
            writeAnnexJson(*data, parser.value(json));
        if (parser.isSet(pdf))
            renderToPdf(entry->layOut(*data), parser.value(pdf));
        // 0 is returned only when every requested file was written.
        return 0;
    } catch (const AnnexStopped& stopped) {
        // Each failure path returns 2 after printing to stderr, either the stop's caption and text
        // or the error's message.
        printStop(stopped.userMessage());
        return 2;
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.explained()));
        return 2;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return 2;
    }
}

} // namespace kvbzu
