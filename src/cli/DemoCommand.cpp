/*
 * Runs the demo command. It checks --install, --year and --scale, and refuses a folder that
 * already holds an installation unless --replace is given. It then has DemoInstallation build the
 * installation, printing its progress and a row count for each table. Exit status 0 on success,
 * the local constants below for an existing folder or a failed step, and 64 through usageError.
 */
#include "cli/DemoCommand.h"

#include "cli/CommandLine.h"
#include "demo/DemoInstallation.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace kvbzu {

namespace {

// Exit status when the folder already holds an installation and --replace is absent.
constexpr int kExists = 1;
// Exit status when an Error is thrown while the installation is built.
constexpr int kFailed = 2;

} // namespace

int runDemoCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Instala uma base de demonstração: Vora.ini, a base de dados do exercício com um município fictício,\n"
        "o KVBZUPARAM.ini com a pasta de exportação e as tabelas de códigos do tribunal na pasta TABDEF.\n"
        "Com --replace, o Vora.ini e as pastas VORA_8 e EXPORTA existentes na pasta são removidos antes."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("pasta da instalação (onde fica o Vora.ini)"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption year(QStringLiteral("year"), QStringLiteral("exercício (padrão 2012)"), QStringLiteral("YYYY"),
                                  QStringLiteral("2012"));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("multiplica o volume de movimentos do exercício (padrão 1)"),
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption replace(QStringLiteral("replace"), QStringLiteral("substitui uma instalação existente"));
    parser.addOptions({install, year, scale, replace});
    if (const std::optional<int> status = parseCommand(parser, QStringLiteral("demo"), arguments))
        return *status;
    // Both options have defaults, so when unset they read "2012" and "1" and pass; a value that is
    // not a number leaves its flag false.
    bool yearOk = false;
    bool scaleOk = false;
    DemoOptions options;
    options.folder = parser.value(install);
    options.year = parser.value(year).toInt(&yearOk);
    options.scale = parser.value(scale).toInt(&scaleOk);
    options.replace = parser.isSet(replace);
    QString problem;
    // Only the first problem is reported, checked in this order: a stray argument, a missing
    // folder, a year outside 2000 to 2099, then a scale outside 1 to 1000.
    if (!parser.positionalArguments().isEmpty())
        problem = QStringLiteral("Argumento não esperado: %1").arg(parser.positionalArguments().first());
    else if (!parser.isSet(install) || options.folder.isEmpty())
        problem = QStringLiteral("Falta a opção --install (pasta da instalação)");
    else if (!yearOk || options.year < 2000 || options.year > 2099)
        problem = QStringLiteral("Exercício inválido: \"%1\" (informe de 2000 a 2099)").arg(parser.value(year));
    else if (!scaleOk || options.scale < 1 || options.scale > 1000)
        problem = QStringLiteral("Escala inválida: \"%1\" (informe de 1 a 1000)").arg(parser.value(scale));
    if (!problem.isEmpty())
        return usageError(parser, QStringLiteral("demo"), problem);

    DemoInstallation demo(options);
    // Checked before anything is written, so without --replace an existing installation is left
    // untouched.
    if (demo.exists() && !options.replace) {
        std::fprintf(stderr, "Já existe uma instalação em %s. Nada foi alterado; use --replace para substituí-la.\n",
                     qPrintable(QDir::toNativeSeparators(demo.options().folder)));
        return kExists;
    }
    // The timer covers the installation and the printing of its summary.
    QElapsedTimer timer;
    timer.start();
    try {
        // printLine is passed as the progress callback, so the steps appear on the output while
        // the installation is built.
        const DemoSummary summary = demo.install(printLine);
        printLine(QStringLiteral("Base de dados: %1").arg(summary.databasePath));
        qint64 rows = 0;
        // Tables with no rows are left out of the list, and the total adds up every count.
        for (const auto& [table, count] : summary.rowCounts) {
            if (count > 0)
                printLine(QStringLiteral("  %1 %2").arg(table, -24).arg(count));
            rows += count;
        }
        printLine(QStringLiteral("Instalação de demonstração concluída: %1 linhas em %2 s.")
                  .arg(rows)
                  .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return kFailed;
    }
}

} // namespace kvbzu
