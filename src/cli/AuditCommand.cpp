/*
 * Runs the audit command: it checks --month and --entity, opens the installation's database
 * through Tdm, runs MonthAudit over that month and entity, prints the report's lines and, with
 * --json, also writes the report as JSON. Parsing goes through the shared parseCommand and
 * usageError helpers, so help and wrong usage end the command before any database is opened. The
 * exit status comes from the report, or is kNotRun when opening or checking the database throws.
 */
#include "cli/AuditCommand.h"

#include "annexes/AnnexClient.h"
#include "annexes/ResolutionHeading.h"
#include "audit/AuditJson.h"
#include "audit/MonthAudit.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleMessageService.h"
#include "config/InstallationLookup.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace kvbzu {

namespace {

// Names the command both in the help's usage line and in usage errors.
const QString kCommand = QStringLiteral("audit");

} // namespace

int runAuditCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Confere o mês como os auditores do tribunal: identidades dos anexos e arquivos, lançamentos, "
                       "estágios da despesa e conciliação bancária."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("pasta que contém o Vora.ini"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("mês de referência (01 a 12)"),
                                   QStringLiteral("MM"));
    const QCommandLineOption entity(QStringLiteral("entity"), QStringLiteral("entidade (00 = consolidado, padrão)"),
                                    QStringLiteral("EE"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("grava o resultado em JSON"),
                                  QStringLiteral("FILE"));
    parser.addOptions({install, month, entity, json});
    if (const std::optional<int> status = parseCommand(parser, kCommand, arguments))
        return *status;

    const auto usage = [&](const QString& problem) { return usageError(parser, kCommand, problem); };
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("Argumento inesperado: %1").arg(parser.positionalArguments().join(u' ')));
    // --month is required here, and monthArgument turns "3" into "03", so toInt below gives 3.
    const std::optional<QString> monthText = monthArgument(parser, month);
    if (!monthText)
        return usage(QStringLiteral("Informe o mês de referência com --month (01 a 12)."));
    static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{1,2}$"));
    // Defaults to the consolidated entity "00"; "7" and "07" both pass the check and both become
    // entity 7 after toInt.
    const QString entityText = parser.isSet(entity) ? parser.value(entity) : QStringLiteral("00");
    if (!twoDigits.match(entityText).hasMatch())
        return usage(QStringLiteral("Entidade inválida: %1").arg(entityText));

    ConsoleMessageService messages;
    try {
        const Installation installation =
            parser.isSet(install) ? Installation(parser.value(install)) : InstallationLookup::ofRunningProgram().find();
        // The third argument is a callback, and it does nothing here.
        Tdm dm(installation, messages, [] {});
        // MEXER is set first because the heading is looked up from it, and both are set on dm
        // before MonthAudit receives it.
        dm.MEXER = AnnexClient::read(dm).mexer;
        dm.ResolucaoZU = resolutionHeadingFor(dm.MEXER).annexes;

        MonthAudit audit(dm, monthText->toInt(), entityText.toInt());
        const AuditReport report = audit.run();
        for (const QString& line : report.textLines())
            printLine(line);
        if (parser.isSet(json))
            writeAuditJson(report, parser.value(json));
        // The text lines are already printed when the JSON is written, so if that write throws
        // Error the status is kNotRun.
        return report.exitStatus();
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.explained()));
        return AuditReport::kNotRun;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return AuditReport::kNotRun;
    }
}

} // namespace kvbzu
