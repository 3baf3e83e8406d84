/*
 * Implements two commands over the installation's run history. runHistoryCommand lists the
 * recorded runs, one semicolon-separated line each, optionally for a single month. runDiffCommand
 * compares two recorded runs file by file and, with --records, record by record. Both reach the
 * history through historyOf and share the --install option built by installOption. An Error while
 * reading or comparing the history becomes exit status 2.
 */
#include "cli/HistoryCommand.h"

#include "cli/CommandLine.h"
#include "config/InstallationLookup.h"
#include "export/RunComparison.h"
#include "export/RunHistory.h"
#include "util/Error.h"

#include <QCommandLineParser>

#include <cstdio>

namespace kvbzu {

namespace {

// Exit status of diff when the two runs differ.
constexpr int kDiffers = 1;
constexpr int kFailed = 2;

// An explicit folder goes through namedInstallation together with the option's name; without it,
// the installation is located from the running program.
RunHistory historyOf(const QCommandLineParser& parser, const QCommandLineOption& install)
{
    const Installation installation = parser.isSet(install)
        ? namedInstallation(parser.value(install), QStringLiteral("--install"))
        : InstallationLookup::ofRunningProgram().find();
    return RunHistory::of(installation);
}

// Built in one place so history and diff spell the option and its help the same way.
QCommandLineOption installOption()
{
    return QCommandLineOption(QStringLiteral("install"), QStringLiteral("pasta que contém o Vora.ini"),
                              QStringLiteral("DIR"));
}

// The field order must stay in step with the column list in runHistoryCommand's help.
QString runLine(const RunRecord& run)
{
    const ExportSettings& s = run.settings;
    return QStringList{QString::number(run.number),
                       run.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       run.user,
                       run.monthText() + u'/' + run.fiscalYear,
                       s.entity,
                       s.unit,
                       optionsText(s),
                       QString::number(run.files.size()),
                       QString::number(run.findings),
                       QString::number(run.exitStatus),
                       run.outcome,
                       run.package,
                       run.id}
        .join(u';');
}

// Added cites the new run's line and Removed the old run's. Changed gives both line numbers and
// the changed field numbers joined by commas, then two indented lines with the old and new record,
// so it prints three lines.
QString changeLine(const RecordChange& change)
{
    switch (change.kind) {
    case RecordChange::Kind::Added: return QStringLiteral("  + linha %1: %2").arg(change.newLine).arg(change.newRecord);
    case RecordChange::Kind::Removed:
        return QStringLiteral("  - linha %1: %2").arg(change.oldLine).arg(change.oldRecord);
    case RecordChange::Kind::Changed: {
        QStringList fields;
        for (int f : change.changedFields)
            fields.append(QString::number(f));
        return QStringLiteral("  ~ linha %1 -> %2 (campos %3)\n    antes:  %4\n    depois: %5")
            .arg(change.oldLine)
            .arg(change.newLine)
            .arg(fields.join(u','), change.oldRecord, change.newRecord);
    }
    }
    // Reached only for a kind outside the three cases handled above.
    return QString();
}

} // namespace

int runHistoryCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lista as gerações de arquivos do exercício, uma por linha, separadas por \";\":\n"
        "nº;data e hora;usuário;mês/exercício;entidade;unidade;opções (consolidado, iniciais, elenco: S/N);\n"
        "arquivos;ocorrências;saída (0, 1, 2);resultado;pacote;identificador\n"
        "Saída: 0, 2 histórico ilegível, 64 uso incorreto."));
    const QCommandLineOption install = installOption();
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("só as gerações deste mês (01 a 12)"),
                                   QStringLiteral("MM"));
    parser.addOptions({install, month});
    if (const std::optional<int> status = parseCommand(parser, QStringLiteral("history"), arguments))
        return *status;
    if (!parser.positionalArguments().isEmpty())
        return usageError(parser, QStringLiteral("history"),
                          QStringLiteral("Argumento não esperado: %1").arg(parser.positionalArguments().first()));
    const std::optional<QString> monthText = monthArgument(parser, month);
    // The month is optional here; only a month that is given but invalid is a usage error.
    if (parser.isSet(month) && !monthText)
        return usageError(parser, QStringLiteral("history"),
                          QStringLiteral("Mês de referência inválido: \"%1\" (informe de 01 a 12)").arg(parser.value(month)));
    try {
        const RunHistory::Contents contents = historyOf(parser, install).read();
        int listed = 0;
        for (const RunRecord& run : contents.runs) {
            // The month filter compares two-digit text, so --month 3 is matched as "03".
            if (!monthText || run.monthText() == *monthText) {
                printLine(runLine(run));
                ++listed;
            }
        }
        // Unreadable lines only produce a warning, and the exit status stays 0.
        if (contents.unreadableLines > 0)
            std::fprintf(stderr, "Atenção: %d linha(s) do histórico ilegíveis foram ignoradas.\n", contents.unreadableLines);
        // The list itself stays one line per run: the note goes to the error stream.
        if (listed == 0 && monthText)
            std::fprintf(stderr, "O histórico não tem gerações do mês %s.\n", qPrintable(*monthText));
        else if (listed == 0)
            std::fprintf(stderr, "O histórico não tem gerações.\n");
        // An empty list still exits 0.
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return kFailed;
    }
}

int runDiffCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Compara duas gerações do mesmo mês (nº ou identificador de kvbzu-cli history): uma linha por\n"
        "arquivo que mudou (nº;arquivo;situação;incluídos;excluídos;alterados), e com --records os\n"
        "registros: \"+\" incluído, \"-\" excluído, \"~\" alterado, casados pelos campos-chave do leiaute.\n"
        "Saída: 0 gerações iguais, 1 diferentes, 2 não comparáveis, 64 uso incorreto."));
    const QCommandLineOption install = installOption();
    const QCommandLineOption records(QStringLiteral("records"), QStringLiteral("mostra os registros que mudaram"));
    parser.addOptions({install, records});
    parser.addPositionalArgument(QStringLiteral("RUN1"), QStringLiteral("uma geração"));
    parser.addPositionalArgument(QStringLiteral("RUN2"), QStringLiteral("a outra geração"));
    if (const std::optional<int> status = parseCommand(parser, QStringLiteral("diff"), arguments))
        return *status;
    // Exactly two run references are required; fewer or more is a usage error.
    const QStringList runs = parser.positionalArguments();
    if (runs.size() != 2)
        return usageError(parser, QStringLiteral("diff"), QStringLiteral("Informe duas gerações"));
    try {
        const RunHistory history = historyOf(parser, install);
        const QList<RunRecord> all = history.read().runs;
        // A null result for a reference not in the history is turned into an Error by the loop
        // below, and so into status 2.
        const RunRecord* first = RunHistory::find(all, runs.at(0));
        const RunRecord* second = RunHistory::find(all, runs.at(1));
        for (const auto& [found, name] : {std::pair{first, runs.at(0)}, std::pair{second, runs.at(1)}})
            if (!found)
                throw Error(QStringLiteral("Geração %1 não encontrada no histórico.").arg(name));
        const RunComparison comparison = compareRuns(history, *first, *second);
        // The header names comparison.older, then comparison.newer, rather than RUN1 and RUN2.
        printLine(QStringLiteral("Geração %1 (%2) -> geração %3 (%4)")
                      .arg(comparison.older.number)
                      .arg(comparison.older.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                      .arg(comparison.newer.number)
                      .arg(comparison.newer.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        for (const FileComparison& file : comparison.files) {
            // Files that did not change print nothing.
            if (file.state == FileComparison::State::Same)
                continue;
            // When the records could not be compared, the three counts show as "?" and an extra
            // line gives the reason.
            const QString counts = file.recordsCompared
                ? QStringLiteral("%1;%2;%3").arg(file.added).arg(file.removed).arg(file.changed)
                : QStringLiteral("?;?;?");
            printLine(QStringLiteral("%1;%2;%3;%4").arg(file.number).arg(file.name, stateText(file, comparison), counts));
            if (!file.recordsCompared)
                printLine(QStringLiteral("  registros não comparados: %1").arg(file.problem));
            // --records adds the lines changeLine formats for each change: one for an added or
            // removed record, three for a changed one.
            if (parser.isSet(records))
                for (const RecordChange& change : file.records)
                    printLine(changeLine(change));
        }
        if (!comparison.differs())
            printLine(QStringLiteral("As gerações gravaram os mesmos arquivos."));
        // Exit 1 when anything differs and 0 otherwise; an Error, including an unknown run, gives
        // 2 in the handler below.
        return comparison.differs() ? kDiffers : 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return kFailed;
    }
}

} // namespace kvbzu
