/*
 * Starts the command-line program. The raw first argument chooses the signal handling and whether
 * a GUI application is needed. Once the application object exists, the remaining arguments go to
 * one command function, whose status becomes the exit status.
 */
#include "app/ProgramVersion.h"
#include "app/TerminationRequests.h"
#include "cli/AnnexCommand.h"
#include "cli/AuditCommand.h"
#include "cli/CommandLine.h"
#include "cli/DemoCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ShowCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/PackageCommand.h"
#include "db/DatabaseConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <memory>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kUsage =
    "Uso: kvbzu-cli COMANDO [OPÇÕES]\n"
    "\n"
    "Comandos:\n"
    "  demo    instala uma base de demonstração\n"
    "  export  gera os arquivos do MORVEX de um mês\n"
    "  annex   gera um anexo municipal em PDF e/ou JSON\n"
    "  audit   confere o mês: identidades dos anexos e arquivos, lançamentos, despesa e bancos\n"
    "  show    mostra os campos dos registros de um arquivo gerado\n"
    "  package gera ou confere o pacote do mês (zip com os arquivos e o manifesto)\n"
    "  history lista as gerações de arquivos do exercício\n"
    "  diff    compara duas gerações do mesmo mês, arquivo a arquivo e registro a registro\n"
    "\n"
    "  kvbzu-cli COMANDO --help   mostra as opções do comando\n"
    "  kvbzu-cli --version        mostra a versão do programa\n";

} // namespace

int main(int argc, char* argv[])
{
    // The annex and the export stop their work on SIGINT and SIGTERM and
    // end with 130 or 143; the other commands end at once.
    const bool stopsOnRequest =
        argc > 1 && (std::strcmp(argv[1], "annex") == 0 || std::strcmp(argv[1], "export") == 0);
    // Both choices are made from argv before any Qt object exists.
    if (stopsOnRequest)
        kvbzu::takeTerminationSignals();
    else
        kvbzu::endAtOnceOnTerminationSignals();
    // The annexes draw their PDF with fonts, which need the GUI application
    // (on the offscreen platform unless another one is asked for).
    const bool drawsReports = argc > 1 && std::strcmp(argv[1], "annex") == 0;
    // offscreen is set only when QT_QPA_PLATFORM is empty, so a platform already chosen in the
    // environment wins.
    if (drawsReports && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before QCoreApplication::arguments() is read below.
    const std::unique_ptr<QCoreApplication> app =
        drawsReports ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvbzu-cli"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") {
        // With no arguments the usage goes to stderr with kUsageExit; asked for with --help or -h,
        // it goes to stdout with 0.
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? kvbzu::kUsageExit : 0;
    }
    if (args.first() == u"--version") {
        std::printf("kvbzu-cli %s\n", qPrintable(kvbzu::programVersion()));
        return 0;
    }
    // demo returns directly and so skips the attachAbandoned check below.
    if (args.first() == u"demo")
        return kvbzu::runDemoCommand(args.mid(1));
    int status = 0;
    if (args.first() == u"export")
        status = kvbzu::runExportCommand(args.mid(1));
    else if (args.first() == u"annex")
        status = kvbzu::runAnnexCommand(args.mid(1));
    else if (args.first() == u"audit")
        status = kvbzu::runAuditCommand(args.mid(1));
    else if (args.first() == u"show")
        status = kvbzu::runShowCommand(args.mid(1));
    else if (args.first() == u"package")
        status = kvbzu::runPackageCommand(args.mid(1));
    else if (args.first() == u"history")
        status = kvbzu::runHistoryCommand(args.mid(1));
    else if (args.first() == u"diff")
        status = kvbzu::runDiffCommand(args.mid(1));
    else
        status = -1;
    // A status of -1 marks an unknown command.
    if (status >= 0) {
        // An attach given up for not answering may still wait inside the
        // database engine: end at once instead of through its shutdown.
        if (kvbzu::attachAbandoned()) {
            // std::_Exit skips destructors and atexit handlers, so every output stream is flushed
            // first with fflush(nullptr).
            std::fflush(nullptr);
            std::_Exit(status);
        }
        return status;
    }
    // The unknown word is echoed, followed by the full usage, and the command ends with
    // kUsageExit.
    std::fprintf(stderr, "kvbzu-cli: comando desconhecido ou ainda não disponível: %s\n\n%s", qPrintable(args.first()),
                 kUsage);
    return kvbzu::kUsageExit;
}
